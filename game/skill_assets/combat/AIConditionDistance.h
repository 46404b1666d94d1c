/*
 * Implements the reading and testing shared by the distance conditions; a derived class passes
 * itself as Derived and adds only its kAttribute.
 */
#pragma once
#include <any>

#include "framework/MathHelper.h"
#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/combat/AIConditionBase.h"

namespace Vorn::Combat {

// What the distance conditions share: the distance they are given (a float) compared with Dist.
template <typename Derived>
class AIConditionDistance : public AIConditionBase {
  public:
    const AIConditionAttribute& Attribute() const override { return Derived::kAttribute; }
    bool IsTrue(const std::any& argument) const override {
        // The pointer form of any_cast gives null unless the argument holds exactly a float, so an
        // int, a double or an empty argument makes the condition false instead of throwing.
        auto* distance = std::any_cast<float>(&argument);
        return distance && MathHelper::IsJudgeTrue(*distance, Dist, JudgeType);
    }
    void ReadFields(SkillAssetReader& reader) override {
        reader.Field("Dist", Dist);
        using J = ::JudgeType;
        reader.Enum(
            "JudgeType", JudgeType,
            {{"GT", J::GT}, {"LT", J::LT}, {"E", J::E}, {"GTE", J::GTE}, {"LTE", J::LTE}, {"NE", J::NE}});
    }

    float Dist = 4;
    ::JudgeType JudgeType = ::JudgeType::LTE;
};

}  // namespace Vorn::Combat
