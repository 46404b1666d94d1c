#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// The ultimate whirlwind dance: 25 whirlwinds plus one per whole LeiTingWanJunNum, a tenth of a
// second apart, their directions covering one and a half turns.
class BattleXuanFengLuanWuExecution : public BattleNamedBulletExecution {
  public:
    static constexpr int kBaseWhirlNum = 25;
    static constexpr float kWhirlInterval = 0.1f;

    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;
    float GetIntervalDamageTime(float value) const;
    int GetNum(int value) const;

  protected:
    BulletFiring MakeFiring() override;
};
