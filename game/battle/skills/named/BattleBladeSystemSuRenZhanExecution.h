#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A shatter slash: mirrored on the coin toss, on its trigger draw, spreading to more enemies with the
// blade system's launch count.
class BattleBladeSystemSuRenZhanExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;
    int GetCanContagionMinNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
