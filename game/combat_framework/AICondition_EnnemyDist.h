#pragma once
#include "combat_framework/AIConditionDistance.h"

namespace Vorn::Combat {

// Compares the nearest enemy's distance with Dist.
class AICondition_EnnemyDist : public AIConditionDistance<AICondition_EnnemyDist> {
  public:
    static inline const AIConditionAttribute kAttribute{"敌人距离", 3, ""};
};

}  // namespace Vorn::Combat
