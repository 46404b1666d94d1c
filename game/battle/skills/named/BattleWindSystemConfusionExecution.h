#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Wind balls leaving "StartPos" toward "EndPos" one after another after the start effect, each
// with satellites in pairs around it.
class BattleWindSystemConfusionExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetScale(float value) const;
    float GetDamageRange(float value) const;
    int GetSurroundNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
