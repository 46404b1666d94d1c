#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A burst blade that aims itself, belongs to its creator and spreads to more enemies with the
// blade system's launch count; it grows with BladeSystemBurstScale.
class BattleBladeSystemBurstExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRange() const;
    float GetScale(float value) const;
    int GetCanContagionMinNum(int value) const;
    float GetDamage(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
