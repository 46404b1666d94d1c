#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Ground fire drawn under the units: wider, longer-lasting and striking at a scaled interval with
// the DiHuo attributes.
class BattleDiHuoExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;
    float GetIntervalDamageTime(float value) const;
    float GetDurationTime(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
