#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// Summoned thunder bolts a tenth of a second apart, each dropped within 5 units of the placement
// point with one chained child.
class BattleThunderSystemLeiTingExecution : public BattleNamedBulletExecution {
  public:
    static constexpr float kBoltInterval = 0.1f;
    static constexpr float kBoltScatter = 5;

    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;
    int GetNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
