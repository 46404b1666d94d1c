#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A fire firecracker: mirrored on the coin toss, on its trigger draw, leaving one burning piece;
// the fire system's evolution switches both to their special looks.
class BattleFireSystemBianPaoExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;
    float GetBurningScale(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
