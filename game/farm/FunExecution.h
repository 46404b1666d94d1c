#pragma once
#include <string>

#include "battle/units/BattleExecution.h"
#include "engine/core/Math.h"

class BattleMantisObjectData;

// An idle visit: the mantis walks to a spot (the stake, the flower, the grass), plays there for a
// while and is fed by it as by food.
class FunExecution : public BattleExecution {
  public:
    void Init() override;
    void BattleUpdate(float dt) override;
    void FinishGoToTarget() { mFunState = 2; }

    float mFunTimer = 0;
    int mFunState = 0;
    BattleMantisObjectData* mBattleMantisObjectData = nullptr;
    engine::Vector3 mTargetPos;
    std::string mAction;
    float mWaitTimer = 0;

  private:
    void Play();
};
