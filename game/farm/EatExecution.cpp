/*
 * Takes one meal through states 0 to 4: start the walk, walk, take the food, chew, done. The
 * walk's arrival callback moves state 1 to 2, while an update in state 1 that finds the food
 * inactive gives up instead. Cancel and GiveUp jump straight to 4, so FinishEat is reached only
 * after the full chewing time.
 */
#include "farm/EatExecution.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "farm/BattleEffectFoodData.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/FarmExecutionParameter.h"

void EatExecution::Init() {
    mBattleMantisObjectData = dynamic_cast<BattleMantisObjectData*>(mCreater);
    mFoodTimer = 0;
    mFoodState = 0;
    mTargetBattleEffectFoodData = FarmExecutionParameter<BattleEffectFoodData*>(parameters, "Food");
}

void EatExecution::BattleUpdate(float dt) {
    BattleMantisObjectData* self = mBattleMantisObjectData;
    BattleEffectFoodData* food = mTargetBattleEffectFoodData;
    if (!self || !food) return;
    switch (mFoodState) {
        case 0:
            self->StartLineMove(
                food->mPos, [this] { FinishGoToFood(); }, true);
            mFoodState = 1;
            return;
        case 1:
            if (!food->mIsActive) GiveUp();
            return;
        case 2:
            Eat();
            return;
        case 3:
            mFoodTimer += dt;
            if (mFoodTimer < kEatTime) return;
            mFoodTimer = 0;
            mFoodState = 4;
            self->mCurMantisActionType = MantisActionType::Nothing;
            self->FinishEat();
            FinishExecution();
            return;
        default:
            return;
    }
}

void EatExecution::Cancel() {
    mFoodState = 4;
    FinishExecution();
}

void EatExecution::GiveUp() {
    BattleMantisObjectData& self = *mBattleMantisObjectData;
    Cancel();
    // The callback has to go before the move is ended: ending the move would run it, and
    // FinishGoToFood would set the state from 4 back to 2.
    self.mFinishMoveLineCallBack = nullptr;
    self.FinishMoveByLineMsg();
    self.mCurMantisActionType = MantisActionType::Nothing;
}

void EatExecution::Eat() {
    BattleEffectFoodData& food = *mTargetBattleEffectFoodData;
    // Clearing the flag is what makes another mantis still walking to this item give up on its
    // next update.
    food.mIsActive = false;
    if (food.mBattleBaseObjectUnit) food.mBattleBaseObjectUnit->mNeedDestroy = true;
    static const char* const kEatings[] = {"Chi1", "Chi2", "Chi3", "Chi4"};
    const char* eating = kEatings[BreedManager::Instance().RandomRange(0, 4)];
    if (mBattleMantisObjectData->mBattleBaseObjectUnit)
        mBattleMantisObjectData->mBattleBaseObjectUnit->SetCommonTrigger(eating);
    mFoodState = 3;
}
