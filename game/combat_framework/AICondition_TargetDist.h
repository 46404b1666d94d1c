/*
 * Tests a measured target distance against a configured threshold, leaving both the reading and
 * the comparison to the base class helpers.
 */
#pragma once
#include "battle/units/SkillAssetReader.h"
#include "combat_framework/AIConditionBase.h"

namespace Vorn::Combat {

// Compares the target distance (a float argument) with Dist.
class AICondition_TargetDist : public AIConditionBase {
  public:
    static inline const AIConditionAttribute kAttribute{"目标距离", 2, ""};
    const AIConditionAttribute& Attribute() const override { return kAttribute; }
    bool IsTrue(const std::any& argument) const override { return IsDistanceTrue(argument, Dist, JudgeType); }

    void ReadFields(SkillAssetReader& reader) override { ReadDistance(reader, Dist, JudgeType); }

    // The starting condition is a distance of at most 4, with 4 itself included. The member
    // JudgeType hides the enum of the same name inside the class, so the type needs its leading
    // ::.
    float Dist = 4;
    ::JudgeType JudgeType = ::JudgeType::LTE;
};

}  // namespace Vorn::Combat
