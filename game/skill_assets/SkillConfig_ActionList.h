#pragma once
#include <string>

#include "skill_assets/SkillConfigBase.h"
#include "skill_assets/combat/EventData.h"

namespace Vorn::Combat {

// The combat framework's skill template: each release runs its script (SkillExecution_ActionList).
// The battle runtime never runs it.
class SkillConfig_ActionList : public SkillConfigBase {
  public:
    static constexpr const char* kClassName = "Vorn.Combat.SkillConfig_ActionList";
    const char* ClassName() const override { return kClassName; }
    void ReadFields(SkillAssetReader& reader) override;

    // Its own label; the base's keeps its text.
    std::string InfoLabel = "通用技能：执行动作列表";
    EventData mEventData{ActionExcutionReason::SkillRelease};
};

}  // namespace Vorn::Combat
