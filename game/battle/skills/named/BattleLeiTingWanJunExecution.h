#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// The ultimate bolt storm: 30 bolts plus one per whole LeiTingWanJunNum, a tenth of a second
// apart, each dropped within 5 units of the placement point.
class BattleLeiTingWanJunExecution : public BattleNamedBulletExecution {
  public:
    static constexpr int kBaseBoltNum = 30;
    static constexpr float kBoltInterval = 0.1f;
    static constexpr float kScatter = 5;

    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;
    int GetNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
