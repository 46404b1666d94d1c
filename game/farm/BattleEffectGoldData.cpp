/*
 * Runs a coin from its drop to its removal as a small state machine: flying, lying, leaving,
 * removal, gone. StartAnim launches it, UpdateAI advances it, and Pick can be called from outside
 * to grant the gold. Picking and expiry meet in the one flag mIsPick, which sends a lying coin on
 * to leave.
 */
#include "farm/BattleEffectGoldData.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "farm/BreedGoldComponent.h"
#include "farm/BreedManager.h"
#include "farm/FarmFlight.h"
#include "framework/Constant.h"
#include "guide/GuideManager.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"

BattleEffectGoldData::BattleEffectGoldData() {
    mEffectType = kEffectType;
}

void BattleEffectGoldData::StartAnim(float px, float py) {
    mBoxState = kFlying;
    mBattleEffectTimer = 0;
    BreedManager& manager = BreedManager::Instance();
    // One coordinate may be -1, as in (-1, 3); just the pair (-1, -1) asks for a random spot, up
    // to 1 away on each axis.
    if (px != -1 || py != -1)
        mTargetPos = {px, py, 0};
    else
        mTargetPos = {mStartPos.x + manager.RandomRange(-1.0f, 1.0f),
                      mStartPos.y + manager.RandomRange(-1.0f, 1.0f), 0};
    SetPosWithOutZ(mStartPos);
}

void BattleEffectGoldData::UpdateAI(float dt) {
    if (mIsStatic || mAppearDelayTimer != 0) return;
    switch (mBoxState) {
        case kFlying:
            if (!FarmFlightStep(*this, mTargetPos, mFlySpeed, dt)) return;
            mBoxState = kLying;
            mBattleEffectTimer = 0;
            return;
        case kLying:
            UpdateLying(dt);
            return;
        case kLeaving:
            mBattleEffectTimer += dt;
            if (mBattleEffectTimer >= kLeaveTime) mBoxState = kRemoval;
            return;
        // Finish runs one step after the leaving time is up, and moving to kGone keeps it from
        // running again.
        case kRemoval:
            Finish();
            mBoxState = kGone;
            return;
        default:
            return;
    }
}

// A coin the snail chose never expires, nor any coin before the gold tutorial is done.
void BattleEffectGoldData::UpdateLying(float dt) {
    // While the condition fails the timer holds its value rather than restarting.
    if (!mIsWoNiuPIcking && BreedManager::Instance().IsFinishBreedGoldGuide()) mDisappearTimer += dt;
    if (!mIsPick && mDisappearTimer >= kLieTime) {
        // Expiry sets the same flag as a pick but grants nothing, and a later Pick then returns at
        // once.
        mIsPick = true;
        if (BreedGoldComponent* look = mBreedGoldComponent.Get()) look->Disappear();
    }
    if (!mIsPick) return;
    mBattleEffectTimer = 0;
    mBoxState = kLeaving;
}

void BattleEffectGoldData::Pick() {
    if (mIsPick) return;
    // Set before the grant, so a repeated call cannot pay twice. A coin picked in flight still
    // lands first and then leaves.
    mIsPick = true;
    ApiHelper::UpdateProps(Constant::Gold_ID, mGoldNum, ShowRewardEffectType::Slip, mPos);
    if (BreedGoldComponent* look = mBreedGoldComponent.Get()) look->Pick();
    BreedManager& manager = BreedManager::Instance();
    if (manager.mIsGuidePickGold) {
        manager.mIsGuidePickGold = false;
        if (GuideManager* guide = GuideManager::Instance())
            guide->FinishedCommand(GuideCommand::WaitPickGold);
    }
    GameFunction::ExecTaskEvent(TaskType::PickUpOnce, 1, -1);
}
