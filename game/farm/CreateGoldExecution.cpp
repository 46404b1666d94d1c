/*
 * Runs the coin drop as a state machine stepped by BattleUpdate. States 0 and 2 each pass one
 * update without counting time, state 1 waits for Drop, state 3 waits out the pause after it, and
 * state 4 ignores further updates.
 */
#include "farm/CreateGoldExecution.h"

#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "model/MyMantisInfo.h"

void CreateGoldExecution::Init() {
    mBattleMantisObjectData = dynamic_cast<BattleMantisObjectData*>(mCreater);
    mCreateGoldTimer = 0;
    mCreateGoldState = 0;
}

void CreateGoldExecution::BattleUpdate(float dt) {
    BattleMantisObjectData* self = mBattleMantisObjectData;
    if (!self) return;
    switch (mCreateGoldState) {
        case 0:
        case 2:
            ++mCreateGoldState;
            return;
        // Counting starts on the second update: with dt 0.5 the first leaves state 0, and the
        // fifth reaches 2.0 and drops.
        case 1:
            mCreateGoldTimer += dt;
            if (mCreateGoldTimer >= 2) Drop();
            return;
        case 3:
            mCreateGoldTimer += dt;
            if (mCreateGoldTimer < 0.1f) return;
            mCreateGoldTimer = 0;
            mCreateGoldState = 4;
            self->mCurMantisActionType = MantisActionType::Nothing;
            self->ResetGoldCoolDownTimer();
            FinishExecution();
            return;
        default:
            return;
    }
}

void CreateGoldExecution::Drop() {
    mCreateGoldTimer = 0;
    mCreateGoldState = 2;
    BattleMantisObjectData& self = *mBattleMantisObjectData;
    const std::string species = self.mMyMantisInfo ? self.mMyMantisInfo->ID : std::string();
    // The state is already 2 here, so without a scene the coin is skipped but the action still
    // runs to its end.
    if (BreedScene* scene = BreedManager::Instance().mScene.Get())
        scene->CreateGoldUnit(self.mPos, 0, 1, 0, false, species);
}
