#pragma once
#include "combat_framework/GroupType.h"
#include "engine/core/Math.h"

namespace Vorn::Combat {

class DirectionFinder;
class PositionFinder;
class UnitEntity;
class UnitFinder;

// The framework's side filters and distances between units (not the game's GameFunction).
class GameFunction {
  public:
    // The target filter seen from the own team's lists: for an enemy attacker EnemyTeam means
    // SelfTeam, for anyone else SelfTeam means EnemyTeam.
    static GroupType ConverGroup(GroupType unitGroup, GroupType affectGroup);
    // Distance in the x-z plane between the two positions less both radii; may be negative.
    static float UnitDistance(const UnitEntity* a, const UnitEntity* b);
    // Distance in the x-z plane from the position to the unit's border, never below 0.
    static float DistancePointToUnitBorder(engine::Vector3 position, const UnitEntity* unit);
    // The resolutions of a skill release given as two units and a point. None unless the finder's
    // reason is SkillRelease; then the attacked unit when given and chosen, else the attacker.
    static UnitEntity* GetUnitWithSkillRelease(const UnitFinder* unitFinder, UnitEntity* attackUnit,
                                               UnitEntity* attackedUnit);
    // No offset is applied.
    static engine::Vector3 GetPosition(const PositionFinder& positionFinder, UnitEntity* attackUnit,
                                       UnitEntity* attackedUnit, engine::Vector3 inputPos);
    static float GetDirectionRotation(const DirectionFinder& directionFinder, UnitEntity* attackUnit,
                                      UnitEntity* targetUnit, engine::Vector3 point);
    static engine::Vector3 ConvertLogicToViewPosition(engine::Vector3 position) { return position; }
    static engine::Vector3 ConvertViewToLogicPosition(engine::Vector3 position) {
        return {position.x, position.y, 0};
    }
};

}  // namespace Vorn::Combat
