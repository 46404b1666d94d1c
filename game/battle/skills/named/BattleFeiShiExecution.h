#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Flying stones, one at each of the nearest enemies, breaking into pieces; the battle names no
// such enemy, so nothing flies.
class BattleFeiShiExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetScale(float value) const;
    int GetBrokenNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
