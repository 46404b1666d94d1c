/*
 * Answers geometric and side questions about units, and resolves the finders of a skill release
 * from an attacker, an attacked unit and a point. Directions build on positions, and both build on
 * the same unit choice, so a change to GetUnitWithSkillRelease reaches all three. Missing units or
 * finders lead to fallback values rather than errors.
 */
#include "combat_framework/GameFunction.h"

#include <limits>

#include "combat_framework/DirectionFinder.h"
#include "combat_framework/PositionFinder.h"
#include "combat_framework/UnitEntity.h"
#include "framework/MathHelper.h"
#include "skill_assets/combat/UnitFinder.h"

namespace Vorn::Combat {

// Works on the bit set and leaves other sides alone. For an enemy attacker, EnemyTeam |
// NeutralTeam is 12; removing 4 and adding 1 gives 9, which is SelfTeam | NeutralTeam. For any
// other attacker, 9 becomes 12 in the same way.
GroupType GameFunction::ConverGroup(GroupType unitGroup, GroupType affectGroup) {
    if (unitGroup == GroupType::EnemyTeam) {
        if (!Contains(affectGroup, GroupType::EnemyTeam)) return affectGroup;
        return Without(affectGroup, GroupType::EnemyTeam) | GroupType::SelfTeam;
    }
    if (!Contains(affectGroup, GroupType::SelfTeam)) return affectGroup;
    return Without(affectGroup, GroupType::SelfTeam) | GroupType::EnemyTeam;
}

float GameFunction::UnitDistance(const UnitEntity* a, const UnitEntity* b) {
    // A missing unit counts as immeasurably far, so a test for being within some range fails
    // without a null check by the caller.
    if (!a || !b) return std::numeric_limits<float>::max();
    // Centres 5 apart with radii 1 and 2 give 2; centres 2 apart give -1, which means the circles
    // overlap.
    return MathHelper::Vector3DistanceXZ(a->mPosition(), b->mPosition()) - (a->GetRaduis() + b->GetRaduis());
}

float GameFunction::DistancePointToUnitBorder(engine::Vector3 position, const UnitEntity* unit) {
    if (!unit) return std::numeric_limits<float>::max();
    const float d = MathHelper::Vector3DistanceXZ(position, unit->mPosition()) - unit->GetRaduis();
    // A point inside the unit counts as touching it: 0.5 from the centre of a unit with radius 1
    // gives -0.5, returned as 0.
    return d <= 0 ? 0 : d;
}

UnitEntity* GameFunction::GetUnitWithSkillRelease(const UnitFinder* unitFinder, UnitEntity* attackUnit,
                                                  UnitEntity* attackedUnit) {
    if (!unitFinder || unitFinder->mReason != ActionExcutionReason::SkillRelease) return nullptr;
    if (attackedUnit && unitFinder->mSkillReleaseSelectUnitType == SkillReleaseSelectUnitType::AttackedUnit)
        return attackedUnit;
    // Also reached when the attacked unit was chosen but is missing. The attacker itself may be
    // null, so callers still have to check the result.
    return attackUnit;
}

engine::Vector3 GameFunction::GetPosition(const PositionFinder& positionFinder, UnitEntity* attackUnit,
                                          UnitEntity* attackedUnit, engine::Vector3 inputPos) {
    switch (positionFinder.mPositionFinderType) {
        case PositionFinderType::UnitPosition: {
            const UnitEntity* unit =
                GetUnitWithSkillRelease(positionFinder.mUnitFinder.get(), attackUnit, attackedUnit);
            // The input point stands in when no unit resolves, be it for an absent finder, another
            // reason or a null attacker.
            return unit ? unit->mPosition() : inputPos;
        }
        case PositionFinderType::Custom:
            return positionFinder.mCustomPosition;
        default:
            return inputPos;
    }
}

// A case that cannot be resolved leaves the heading at 0, and the finder's offset is still added
// at the end.
float GameFunction::GetDirectionRotation(const DirectionFinder& directionFinder, UnitEntity* attackUnit,
                                         UnitEntity* targetUnit, engine::Vector3 point) {
    float direction = 0;
    switch (directionFinder.mDirectionType) {
        case DirectionType::TwoDotDirection: {
            if (!directionFinder.mPositionFinderStart || !directionFinder.mPositionFinderEnd) break;
            const engine::Vector3 end =
                GetPosition(*directionFinder.mPositionFinderEnd, attackUnit, targetUnit, point);
            const engine::Vector3 start =
                GetPosition(*directionFinder.mPositionFinderStart, attackUnit, targetUnit, point);
            // The heading runs from start to end: a start of (1, 0, 2) and an end of (4, 0, 6)
            // give the vector (3, 0, 4).
            direction =
                MathHelper::GetRotationByDirection({end.x - start.x, end.y - start.y, end.z - start.z});
            break;
        }
        case DirectionType::UnitDirection: {
            const UnitEntity* unit =
                GetUnitWithSkillRelease(directionFinder.mUnitFinder.get(), attackUnit, targetUnit);
            direction = unit ? unit->mRotation() : 0;
            break;
        }
        case DirectionType::InputDirection: {
            if (!attackUnit) break;
            const engine::Vector3 from = attackUnit->mPosition();
            // A point on the attacker's own position would give a zero vector, which has no
            // heading, so the attacker keeps its current rotation.
            direction = MathHelper::IsVectorEqual(point, from)
                            ? attackUnit->mRotation()
                            : MathHelper::GetRotationByDirection(
                                  {point.x - from.x, point.y - from.y, point.z - from.z});
            break;
        }
    }
    // The sum is not wrapped: a heading of 350 with an offset of 20 returns 370.
    return direction + directionFinder.mAngelOffset;
}

}  // namespace Vorn::Combat
