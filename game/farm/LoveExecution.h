#pragma once
#include "battle/units/BattleExecution.h"

class BattleEffectFoodData;
class BattleMantisObjectData;

// Two mantises pairing: they meet, talk for 4 s, and the mother then lays the egg into a free nest
// and walks there, or both show that it failed.
class LoveExecution : public BattleExecution {
  public:
    void Init() override;
    void BattleUpdate(float dt) override;
    void FinishGoToFood() { mLoveState = 2; }

    float mLoveTimer = 0;
    int mLoveState = 0;
    BattleMantisObjectData* mBattleMantisObjectData = nullptr;
    BattleEffectFoodData* mTargetBattleEffectFoodData = nullptr;
    BattleMantisObjectData* mFiriend = nullptr;
    bool mIsMother = false;
    bool mIsNeedMove = false;

  private:
    void Meet();
    void Decide();
    void End();
};
