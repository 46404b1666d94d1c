/*
 * Runs an idle visit as a small state machine that BattleUpdate advances step by step. State 0
 * starts a line move, and its arrival callback moves the visit from state 1 to 2. Play then
 * triggers the animation, and state 3 waits before handing the mantis back. State 4 does nothing
 * more.
 */
#include "farm/FunExecution.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedBuildingComponent.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "farm/FarmExecutionParameter.h"

void FunExecution::Init() {
    // The cast gives null when the creator is no BattleMantisObjectData; BattleUpdate then returns
    // at once.
    mBattleMantisObjectData = dynamic_cast<BattleMantisObjectData*>(mCreater);
    mFunTimer = 0;
    mFunState = 0;
    mTargetPos = FarmExecutionParameter<engine::Vector3>(parameters, "Pos");
    mAction = FarmExecutionParameter<std::string>(parameters, "Action");
    mWaitTimer = FarmExecutionParameter<float>(parameters, "WaitTimer");
}

void FunExecution::BattleUpdate(float dt) {
    BattleMantisObjectData* self = mBattleMantisObjectData;
    if (!self) return;
    switch (mFunState) {
        case 0:
            // The callback holds a bare this, so the execution must still exist on arrival. State
            // 1 is set after this call and just waits for FinishGoToTarget.
            self->StartLineMove(
                mTargetPos, [this] { FinishGoToTarget(); }, true);
            mFunState = 1;
            return;
        case 2:
            Play();
            return;
        case 3:
            // Counting starts the step after Play. With a wait of 1.5 and steps of 0.5, the third
            // step ends the visit.
            mFunTimer += dt;
            if (mFunTimer < mWaitTimer) return;
            mFunTimer = 0;
            mFunState = 4;
            self->mCurMantisActionType = MantisActionType::Nothing;
            self->FinishEat();
            FinishExecution();
            return;
        default:
            return;
    }
}

// The stake is hit by "Attack", the flower watered by "ShiFa".
void FunExecution::Play() {
    // Dereferenced without a check because BattleUpdate has already returned on null.
    BattleMantisObjectData& self = *mBattleMantisObjectData;
    if (self.mBattleBaseObjectUnit) self.mBattleBaseObjectUnit->SetCommonTrigger(mAction);
    BreedScene* scene = BreedManager::Instance().mScene.Get();
    if (scene && mAction == "Attack")
        if (BreedBuildingComponent* stake = scene->GetBreedBuildingComponentByType(StrengthType::Attack))
            stake->PlayAttacked();
    if (scene && mAction == "ShiFa")
        if (BreedBuildingComponent* flower = scene->GetBreedBuildingComponentByType(StrengthType::Hp))
            flower->PlayWater();
    // Set whether or not a building was found, so another action, or a missing scene, still gets
    // its wait and ending.
    mFunState = 3;
}
