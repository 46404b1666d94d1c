#pragma once
#include "battle/units/BattleExecution.h"

class BattleMantisObjectData;

// A hungry pause of 2 s with the hungry look. Nothing starts it.
class HungerExecution : public BattleExecution {
  public:
    void Init() override;
    void BattleUpdate(float dt) override;

    float mHungerTimer = 0;
    int mHungerState = 0;
    BattleMantisObjectData* mBattleMantisObjectData = nullptr;
};
