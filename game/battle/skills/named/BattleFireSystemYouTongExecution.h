#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A fire oil barrel drawn among the units, on its trigger draw, leaving one burning piece; the fire
// system's evolution switches both to their special looks.
class BattleFireSystemYouTongExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetScale(float value) const;
    float GetBurningScale(float value) const;

  protected:
    BulletFiring MakeFiring() override;
};
