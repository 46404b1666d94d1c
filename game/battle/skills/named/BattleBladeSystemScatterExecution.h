#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Scattered blades, one at each of the nearest enemies; the battle names none, so nothing flies.
class BattleBladeSystemScatterExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    int GetCanContagionMinNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
