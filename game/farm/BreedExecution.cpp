/*
 * Runs the end of a breeding as a small state machine stepped by BattleUpdate. States 0 and 2 last
 * one update each, while 1 and 3 wait on the shared timer. ShowEgg ends the first wait and End the
 * second, each resetting the timer and moving the state on.
 */
#include "farm/BreedExecution.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedNestComponent.h"
#include "farm/BreedScene.h"
#include "farm/FarmExecutionParameter.h"
#include "framework/AudioManager.h"
#include "guide/GuideManager.h"

void BreedExecution::Init() {
    // The cast yields null when the creator is not a mantis; BattleUpdate then returns at once,
    // which is why End can dereference the mother without a check.
    mBattleMantisObjectData = dynamic_cast<BattleMantisObjectData*>(mCreater);
    mBreedTimer = 0;
    mBreedState = 0;
    mCurBreedIndex = FarmExecutionParameter<int>(parameters, "BreedIndexId", -1);
    mFather = FarmExecutionParameter<BattleMantisObjectData*>(parameters, "Father");
}

void BreedExecution::BattleUpdate(float dt) {
    if (!mBattleMantisObjectData) return;
    switch (mBreedState) {
        case 0:
        case 2:
            ++mBreedState;
            return;
        case 1:
            mBreedTimer += dt;
            if (mBreedTimer >= 0.5f) ShowEgg();
            return;
        case 3:
            mBreedTimer += dt;
            if (mBreedTimer >= 0.1f) End();
            return;
        default:
            return;
    }
}

void BreedExecution::ShowEgg() {
    mBreedTimer = 0;
    mBreedState = 2;
    if (GuideManager* guide = GuideManager::Instance()) guide->FinishedCommand(GuideCommand::WaitFinishBreed);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kLaySound, true, 1);
    if (BreedScene* scene = BreedManager::Instance().mScene.Get())
        if (BreedNestComponent* nest = scene->GetNest(mCurBreedIndex)) nest->mIsNeedShow = true;
}

void BreedExecution::End() {
    BattleMantisObjectData& mother = *mBattleMantisObjectData;
    mBreedTimer = 0;
    mBreedState = 4;
    // Once the type is no longer Breed, BreedManager::GetFreeEggSlotIndex stops treating this
    // mother's nest as reserved.
    mother.mCurMantisActionType = MantisActionType::Nothing;
    mother.BreedConsumeHunger();
    if (mother.mBattleBaseObjectUnit) mother.mBattleBaseObjectUnit->HideStatusBubble(HorseStatusType::BREED);
    FinishExecution();
}
