#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Scattered shots, one per template, each on its trigger draw; SanHunScale widens them.
class BattleSanHunExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
