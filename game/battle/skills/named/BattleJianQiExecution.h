#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A fan of sword waves: one more per whole JianGangZhanNum, each wider and hitting more enemies
// with the other JianGangZhan attributes.
class BattleJianQiExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetJianQiDamageRange() const;
    float GetJianQiScale(float value) const;
    int GetJianQiCanAttackNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
