#pragma once
#include "combat_framework/AIConditionBase.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {

// Compares the nearest enemy's distance (a float argument) with Dist.
class AICondition_EnnemyDist : public AIConditionBase {
  public:
    static inline const AIConditionAttribute kAttribute{"敌人距离", 3, ""};
    const AIConditionAttribute& Attribute() const override { return kAttribute; }
    bool IsTrue(const std::any& argument) const override {
        auto* distance = std::any_cast<float>(&argument);
        return distance && MathHelper::IsJudgeTrue(*distance, Dist, JudgeType);
    }

    float Dist = 4;
    ::JudgeType JudgeType = ::JudgeType::LTE;
};

}  // namespace Vorn::Combat
