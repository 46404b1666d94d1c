#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A fan of fire dragons, each leaving one burning piece; the fire system's evolution switches both
// to their special looks.
class BattleFireSystemDragonExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetScale(float value) const;
    float GetBurningScale(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
