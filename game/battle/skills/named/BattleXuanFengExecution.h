#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Whirlwinds under the units with evenly spaced satellites, sent to "StartPos" by templates that take
// their target point from the parameters (the lock-on target's, else the creator's, without one).
class BattleXuanFengExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetDamageRange(float value) const;
    float GetScale(float value) const;
    float GetIntervalDamageTime(float value) const;
    int GetSurroundNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;

  private:
    // Range, sizes and hit interval scaled by the whirlwind attributes.
    void Whirl(CommonBulletConfig& bullet) const;
};
