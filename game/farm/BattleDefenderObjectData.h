#pragma once
#include "farm/FarmWalkerObjectData.h"

// The defender, the unicorn beetle: it wanders the farm and, during an intrusion, runs to the
// intruder and hits it on arrival and every 2 s while in reach, twice as hard in crazy mode.
class BattleDefenderObjectData : public FarmWalkerObjectData {
  public:
    static constexpr float kReach = 1;

    void Init() override;
    void BattleUpdate(float dt) override;
    float GetMoveSpeed() const override { return 4; }
    void UpdateAI(float dt) override;

    // The damage of one hit: the upgrade's value, doubled in crazy mode.
    static float HitDamage();

    float mAttackTimer = 0;
    float mAttackCd = 2;

  private:
    void UpdateChase(float dt, BattleUnitObjectData& intruder);
};
