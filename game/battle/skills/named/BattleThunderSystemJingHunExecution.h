#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Cleansing thunder strikes landing together at the placement point, each with one chained child.
class BattleThunderSystemJingHunExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
