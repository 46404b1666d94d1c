#pragma once
#include "farm/FarmWalkerObjectData.h"

// The intruder of an intrusion: it wanders the farm with pauses of 3 to 5 s while the player's taps
// and the defender hurt it. Its death grants its reward once; after the death fade it is inactive
// and the manager ends the intrusion.
class BattleIntruderObjectData : public FarmWalkerObjectData {
  public:
    void Init() override;
    void BattleUpdate(float dt) override;
    float GetMoveSpeed() const override { return 1; }
    void UpdateAI(float dt) override;
    void Dead() override;

    // The intruder never attacks: nothing asks.
    bool CanAttack() const { return mAttackTimer == 0; }

    float mAttackTimer = 10;
    float mAttackCd = 10;
};
