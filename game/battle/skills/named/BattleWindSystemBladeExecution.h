#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A fan of wind blades, one more per whole wind-blade and wind-system count, wider with both scales.
class BattleWindSystemBladeExecution : public BattleNamedBulletExecution {
  public:
    float GetDamageRate() override;
    float GetScale(float value) const;
    int GetAdditionalNum(int value) const;
    int GetCanAttackNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
