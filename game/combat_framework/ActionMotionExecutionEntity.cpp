/*
 * Ties a movement action to its unit and to the fixed step. BeginExecute takes over the unit's
 * motion and subscribes before the base begins the execution; OnDestroy undoes both before the
 * base clean-up. The performing unit must be set before BeginExecute, or no motion is taken over.
 */
#include "combat_framework/ActionMotionExecutionEntity.h"

#include "combat_framework/BattleContext.h"
#include "combat_framework/MotionComponent.h"
#include "combat_framework/UnitEntity.h"

namespace Vorn::Combat {

engine::Task<bool> ActionMotionExecutionEntity::BeginExecute() {
    if (mExecutor && mExecutor->mMotionComponent) {
        // The earlier move is stopped before this one is registered, which keeps one move per
        // unit.
        mExecutor->mMotionComponent->StopMove();
        mExecutor->mMotionComponent->ApplyMove(this);
    }
    if (BattleContext::Instance)
        mFixedToken = BattleContext::Instance->OnFixedUpdate.Subscribe([this](float dt) { FixedUpdate(dt); });
    return ExecutionEntity::BeginExecute();
}

void ActionMotionExecutionEntity::OnDestroy() {
    if (BattleContext::Instance) BattleContext::Instance->OnFixedUpdate.Unsubscribe(mFixedToken);
    if (mExecutor && mExecutor->mMotionComponent) {
        // Another move may have taken over by now; only the current one may be unapplied, or the
        // newer move would be cut off.
        if (mExecutor->mMotionComponent->mCurMoveExecution == this)
            mExecutor->mMotionComponent->UnApplyMove();
        mExecutor->mMotionComponent->SetNavStop(true);
    }
    ExecutionEntity::OnDestroy();
}

}  // namespace Vorn::Combat
