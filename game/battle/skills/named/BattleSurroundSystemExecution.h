#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"
#include "skill_assets/FormulaType.h"

// Satellites orbiting their creator evenly spaced, each optionally a group of sub-satellites
// spinning about its own orbit point (yin and yang looks in turn); count, reach, size, orbit speed
// and damage grow with the level and the SurroundSystem attributes.
class BattleSurroundSystemExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    // The extra satellites: the whole SurroundSystemNum grown by the level.
    int GetBulletNum() const;
    float GetDamageRange() const;
    float GetScale(float value) const;
    float GetMoveSpeed(float value) const;

  protected:
    BulletFiring MakeFiring() override;

  private:
    float LevelGrown(float value, float step, FormulaType formula) const;
};
