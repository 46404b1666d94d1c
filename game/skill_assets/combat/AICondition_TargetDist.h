#pragma once
#include "skill_assets/combat/AIConditionDistance.h"

namespace Vorn::Combat {

// Compares the target distance with Dist.
class AICondition_TargetDist : public AIConditionDistance<AICondition_TargetDist> {
  public:
    static inline const AIConditionAttribute kAttribute{"目标距离", 2, ""};
};

}  // namespace Vorn::Combat
