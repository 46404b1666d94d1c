#pragma once
#include "combat_framework/AIConditionBase.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {

// Compares the target distance (a float argument) with Dist.
class AICondition_TargetDist : public AIConditionBase {
  public:
    static inline const AIConditionAttribute kAttribute{"目标距离", 2, ""};
    const AIConditionAttribute& Attribute() const override { return kAttribute; }
    bool IsTrue(const std::any& argument) const override {
        auto* distance = std::any_cast<float>(&argument);
        return distance && MathHelper::IsJudgeTrue(*distance, Dist, JudgeType);
    }

    float Dist = 4;
    ::JudgeType JudgeType = ::JudgeType::LTE;
};

}  // namespace Vorn::Combat
