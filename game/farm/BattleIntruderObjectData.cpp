/*
 * Moves a wandering farm unit and pays out its death: UpdateAI ends a step early when movement or
 * a pause takes it up, and Dead claims the reward.
 */
#include "farm/BattleIntruderObjectData.h"

#include <algorithm>

#include "model/ApiHelper.h"
#include "model/GameFunction.h"

void BattleIntruderObjectData::Init() {
    FarmWalkerObjectData::Init();
    mHungryValue = 0;
}

void BattleIntruderObjectData::BattleUpdate(float dt) {
    BattleUnitObjectData::BattleUpdate(dt);
    CountDownBreedCoolDown(dt);
}

void BattleIntruderObjectData::UpdateAI(float dt) {
    if (IsStepSkipped()) return;
    mAttackTimer = std::max(0.0f, mAttackTimer - dt);
    if (!UpdateMovement(dt)) return;
    if (WanderWhenIdle(dt)) return;
    UpdateCurrentAction(dt);
}

// The reward is claimed once, by the blow that kills; later blows find it dead.
void BattleIntruderObjectData::Dead() {
    if (mIsDead) return;
    BattleUnitObjectData::Dead();
    // The dialog opens only when the claim is answered with kDone; with another code the goods are
    // ignored.
    ApiHelper::ReceiveIntruderReward(mUnitId, [](int code, const GoodsList* goods) {
        if (code == ApiHelper::kDone) GameFunction::OpenRewardDialog(goods);
    });
}
