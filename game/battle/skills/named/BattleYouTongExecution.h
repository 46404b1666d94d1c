#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Oil barrels drawn among the units, each on its trigger draw, breaking into one piece per whole
// YouTongBrokenNum.
class BattleYouTongExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetScale(float value) const;
    int GetBrokenNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
