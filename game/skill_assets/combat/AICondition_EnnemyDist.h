#pragma once
#include "skill_assets/combat/AIConditionDistance.h"

namespace Vorn::Combat {

// Compares the nearest enemy's distance with Dist.
class AICondition_EnnemyDist : public AIConditionDistance<AICondition_EnnemyDist> {
  public:
    static inline const AIConditionAttribute kAttribute{"敌人距离", 3, ""};
};

}  // namespace Vorn::Combat
