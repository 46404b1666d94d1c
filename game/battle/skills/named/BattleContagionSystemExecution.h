#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A self-aiming contagion shot that belongs to its creator and spreads by the contagion attributes;
// its least spreading count and damage grow with the level.
class BattleContagionSystemExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRange() const;
    float GetScale(float value) const;
    int GetCanContagionMinNum(int value) const;
    float GetDamage(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
