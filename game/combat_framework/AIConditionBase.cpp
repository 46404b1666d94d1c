/*
 * Gives the distance conditions their shared reading and testing: ReadDistance fills a threshold
 * and a comparison from the asset, and IsDistanceTrue applies them to a distance handed over as an
 * untyped argument.
 */
#include "combat_framework/AIConditionBase.h"

#include "battle/units/SkillAssetReader.h"

namespace Vorn::Combat {

void AIConditionBase::ReadDistance(SkillAssetReader& reader, float& dist, ::JudgeType& judgeType) {
    reader.Field("Dist", dist);
    using J = ::JudgeType;
    reader.Enum("JudgeType", judgeType,
                {{"GT", J::GT}, {"LT", J::LT}, {"E", J::E}, {"GTE", J::GTE}, {"LTE", J::LTE}, {"NE", J::NE}});
}

bool AIConditionBase::IsDistanceTrue(const std::any& argument, float dist, ::JudgeType judgeType) {
    // The pointer form of any_cast gives null instead of throwing, so an empty argument, or one
    // holding an int or double, makes the condition false. The measured distance goes first and
    // the threshold second.
    auto* distance = std::any_cast<float>(&argument);
    return distance && MathHelper::IsJudgeTrue(*distance, dist, judgeType);
}

}  // namespace Vorn::Combat
