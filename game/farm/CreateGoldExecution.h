#pragma once
#include "battle/units/BattleExecution.h"

class BattleMantisObjectData;

// A mantis drops a coin 2 s after it starts, and draws its next cool-down 0.1 s later.
class CreateGoldExecution : public BattleExecution {
  public:
    void Init() override;
    void BattleUpdate(float dt) override;

    float mCreateGoldTimer = 0;
    int mCreateGoldState = 0;
    BattleMantisObjectData* mBattleMantisObjectData = nullptr;

  private:
    void Drop();
};
