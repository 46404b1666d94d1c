#pragma once

class BattleUnitObjectData;

// One buff on a unit: its timer and over flag; "Projectiles, effects and buffs" completes it
// with the buff's effects.
class BattleBuffData {
  public:
    virtual ~BattleBuffData() = default;
    // Takes the buff's effect off the unit when it is removed.
    virtual void RemoveEffect(BattleUnitObjectData& /*unit*/) {}

    float mDuration = 0;  // 0 or less: lasts until removed
    float mTimer = 0;
    bool mIsOver = false;
};
