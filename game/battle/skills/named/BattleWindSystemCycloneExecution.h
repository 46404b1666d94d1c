#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A stream of cyclones half a second apart, each with one child, wider with both scales.
class BattleWindSystemCycloneExecution : public BattleNamedBulletExecution {
  public:
    static constexpr float kCycloneInterval = 0.5f;

    float GetDamageRate() override;
    float GetScale(float value) const;
    int GetAdditionalNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
