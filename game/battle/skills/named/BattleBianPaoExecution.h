#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A firecracker: each shot may fly mirrored and fires on its trigger draw; BianPaoScale widens it.
class BattleBianPaoExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
