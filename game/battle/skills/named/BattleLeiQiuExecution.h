#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Thunder balls leaving "StartPos" toward "EndPos" one after another after the start effect, each
// with satellites in pairs, the first pair on the ball.
class BattleLeiQiuExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetScale(float value) const;
    int GetSurroundNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
