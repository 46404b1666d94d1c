#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A fan of thunder slashes, each on its trigger draw raised by LeiZhanProbability.
class BattleLeiZhanExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;
    int GetTriggerProbability(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
