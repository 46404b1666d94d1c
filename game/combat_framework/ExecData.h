/*
 * Gathers the participants of one execution as raw pointers together with an input point, and
 * declares the lookups that turn finder data into a unit, a number, a position or a direction.
 * ExecutionIncomingData embeds it by value, so each execution carries its own copy of the pointers
 * but shares the units behind them.
 */
#pragma once
#include "engine/core/Math.h"
#include "skill_assets/combat/UnitFinder.h"

namespace Vorn::Combat {

class BuffAbilityEntity;
class DirectionFinder;
class PositionFinder;
class SkillAbilityEntity;
struct NumberValue;

// Who is involved in a running execution; a script's finders are resolved against it.
class ExecData {
  public:
    // Every role starts out null and stays so until it is filled in, so code that reads one must
    // cope with a missing participant.
    UnitEntity* mBehaviorExcutorUnit = nullptr;
    UnitEntity* mBehaviorInputUnit = nullptr;
    UnitEntity* mSkillReleaseUnit = nullptr;
    UnitEntity* mSkillAttackedUnit = nullptr;
    UnitEntity* mBuffBindUnit = nullptr;
    UnitEntity* mBuffTriggerUnit = nullptr;
    SkillAbilityEntity* mSkillAbilityEntity = nullptr;
    BuffAbilityEntity* mBuffAbilityEntity = nullptr;
    engine::Vector3 mInputPoint;

    // The enum type of the argument alone picks the overload.
    UnitEntity* operator[](BehaviorSelectUnitType type) const;
    UnitEntity* operator[](SkillReleaseSelectUnitType type) const;
    UnitEntity* operator[](BuffSelectUnitType type) const;

    UnitEntity* GetUnit(const UnitFinder* unitFinder) const;
    // Only B1XMaxHp resolves; every other formula gives 0.
    float GetNumber(const NumberValue& numberValue, const UnitEntity* attackUnit,
                    const UnitEntity* attckedUnit) const;
    engine::Vector3 GetPosition(const UnitEntity* excutor, const PositionFinder& positionFinder) const;
    float GetDirection(const UnitEntity* excutor, const DirectionFinder& directionFinder) const;
};

}  // namespace Vorn::Combat
