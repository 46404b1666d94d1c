/*
 * Drives the butterfly through a cycle of waiting, fluttering, rewarding and returning. Two flags
 * hold the phase: mIsWait while it sits at its post, mIsNeedWait while it flies back, and neither
 * while it is free. UpdateAI moves it first and then picks the next action; GetReward starts the
 * return, and FinishReturn closes the cycle.
 */
#include "farm/BattleButterflyObjectData.h"

#include <cmath>

#include "battle/units/BattleBaseObjectUnit.h"
#include "engine/core/Log.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/Constant.h"
#include "framework/widgets/ShowRewardComponent.h"
#include "model/ApiHelper.h"
#include "model/UserModel.h"

namespace {

// Without a scene or a post object this falls back to the origin.
engine::Vector3 PostPos() {
    BreedScene* scene = BreedManager::Instance().mScene.Get();
    return scene && scene->mButterflyWaitObject ? scene->mButterflyWaitObject->GetWorldPosition()
                                                : engine::Vector3{};
}

}  // namespace

void BattleButterflyObjectData::Init() {
    FarmWalkerObjectData::Init();
    const engine::Vector3 post = PostPos();
    SetPosWithOutZ(post);
}

engine::Vector3 BattleButterflyObjectData::RandomWanderPos() const {
    return BreedManager::Instance().RandomFlyPos();
}

// Flying back to its post it walks; fluttering about it flies.
bool BattleButterflyObjectData::UpdateFlight(float dt) {
    switch (mMantisUnitState) {
        case MantisUnitState::IDLE:
            SetViewMoving(false);
            SetViewBool("Flying", false);
            return true;
        case MantisUnitState::LINE_MOVE: {
            UpdateMoveByLineMsg(dt);
            // True on the way home alone; it selects the walking look over the flying one.
            const bool returning = mIsNeedWait && !mIsWait;
            SetViewMoving(returning);
            SetViewBool("Flying", !returning);
            return true;
        }
        default:
            return UpdateMovement(dt);
    }
}

void BattleButterflyObjectData::UpdateAI(float dt) {
    if (IsStepSkipped()) return;
    if (!UpdateFlight(dt)) return;
    if (mIsWait || mIsNeedWait) {
        // In crazy mode, clearing the flag here lets the reward below go out in this same step.
        if (mIsWait && UserModel::Instance().mButterflyCD == 0) mIsWait = false;
    } else if (IsNotHaveAction()) {
        if (CountDownPause(dt)) return;
        StartSaunter();
    }
    if (BreedManager::Instance().IsCrazyStatus()) GetReward();
    UpdateCurrentAction(dt);
}

int64_t BattleButterflyObjectData::RewardExp() {
    // The fraction is dropped before doubling: 3.7 gives 3, and 6 in crazy mode, not 7.
    const auto exp =
        static_cast<int64_t>(std::trunc(BreedManager::GetStrengthValue(StrengthType::Butterfly)));
    return BreedManager::Instance().IsCrazyStatus() ? exp * 2 : exp;
}

void BattleButterflyObjectData::GetReward() {
    if (mIsWait || mIsNeedWait) return;
    const int64_t exp = RewardExp();
    ApiHelper::UpdateProps(Constant::Exp_ID, exp, ShowRewardEffectType::Slip, mPos);
    if (ShowRewardComponent* rewards = ShowRewardComponent::Instance())
        rewards->ShowRewardEffect(Constant::Exp_ID, exp, ShowRewardEffectType::Fly, mPos);
    // Set before the flight starts, so further taps on the way home are turned away by the check
    // at the top.
    mIsNeedWait = true;
    StartReturn();
    ApiHelper::ReceiveButterflyReward();
}

void BattleButterflyObjectData::StartReturn() {
    mCurMantisActionType = MantisActionType::Saunter;
    StartLineMove(
        PostPos(), [this] { FinishReturn(); }, true);
}

void BattleButterflyObjectData::FinishReturn() {
    ENGINE_LOG_INFO("FinishSaunter");
    mIsWait = true;
    mIsNeedWait = false;
    mCurMantisActionType = MantisActionType::Nothing;
}

// Unlike FinishReturn, this leaves both waiting flags alone, so the butterfly stays free to be
// tapped.
void BattleButterflyObjectData::FinishSaunter() {
    ENGINE_LOG_INFO("FinishSaunter");
    mWaitTimer = 0;
    mCurMantisActionType = MantisActionType::Nothing;
}
