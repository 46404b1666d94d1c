/*
 * Plays the hungry look on the mantis through timed states, then frees it for its next action.
 * State 0 turns the look on, state 1 waits 2 s, state 2 lets one step pass and state 3 waits
 * another 0.1 s before the clean-up.
 */
#include "farm/HungerExecution.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "farm/BattleMantisObjectData.h"

void HungerExecution::Init() {
    mBattleMantisObjectData = dynamic_cast<BattleMantisObjectData*>(mCreater);
    mHungerTimer = 0;
    mHungerState = 0;
}

void HungerExecution::BattleUpdate(float dt) {
    BattleMantisObjectData* self = mBattleMantisObjectData;
    if (!self) return;
    BattleBaseObjectUnit* view = self->mBattleBaseObjectUnit;
    switch (mHungerState) {
        case 0:
            if (view) view->SetCommonBool("Hunger", true);
            mHungerState = 1;
            return;
        case 1:
            mHungerTimer += dt;
            // Time beyond the limit is dropped. With steps of 0.5 this state takes four, and the
            // whole run takes seven.
            if (mHungerTimer < 2) return;
            mHungerTimer = 0;
            mHungerState = 2;
            return;
        case 2:
            mHungerState = 3;
            return;
        case 3:
            mHungerTimer += dt;
            if (mHungerTimer < 0.1f) return;
            mHungerTimer = 0;
            mHungerState = 4;
            // The look stays on until here, through states 2 and 3 as well; the view may be null,
            // but the mantis is released regardless.
            if (view) view->SetCommonBool("Hunger", false);
            self->mCurMantisActionType = MantisActionType::Nothing;
            self->ResetGoldCoolDownTimer();
            FinishExecution();
            return;
        default:
            return;
    }
}
