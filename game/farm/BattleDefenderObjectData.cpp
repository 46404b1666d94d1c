/*
 * Steers the defender between wandering and chasing an intruder. Each step first carries out the
 * movement chosen earlier, then UpdateChase either sets a new target or works the attack timer.
 */
#include "farm/BattleDefenderObjectData.h"

#include <algorithm>

#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleHurtData.h"
#include "farm/BreedManager.h"

void BattleDefenderObjectData::Init() {
    FarmWalkerObjectData::Init();
    mHungryValue = 0;
}

void BattleDefenderObjectData::BattleUpdate(float dt) {
    BattleUnitObjectData::BattleUpdate(dt);
    CountDownBreedCoolDown(dt);
}

float BattleDefenderObjectData::HitDamage() {
    BreedManager& manager = BreedManager::Instance();
    const float attack = manager.GetUnicornBeetleAttack();
    return manager.IsCrazyStatus() ? attack * 2 : attack;
}

void BattleDefenderObjectData::UpdateAI(float dt) {
    if (IsStepSkipped()) return;
    BreedManager& manager = BreedManager::Instance();
    ShowBoostMarker(manager.IsCrazyStatus());
    if (!UpdateMovement(dt)) return;
    if (manager.mIsIntrusion && manager.mIntruder) {
        UpdateChase(dt, *manager.mIntruder);
    } else if (WanderWhenIdle(dt)) {
        return;
    }
    UpdateCurrentAction(dt);
}

// In reach the timer runs and a hit lands at 0; out of reach it walks to where the intruder is now.
void BattleDefenderObjectData::UpdateChase(float dt, BattleUnitObjectData& intruder) {
    AbandonSaunter();
    const engine::Vector3 target = intruder.mPos;
    // Distance is measured in x and y, ignoring depth; at exactly 1 the intruder still counts as
    // out of reach.
    if (engine::Vector2{target.x - mPos.x, target.y - mPos.y}.Length() >= kReach) {
        mMantisUnitState = MantisUnitState::WALK;
        mMoveTargetPos = target;
        return;
    }
    mMantisUnitState = MantisUnitState::IDLE;
    // The timer starts at 0, so the first hit lands on arrival. It runs down in reach alone and
    // stops at 0: with 0.1 left and a step of 0.2, the hit lands in that step.
    if (mAttackTimer != 0) {
        mAttackTimer = std::max(0.0f, mAttackTimer - dt);
        if (mAttackTimer != 0) return;
    }
    // The view is optional; damage is dealt without one.
    if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->TriggerAttack();
    mAttackTimer = mAttackCd;
    BattleHurtData hurt;
    hurt.mDamage = HitDamage();
    hurt.mPrintDamage = false;
    intruder.Onhurt(hurt);
}
