/*
 * Turns the finders of a configuration into concrete units, numbers, positions and rotations,
 * using the units and input point recorded for one execution. GetPosition and GetDirection call
 * each other: a position can be offset along a direction, and a direction can run between two
 * positions, so the recursion goes as deep as the finders are nested. The record itself is not
 * changed. A missing unit counts as position zero and rotation 0 instead of raising an error.
 */
#include "combat_framework/ExecData.h"

#include <cmath>

#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BuffAbilityEntity.h"
#include "combat_framework/DirectionFinder.h"
#include "combat_framework/NumberValue.h"
#include "combat_framework/PositionFinder.h"
#include "combat_framework/UnitEntity.h"
#include "framework/MathHelper.h"
#include "skill_assets/combat/BuffDataObject.h"

namespace Vorn::Combat {

namespace {

engine::Vector3 PositionOf(const UnitEntity* unit) {
    return unit ? unit->mPosition() : engine::Vector3{};
}

float RotationOf(const UnitEntity* unit) {
    return unit ? unit->mRotation() : 0;
}

engine::Vector3 Normalised(engine::Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A vector this short has no usable direction and would mean dividing by almost nothing. The
    // zero returned makes an offset along it move nothing. For example, {3, 0, 4} has length 5 and
    // becomes {0.6, 0, 0.8}.
    if (length < 1e-5f) return {};
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

UnitEntity* ExecData::operator[](BehaviorSelectUnitType type) const {
    // Any type other than ExcutorUnit selects the input unit.
    return type != BehaviorSelectUnitType::ExcutorUnit ? mBehaviorInputUnit : mBehaviorExcutorUnit;
}

UnitEntity* ExecData::operator[](SkillReleaseSelectUnitType type) const {
    // The fallback here is the releasing unit: only AttackedUnit selects the other one.
    return type == SkillReleaseSelectUnitType::AttackedUnit ? mSkillAttackedUnit : mSkillReleaseUnit;
}

UnitEntity* ExecData::operator[](BuffSelectUnitType type) const {
    return type != BuffSelectUnitType::BindUnit ? mBuffTriggerUnit : mBuffBindUnit;
}

// A directly specified unit wins over everything else. Otherwise mReason decides which one of the
// three selector fields is read, and the other two are ignored. The result is null when the record
// has no such unit, so callers must check.
UnitEntity* ExecData::GetUnit(const UnitFinder* unitFinder) const {
    if (!unitFinder) return nullptr;
    if (unitFinder->mSpecifyUnit) return unitFinder->mSpecifyUnit;
    switch (unitFinder->mReason) {
        case ActionExcutionReason::Behavior:
            return (*this)[unitFinder->mBehaviorSelectUnitType];
        case ActionExcutionReason::SkillRelease:
            return (*this)[unitFinder->mSkillReleaseSelectUnitType];
        case ActionExcutionReason::Buff:
            return (*this)[unitFinder->mBuffSelectUnitType];
        default:
            return nullptr;
    }
}

// (Value + Grow x (level - 1)) of the buff's first parameter times the attacker's MaxHP; 0 without
// a buff, a parameter or an attacker.
float ExecData::GetNumber(const NumberValue& numberValue, const UnitEntity* attackUnit,
                          const UnitEntity* /*attckedUnit*/) const {
    // A constant needs neither a buff nor an attacker, so it is answered before those checks.
    if (numberValue.NumberValueType == NumberValueType::ConstantNumber) return numberValue.ConstantNumber;
    if (numberValue.NumberValueType != NumberValueType::BuiltInFormula) return 0;
    if (numberValue.BuiltInFormulaType != BuiltInFormulaType::B1XMaxHp) return 0;
    if (!mBuffAbilityEntity || !mBuffAbilityEntity->mBuffData || !attackUnit ||
        !attackUnit->mAttributeComponent)
        return 0;
    const auto& parameters = mBuffAbilityEntity->mBuffData->ParameterList;
    if (parameters.empty()) return 0;
    // Level 1 gives the plain Value. With Value 0.1, Grow 0.02 and level 3 the factor is 0.1 +
    // 0.02 x 2 = 0.14, which makes 140 for a MaxHP of 1000.
    const float factor =
        parameters[0].Value + parameters[0].Grow * static_cast<float>(mBuffAbilityEntity->mLevel - 1);
    return factor * static_cast<float>(attackUnit->mAttributeComponent->Get(AttributeType::MaxHP));
}

engine::Vector3 ExecData::GetPosition(const UnitEntity* excutor, const PositionFinder& positionFinder) const {
    engine::Vector3 point;
    switch (positionFinder.mPositionFinderType) {
        case PositionFinderType::UnitPosition:
            point = PositionOf(GetUnit(positionFinder.mUnitFinder.get()));
            break;
        case PositionFinderType::Custom:
            point = positionFinder.mCustomPosition;
            break;
        default:
            // Types other than the two above start from the recorded input point.
            point = mInputPoint;
            break;
    }
    const OffsetPositionFinder& offset = positionFinder.mOffsetPositionFinder;
    if (!offset.Enable || !offset.mOffsetDirectionFinder) return point;
    // GetDirection returns a rotation, which is turned into a vector of length 1 so that
    // mOffsetLength is the distance moved. From {2, 0, 0} along {1, 0, 0}, a length of 3 gives {5,
    // 0, 0}; a negative length moves the opposite way.
    const engine::Vector3 direction =
        Normalised(MathHelper::GetDirectionByRotation(GetDirection(excutor, *offset.mOffsetDirectionFinder)));
    return {point.x + direction.x * offset.mOffsetLength, point.y + direction.y * offset.mOffsetLength,
            point.z + direction.z * offset.mOffsetLength};
}

float ExecData::GetDirection(const UnitEntity* excutor, const DirectionFinder& directionFinder) const {
    float direction = 0;
    switch (directionFinder.mDirectionType) {
        case DirectionType::TwoDotDirection: {
            // With either end missing the direction stays 0, and the result is the angle offset
            // alone.
            if (!directionFinder.mPositionFinderStart || !directionFinder.mPositionFinderEnd) break;
            const engine::Vector3 end = GetPosition(excutor, *directionFinder.mPositionFinderEnd);
            const engine::Vector3 start = GetPosition(excutor, *directionFinder.mPositionFinderStart);
            direction =
                MathHelper::GetRotationByDirection({end.x - start.x, end.y - start.y, end.z - start.z});
            break;
        }
        case DirectionType::UnitDirection:
            direction = RotationOf(GetUnit(directionFinder.mUnitFinder.get()));
            break;
        case DirectionType::InputDirection: {
            const engine::Vector3 from = PositionOf(excutor);
            const engine::Vector3 d{mInputPoint.x - from.x, mInputPoint.y - from.y, mInputPoint.z - from.z};
            const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
            // An input point closer than 1e-5 to the executor (squared, 1e-10) gives no direction,
            // so the executor's own rotation is used instead.
            direction = squared < 1e-10f ? RotationOf(excutor) : MathHelper::GetRotationByDirection(d);
            break;
        }
    }
    // The offset applies to every direction type, including those that fell back to 0. The sum is
    // not wrapped: 350 with an offset of 20 returns 370.
    return direction + directionFinder.mAngelOffset;
}

}  // namespace Vorn::Combat
