#pragma once
#include <memory>
#include <vector>

#include "skill_assets/combat/AIConditionBase.h"
#include "skill_assets/combat/BehaviorBase.h"

namespace Vorn::Combat {

class SkillDataObject;

enum class AIBehaviorType {
    None = 0,
    Move = 1,
    NormalAttack = 4,
    AutoReleaseSkill = 8,
    ReleaseSkill = 16,
    Custom = 1024,
};

// One behaviour choice of a unit's AI: when its conditions hold, what to do.
struct AIBehaviorConfig {
    bool CheckAll = true;
    std::vector<std::shared_ptr<AIConditionBase>> AIConditionList;
    int Priority = 10;
    int RandomWeights = 10;
    ::Vorn::Combat::AIBehaviorType AIBehaviorType = ::Vorn::Combat::AIBehaviorType::None;
    std::shared_ptr<const SkillDataObject> SkillData;
    std::shared_ptr<::Vorn::Combat::BehaviorBase> BehaviorBase;
};

}  // namespace Vorn::Combat
