#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A running line of thunder strikes toward "StartPos", one every 2 units, a quarter second apart;
// the first lands 2 units from the creator. Without "StartPos" the lock-on target's position (else
// the creator's, which fires nothing) is the aim point.
class BattleThunderSystemBenLeiZhanExecution : public BattleNamedBulletExecution {
  public:
    static constexpr float kStrikeSpacing = 2;
    static constexpr float kStrikeInterval = 0.25f;

    float GetDamageRate() override;
    float GetScale(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
