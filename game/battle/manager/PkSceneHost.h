#pragma once
#include "battle/units/BattleSceneHost.h"
#include "engine/core/Math.h"

class BattleUnitObjectData;

// What the duel scene offers the duel manager beyond any battle scene: its two duellist records
// (null until the scene made them) and the world points of their stage markers.
class PkSceneHost : public BattleSceneHost {
  public:
    virtual BattleUnitObjectData* GetPlayerData() const = 0;
    virtual BattleUnitObjectData* GetEnemyData() const = 0;
    virtual engine::Vector3 GetPlayerMarkerPos() const = 0;
    virtual engine::Vector3 GetEnemyMarkerPos() const = 0;
    // Shakes the branch of the hurt duellist's side (left: the player's).
    virtual void StartBranchShake(bool /*left*/, float /*time*/, float /*strength*/) {}
};
