/*
 * Runs the life cycle of an execution: beginning creates the awaitable result and schedules the
 * work, ending destroys the entity, and the teardown settles a result that is still open.
 */
#include "combat_framework/ExecutionEntity.h"

#include <utility>

#include "framework/Log.h"

namespace Vorn::Combat {

engine::Task<bool> ExecutionEntity::BeginExecute() {
    mIsInited = true;
    mCompletionTask.emplace();
    engine::Task<bool> result = mCompletionTask->GetTask();
    StartScheduler(
        [this] {
            // EndExecute may come before this scheduled call; it clears the flag, and the work
            // then never starts.
            if (!mIsInited) return;
            mIsEnded = false;
            Executing();
        },
        0, 0);
    return result;
}

void ExecutionEntity::EndExecute() {
    if (!mIsInited) return;
    mIsEnded = true;
    // Cleared before Destroy, so a nested EndExecute during teardown returns at the guard.
    mIsInited = false;
    Entity::Destroy(this);
}

void ExecutionEntity::OnDestroy() {
    if (IsDisposed) {
        Log::Warning("重复销毁执行器");
        return;
    }
    mIsEnded = true;
    // Has no effect if a result was already reported, because CompleteWith has then emptied the
    // source.
    CompleteWith(false);
}

// Taken out first: the awaiting code resumes inside SetResult and may begin this execution again.
void ExecutionEntity::CompleteWith(bool result) {
    if (!mCompletionTask) return;
    engine::Completion<bool> source = std::move(*mCompletionTask);
    mCompletionTask.reset();
    source.SetResult(result);
}

}  // namespace Vorn::Combat
