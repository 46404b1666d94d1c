/*
 * Walks a catalogue's entries, sorts them by folder into units, buffs and props, loads each
 * through FrameworkAssetReader and adds problems to a shared report instead of stopping at the
 * first. Units and buffs that load go on to checks of their attributes and scripts; for a prop the
 * load is the whole check. The keys of skills that units refer to are gathered on the way, so
 * CheckAll has to run before a caller can tell which skills to hand to CheckFrameworkTemplate.
 */
#include "skill_assets/combat/FrameworkAssetValidator.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "engine/assets/AssetCatalogue.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/SkillTemplateRegistry.h"
#include "skill_assets/combat/ActionGotoTag.h"
#include "skill_assets/combat/AttributeModify.h"
#include "skill_assets/combat/AttributeType.h"
#include "skill_assets/combat/AttributeValue.h"
#include "skill_assets/combat/BehaviorNormal.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/DamageRangeConfig.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/FrameworkAssetReader.h"
#include "skill_assets/combat/PropDataObject.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace Vorn::Combat {

namespace {

// Matches at position 0 only and needs the extension too: "Common/Data/Unit/Unit_7.asset" is in
// the unit folder, the same key ending in ".asset.bak" is not. Keys in subfolders match as well.
bool InFolder(const std::string& key, const char* folder) {
    return key.rfind(folder, 0) == 0 && key.ends_with(".asset");
}

// Turns a loader's exception into a line of the report. A null result from that path means the
// error is already recorded, so the caller just skips its further checks.
template <typename T>
std::shared_ptr<T> LoadChecked(const std::string& key, const std::string& text,
                               std::shared_ptr<T> (*load)(const std::string&, const std::string&),
                               SkillAssetValidator::Report& report) {
    try {
        return load(key, text);
    } catch (const std::exception& e) {
        report.errors.push_back(e.what());
        return nullptr;
    }
}

bool IsAttributeKey(int key) {
    // Max is refused by a test of its own, so it fails even if AttributeTypeName has a name for
    // it.
    return !AttributeTypeName(key).empty() && key != static_cast<int>(AttributeType::Max);
}

void CheckBuff(const std::string& key, const BuffDataObject& buff, SkillAssetValidator::Report& report) {
    if (!buff.BuffExpandAbilityList.empty())
        report.errors.push_back(key + " 字段 BuffExpandAbilityList：没有可用的Buff扩展类，应为空");
    FrameworkAssetValidator::CheckModifies(key + " 字段 AttributeModifyList", buff.AttributeModifyList,
                                           report);
    for (size_t i = 0; i < buff.EventDataList.size(); ++i)
        FrameworkAssetValidator::CheckScript(key + " 字段 EventDataList[" + std::to_string(i) + "]",
                                             *buff.EventDataList[i], report);
}

// KeyRead gives keys for assets read while FrameworkAssetReader::ReadFrom is set, so that mode
// must be on before units are loaded here. The set folds a skill shared by several units into one
// key.
void CollectSkill(const std::shared_ptr<const SkillDataObject>& skill, std::set<std::string>& keys) {
    if (skill) keys.insert(FrameworkAssetReader::KeyRead(skill.get()));
}

void CheckUnit(const std::string& key, const UnitDataObject& unit, std::set<std::string>& frameworkSkills,
               SkillAssetValidator::Report& report) {
    FrameworkAssetValidator::CheckAttributes(key + " 字段 mUnitAttributeList", unit.mUnitAttributeList, true,
                                             report);
    CollectSkill(unit.DefaultNormalAttack, frameworkSkills);
    for (const auto& skill : unit.SkillList) CollectSkill(skill, frameworkSkills);
    // Neither AIData.Enable nor CustomAIBehavior is consulted, so the choices of a switched-off AI
    // are checked and their skills gathered as well.
    for (size_t i = 0; i < unit.AIData.AIBehaviorConfigList.size(); ++i) {
        const AIBehaviorConfig& choice = unit.AIData.AIBehaviorConfigList[i];
        CollectSkill(choice.SkillData, frameworkSkills);
        // For a null behaviour or one of another class the cast gives null, and no script is
        // checked for that choice.
        if (const auto* normal = dynamic_cast<const BehaviorNormal*>(choice.BehaviorBase.get()))
            FrameworkAssetValidator::CheckScript(
                key + " 字段 AIData.AIBehaviorConfigList[" + std::to_string(i) + "].BehaviorBase.mEventData",
                normal->mEventData, report);
    }
}

}  // namespace

void FrameworkAssetValidator::CheckAll(const engine::AssetCatalogue& catalogue,
                                       std::set<std::string>& frameworkSkills, Report& report) {
    for (const auto& [key, entry] : catalogue.Entries()) {
        const bool unit = InFolder(key, kUnitFolder), buff = InFolder(key, kBuffFolder),
                   prop = InFolder(key, kPropFolder);
        // The three folder prefixes differ, so at most one flag is set and the final else below
        // can only mean a prop.
        if (!unit && !buff && !prop) continue;
        const std::optional<std::string> text = catalogue.ReadText(key);
        if (!text) {
            report.errors.push_back("战斗框架资源无法读取：" + key);
            continue;
        }
        if (unit) {
            if (auto asset = LoadChecked(key, *text, &FrameworkAssetReader::LoadUnit, report))
                CheckUnit(key, *asset, frameworkSkills, report);
        } else if (buff) {
            if (auto asset = LoadChecked(key, *text, &FrameworkAssetReader::LoadBuff, report))
                CheckBuff(key, *asset, report);
        } else {
            LoadChecked(key, *text, &FrameworkAssetReader::LoadProp, report);
        }
    }
}

void FrameworkAssetValidator::CheckFrameworkTemplate(const std::string& key, const SkillDataObject& asset,
                                                     Report& report) {
    const SkillConfigBase* config = asset.SkillTemplateConfig.get();
    if (!config) return;
    const SkillTemplateRegistry::Entry* entry = SkillTemplateRegistry::Find(config->ClassName());
    // An unregistered class gets the same error as a battle template. The null test must stay
    // first, since entry is read right after it.
    if (!entry || entry->isBattleTemplate)
        report.errors.push_back(key + "：战斗框架单位的技能不能使用战斗技能模板 " + config->ClassName());
}

// Jumps name a tag of their own script; a repeating script that jumps backwards is warned about.
void FrameworkAssetValidator::CheckScript(const std::string& where, const EventData& script, Report& report) {
    // Index of the first action carrying each tag; emplace leaves an existing entry alone, so with
    // "A" at 1 and 4 the stored index is 1.
    std::map<std::string, size_t> firstTag;
    for (size_t i = 0; i < script.ActionList.size(); ++i) {
        const auto* tag = dynamic_cast<const ActionTag*>(script.ActionList[i].get());
        // Jumps are kept out of the map; otherwise a jump would count as its own target and a
        // missing tag would pass.
        if (tag && !dynamic_cast<const ActionGotoTag*>(tag)) firstTag.emplace(tag->Tag, i);
    }
    const bool repeats =
        script.EventExecType == EventExecType::Interval || script.EventExecType == EventExecType::Event;
    for (size_t i = 0; i < script.ActionList.size(); ++i) {
        const auto* jump = dynamic_cast<const ActionGotoTag*>(script.ActionList[i].get());
        if (!jump) continue;
        const std::string field = where + ".ActionList[" + std::to_string(i) + "]";
        auto target = firstTag.find(jump->Tag);
        if (target == firstTag.end()) {
            // With the tag at 1 and the jump at 4, 1 < 4 is a backward jump, warned about if the
            // script repeats; a tag at 6 is a forward jump and passes.
            report.errors.push_back(field + "：跳转的标签不在本脚本中：" + jump->Tag);
        } else if (repeats && target->second < i) {
            report.warnings.push_back(field + "：重复执行的脚本向回跳转，每次执行都会多一个不停的循环：" +
                                      jump->Tag);
        }
    }
}

void FrameworkAssetValidator::CheckAttributes(const std::string& where,
                                              const std::vector<AttributeValue>& list, bool baseOnly,
                                              Report& report) {
    for (size_t i = 0; i < list.size(); ++i) {
        const int key = static_cast<int>(list[i].AttributeType);
        const std::string field = where + "[" + std::to_string(i) + "]";
        // The key test comes first, so the base test and the name in its message only meet known
        // keys, and an entry gives at most one error.
        if (!IsAttributeKey(key)) {
            report.errors.push_back(field + "：不是属性键 " + std::to_string(key));
        } else if (baseOnly && !IsBaseAttribute(key)) {
            report.errors.push_back(field + "：单位资源只能设置基础属性 " +
                                    std::string(AttributeTypeName(key)));
        }
    }
}

void FrameworkAssetValidator::CheckModifies(const std::string& where,
                                            const std::vector<AttributeModify>& list, Report& report) {
    for (size_t i = 0; i < list.size(); ++i) {
        const int key = static_cast<int>(list[i].NumericType);
        if (!IsAttributeKey(key))
            report.errors.push_back(where + "[" + std::to_string(i) + "]：不是属性键 " + std::to_string(key));
    }
}

void FrameworkAssetValidator::CheckDamageRange(const std::string& where, const DamageRangeConfig& config,
                                               Report& report) {
    if (config.mDamageRangeType != DamageRangeType::Sector) return;
    // Written as a negated range so that NaN, which fails both comparisons, is reported too; 360
    // passes and 0 does not.
    if (!(config.mAngel > 0 && config.mAngel <= 360))
        report.errors.push_back(where + "：扇形范围的角度应大于0且不超过360");
}

}  // namespace Vorn::Combat
