/*
 * Drives one partner's side of a pairing through numbered states: Meet in 0, a timed talk in 1,
 * Decide in 2, End in 3, and nothing from 4 on. Only the side marked as mother tests for breeding
 * and creates the egg. The other side passes through Decide untouched and ends on the following
 * step.
 */
#include "farm/LoveExecution.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "engine/core/Log.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedNestComponent.h"
#include "farm/BreedScene.h"
#include "farm/FarmExecutionParameter.h"

namespace {

// Accepts a null mantis or one without a view, so callers need not check either.
void ShowBubble(BattleMantisObjectData* mantis, HorseStatusType type, float seconds) {
    if (mantis && mantis->mBattleBaseObjectUnit)
        mantis->mBattleBaseObjectUnit->ShowStatusBubble(type, seconds);
}

}  // namespace

void LoveExecution::Init() {
    mBattleMantisObjectData = dynamic_cast<BattleMantisObjectData*>(mCreater);
    mLoveTimer = 0;
    mLoveState = 0;
    mIsMother = FarmExecutionParameter<bool>(parameters, "IsMother");
    mFiriend = FarmExecutionParameter<BattleMantisObjectData*>(parameters, "Friend");
    // The key's presence alone turns walking on; its value is not read.
    mIsNeedMove = parameters.contains("IsNeedMove");
}

void LoveExecution::BattleUpdate(float dt) {
    BattleMantisObjectData* self = mBattleMantisObjectData;
    if (!self || !mFiriend) return;
    switch (mLoveState) {
        case 0:
            Meet();
            return;
        case 1:
            mLoveTimer += dt;
            if (mLoveTimer >= 4) mLoveState = 2;
            return;
        case 2:
            Decide();
            return;
        case 3:
            mLoveTimer = 0;
            End();
            return;
        default:
            return;
    }
}

// Walks to the partner until within 1 when asked to move, then talks and faces it.
void LoveExecution::Meet() {
    BattleMantisObjectData& self = *mBattleMantisObjectData;
    // Set again on each step of state 0, so the walk follows a partner that moves.
    self.mMoveTargetPos = mFiriend->mPos;
    self.mMantisUnitState = MantisUnitState::WALK;
    const engine::Vector2 gap{self.mPos.x - mFiriend->mPos.x, self.mPos.y - mFiriend->mPos.y};
    // Only x and y count. A gap of (3, 4) has length 5 and keeps walking; (0.3, 0.4) has length
    // 0.5 and starts the talk. Without mIsNeedMove the talk starts at any distance.
    if (gap.Length() > 1 && mIsNeedMove) return;
    ShowBubble(&self, HorseStatusType::TALK, 0.8f);
    // Called even when no walk was asked for, because WALK was set above in either case.
    self.FinishWalkToTarget();
    mLoveTimer = 0;
    mLoveState = 1;
    // With self at x 2 and the partner at 5, self faces right and the partner left. Equal x counts
    // as not left.
    const bool selfLeft = self.mPos.x < mFiriend->mPos.x;
    self.mCurDirection = selfLeft ? BattleObjectDirectionType::RIGHT : BattleObjectDirectionType::LEFT;
    mFiriend->mCurDirection = selfLeft ? BattleObjectDirectionType::LEFT : BattleObjectDirectionType::RIGHT;
    if (self.mBattleBaseObjectUnit) self.mBattleBaseObjectUnit->SetCommonTrigger("Love");
}

void LoveExecution::Decide() {
    // Set before the early returns, so the non-mother side and a failed mother both reach End on
    // the next step.
    mLoveState = 3;
    if (!mIsMother) return;
    BattleMantisObjectData& mother = *mBattleMantisObjectData;
    BreedManager& manager = BreedManager::Instance();
    // This random draw feeds only the log line; the outcome rests on CanBreed.
    ENGINE_LOG_INFO("key key key === " + std::to_string(manager.RandomRange(0, 10000)));
    if (!mother.CanBreed()) {
        ShowBubble(&mother, HorseStatusType::LOVE_FAILED, 1);
        ShowBubble(mFiriend, HorseStatusType::LOVE_FAILED, 1);
        return;
    }
    ShowBubble(&mother, HorseStatusType::LOVE_SUCCESS, 1);
    ShowBubble(mFiriend, HorseStatusType::LOVE_SUCCESS, 1);
    // The action is cleared before GotoBreed, so whatever GotoBreed sets on the mother stands.
    // mFiriend and mLoveState are still used after FinishExecution, so that call must leave this
    // object alive.
    mother.mCurMantisActionType = MantisActionType::Nothing;
    FinishExecution();
    // The egg, the nest and the mother's walk must all use this same slot.
    const int slot = manager.GetFreeEggSlotIndex();
    manager.CreateEgg(&mother, mFiriend, slot);
    if (BreedScene* scene = manager.mScene.Get())
        if (BreedNestComponent* nest = scene->GetNest(slot)) nest->mIsNeedShow = false;
    mother.GotoBreed(slot, mFiriend);
    // Replaces the 3 set at the top; otherwise End would clear the mother's action again and
    // finish a second time.
    mLoveState = 4;
}

void LoveExecution::End() {
    mLoveState = 4;
    mBattleMantisObjectData->mCurMantisActionType = MantisActionType::Nothing;
    FinishExecution();
}
