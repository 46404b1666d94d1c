#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "skill_assets/BattleBaseSkillType.h"
#include "skill_assets/BattleSkillLabel.h"
#include "skill_assets/EffectConfig.h"
#include "skill_assets/EventTriggerBaseType.h"
#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/SkillConfigBase.h"

namespace Vorn::Combat {

class AIConditionBase;
class BuffDataObject;

// One skill asset: the trigger and cool-down rules of a skill and its template. The resource cache
// holds one instance per asset, shared by every unit that has the skill. Written as JSON under
// AssetPath(id); resource fields hold asset index keys.
class SkillDataObject {
  public:
    static constexpr const char* kNoTemplateChosen = "(选择技能模板)";

    // "Common/Data/Skill/Skill_" + id + ".asset".
    static std::string AssetPath(const std::string& skillId);
    // The asset of a file's text; throws SkillAssetError for a broken one. The resource keys it
    // holds are appended to resources, when given.
    static std::shared_ptr<SkillDataObject> Load(const std::string& file, const std::string& text,
                                                 SkillAssetReader::ResourceList* resources = nullptr);
    // The cache's maker: a broken asset is logged with its file and field and gives none.
    static std::shared_ptr<SkillDataObject> FromContent(const std::string& key, const std::string& content);

    // The labels the asset editor offers for SkillTypeName.
    static std::vector<std::string> SkillTypeSelect();
    // Replaces the template by a new one of the chosen label's class, unless it already is one.
    void CreateSkillConfig();
    bool IsShowSkillConfig() const { return SkillTypeName != kNoTemplateChosen; }

    std::string Id = "Unknow";
    std::string Name = "未设置";
    std::string SkillIcon;
    std::string Description = "技能描述未设置";
    std::vector<std::shared_ptr<const BuffDataObject>> ChildBuffs;
    float AwakeColdTime = 0;
    float ColdTime = 0;
    float SkillCheckRange = 0;
    EventTriggerBaseType TriggerType = EventTriggerBaseType::None;
    bool mIsNeedTriggerCount = false;
    float mTriggerCountValue = 0;
    float mTriggerNeedMoveDis = 0;
    int TriggerProbability = 10000;
    float mNeedRage = 0;
    std::string mNeedItemId;
    int mSkillUsePriority = 0;
    std::string mSkillAudioClip;
    BattleBaseSkillType mBattleBaseSkillType = BattleBaseSkillType::ACTIVE;
    BattleSkillLabel mBattleSkillLabel = BattleSkillLabel::COMMON;
    float mAudioDelay = 0;
    bool mIsSkillUnique = false;
    EffectConfig mSkillReleaseEffect;
    std::string SkillTypeName = kNoTemplateChosen;
    std::unique_ptr<SkillConfigBase> SkillTemplateConfig;
    bool IsAICheckAffectTarget = true;
    bool SpecialAICondition = false;
    std::vector<std::shared_ptr<AIConditionBase>> AIConditionBaseList;

  private:
    void ReadFields(SkillAssetReader& reader);
};

}  // namespace Vorn::Combat
