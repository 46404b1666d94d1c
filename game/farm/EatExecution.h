#pragma once
#include "battle/units/BattleExecution.h"

class BattleEffectFoodData;
class BattleMantisObjectData;

// A mantis walks to a lying food item and eats it for 4.5 s; when another mantis eats it first the
// walk ends without a gain.
class EatExecution : public BattleExecution {
  public:
    static constexpr float kEatTime = 4.5f;

    void Init() override;
    void BattleUpdate(float dt) override;
    void FinishGoToFood() { mFoodState = 2; }
    // Ends the eating without a gain; later steps do nothing.
    void Cancel();

    float mFoodTimer = 0;
    int mFoodState = 0;
    BattleMantisObjectData* mBattleMantisObjectData = nullptr;
    // Retired food records stay with the farm manager while an execution names them.
    BattleEffectFoodData* mTargetBattleEffectFoodData = nullptr;

  private:
    void GiveUp();
    void Eat();
};
