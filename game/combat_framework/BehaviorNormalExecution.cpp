/*
 * Runs a normal behaviour's action list and ends itself when the run is over. Executing chooses
 * the child execution, AwaitCurrent waits for it, and OnDestroy ends one that is still going;
 * mCurExecutionEntity tells them whether there is one.
 */
#include "combat_framework/BehaviorNormalExecution.h"

#include "combat_framework/ActionExecutionEntity.h"
#include "combat_framework/EventExecution.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"
#include "skill_assets/combat/ActionBase.h"
#include "skill_assets/combat/BehaviorNormal.h"

namespace Vorn::Combat {

const BehaviorNormal* BehaviorNormalExecution::mBehaviorData() const {
    return dynamic_cast<const BehaviorNormal*>(mBehaviorBase());
}

void BehaviorNormalExecution::Executing() {
    const BehaviorNormal* behavior = mBehaviorData();
    const ExecData* execData = mExecData();
    if (!behavior || !execData || behavior->mEventData.ActionList.empty()) {
        Log::Warning("执行行为：未设置动作");
        EndExecute();
        return;
    }
    const auto& actions = behavior->mEventData.ActionList;
    if (actions.size() == 1) {
        mCurExecutionEntity = ActionExecutionEntity::Create(*actions.front(), *execData);
    } else {
        mCurExecutionEntity = Entity::CreateWithParent<EventExecution>(
            mExecutor, ExecutionIncomingData{&behavior->mEventData, *execData});
    }
    AwaitCurrent();
}

engine::Task<void> BehaviorNormalExecution::AwaitCurrent() {
    // A child that could not be created skips the wait, so the behaviour ends at once instead of
    // hanging.
    if (mCurExecutionEntity) co_await mCurExecutionEntity->BeginExecute();
    // Cleared before ending, so that an OnDestroy that follows has no finished child to end again.
    mCurExecutionEntity = nullptr;
    EndExecute();
}

void BehaviorNormalExecution::OnDestroy() {
    if (ExecutionEntity* current = mCurExecutionEntity) {
        // Cleared first, so code that runs because the child ends no longer finds it here.
        mCurExecutionEntity = nullptr;
        current->EndExecute();
    }
    BehaviorExecutionEntity::OnDestroy();
}

}  // namespace Vorn::Combat
