/*
 * Turns the JSON text of a skill asset into a SkillDataObject and lets an editor switch its
 * template. Load parses the text, runs ReadFields through a SkillAssetReader and then finishes the
 * reader; FromContent wraps Load for callers that want a null pointer instead of an exception.
 * Buffs, AI conditions, the release effect and the template settings are passed on to readers of
 * their own. SkillTypeName links an asset to SkillTemplateRegistry: it holds one of the labels
 * that SkillTypeSelect lists, and CreateSkillConfig builds the settings object for it.
 */
#include "skill_assets/SkillDataObject.h"

#include "framework/Log.h"
#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/SkillTemplateRegistry.h"
#include "skill_assets/combat/AIConditionBase.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/FrameworkAssetReader.h"

namespace Vorn::Combat {

namespace {

void ReadTriggerType(SkillAssetReader& reader, EventTriggerBaseType& value) {
    using E = EventTriggerBaseType;
    reader.Enum("TriggerType", value,
                {{"None", E::None},
                 {"ActiveUseAce", E::ActiveUseAce},
                 {"LineAttackStart", E::LineAttackStart},
                 {"LineAttackEnd", E::LineAttackEnd},
                 {"LineAttackHurt", E::LineAttackHurt},
                 {"LineAttackMove", E::LineAttackMove},
                 {"OnHurt", E::OnHurt},
                 {"Dead", E::Dead},
                 {"Always", E::Always},
                 {"Kill", E::Kill},
                 {"GetItem", E::GetItem},
                 {"ActiveUseSkill", E::ActiveUseSkill},
                 {"BattleStart", E::BattleStart},
                 {"Attack", E::Attack},
                 {"SelfDead", E::SelfDead},
                 {"EnemyDead", E::EnemyDead},
                 {"CommonDead", E::CommonDead},
                 {"Crit", E::Crit},
                 {"NotCrit", E::NotCrit}});
}

}  // namespace

std::string SkillDataObject::AssetPath(const std::string& skillId) {
    return "Common/Data/Skill/Skill_" + skillId + ".asset";
}

std::shared_ptr<SkillDataObject> SkillDataObject::Load(const std::string& file, const std::string& text,
                                                       SkillAssetReader::ResourceList* resources) {
    // With exceptions turned off, a syntax error or an empty text gives a discarded value, which
    // the next line turns into a SkillAssetError that names the file but no field.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw SkillAssetError(file, "", "不是有效的 JSON");
    auto asset = std::make_shared<SkillDataObject>();
    SkillAssetReader reader(json, file, "", 0, resources);
    // The asset is local until it is returned, so if ReadFields or Finish throws, the half-filled
    // object is freed and no caller sees it.
    asset->ReadFields(reader);
    reader.Finish();
    return asset;
}

std::shared_ptr<SkillDataObject> SkillDataObject::FromContent(const std::string& key,
                                                              const std::string& content) {
    try {
        // The key stands in for the file name in error messages, and no resource list is passed,
        // so this path collects no resource keys.
        return Load(key, content);
    } catch (const SkillAssetError& e) {
        // Only SkillAssetError ends here; another exception, such as a failed allocation, goes on
        // to the caller.
        Log::Error(e.what());
        return nullptr;
    }
}

void SkillDataObject::ReadFields(SkillAssetReader& reader) {
    reader.Field("Id", Id);
    reader.Field("Name", Name);
    reader.Field("SkillIcon", SkillIcon);
    reader.Field("Description", Description);
    ChildBuffs = FrameworkAssetReader::BuffList(reader, "ChildBuffs");
    reader.Field("AwakeColdTime", AwakeColdTime);
    reader.Field("ColdTime", ColdTime);
    reader.Field("SkillCheckRange", SkillCheckRange);
    ReadTriggerType(reader, TriggerType);
    reader.Field("mIsNeedTriggerCount", mIsNeedTriggerCount);
    reader.Field("mTriggerCountValue", mTriggerCountValue);
    reader.Field("mTriggerNeedMoveDis", mTriggerNeedMoveDis);
    reader.Field("TriggerProbability", TriggerProbability);
    reader.Field("mNeedRage", mNeedRage);
    reader.Field("mNeedItemId", mNeedItemId);
    reader.Field("mSkillUsePriority", mSkillUsePriority);
    reader.Resource("mSkillAudioClip", mSkillAudioClip);
    reader.Enum("mBattleBaseSkillType", mBattleBaseSkillType,
                {{"ACTIVE", BattleBaseSkillType::ACTIVE}, {"PASSIVE", BattleBaseSkillType::PASSIVE}});
    reader.Enum("mBattleSkillLabel", mBattleSkillLabel,
                {{"COMMON", BattleSkillLabel::COMMON},
                 {"TURRET", BattleSkillLabel::TURRET},
                 {"SPIRIT", BattleSkillLabel::SPIRIT}});
    reader.Field("mAudioDelay", mAudioDelay);
    reader.Field("mIsSkillUnique", mIsSkillUnique);
    reader.Object("mSkillReleaseEffect", [this](SkillAssetReader& r) { mSkillReleaseEffect.ReadFields(r); });
    reader.Field("SkillTypeName", SkillTypeName);
    // The label and the settings object are read separately. Loading does not call
    // CreateSkillConfig, so the settings stay as the asset gave them.
    reader.Config("SkillTemplateConfig", SkillTemplateConfig);
    reader.Field("IsAICheckAffectTarget", IsAICheckAffectTarget);
    reader.Field("SpecialAICondition", SpecialAICondition);
    AIConditionBaseList = FrameworkAssetReader::AIConditions(reader, "AIConditionBaseList");
}

std::vector<std::string> SkillDataObject::SkillTypeSelect() {
    std::vector<std::string> labels;
    // These are the same strings CreateSkillConfig compares with SkillTypeName; the "no template
    // chosen" placeholder is not among them.
    for (const SkillTemplateRegistry::Entry* entry : SkillTemplateRegistry::EditorOrder())
        labels.push_back(entry->attribute.Type);
    return labels;
}

void SkillDataObject::CreateSkillConfig() {
    if (!IsShowSkillConfig()) return;
    for (const SkillTemplateRegistry::Entry* entry : SkillTemplateRegistry::EditorOrder()) {
        if (entry->attribute.Type != SkillTypeName) continue;
        // Keeps edited settings when the class already fits. With the label "近战普攻" and a
        // SkillConfig_Common held, the names differ and a new SkillConfig_NormalAttack with
        // default values replaces it; calling again changes nothing.
        if (SkillTemplateConfig && entry->className == SkillTemplateConfig->ClassName()) return;
        // Without a factory the old settings stay, since calling an empty std::function would
        // throw.
        if (entry->createConfig) SkillTemplateConfig = entry->createConfig();
        return;
    }
}

}  // namespace Vorn::Combat
