/*
 * Runs a wait action: Executing looks up the time and starts a coroutine that ends the execution
 * once the wait is over.
 */
#include "combat_framework/ActionExecution_WaitTime.h"

#include "combat_framework/ExecutionIncomingData.h"
#include "skill_assets/combat/Action_WaitTime.h"

namespace Vorn::Combat {

const Action_WaitTime* ActionExecution_WaitTime::mActionData() const {
    const ExecutionIncomingData* data = mData();
    // Null when the start data is missing or belongs to another kind of action; Executing then
    // waits for 0.
    return data ? dynamic_cast<const Action_WaitTime*>(data->mIncomingData) : nullptr;
}

void ActionExecution_WaitTime::Executing() {
    const Action_WaitTime* action = mActionData();
    // The task is not awaited, so Executing does not itself wait for the end.
    WaitThenEnd(action ? action->mWaitTime : 0);
}

engine::Task<void> ActionExecution_WaitTime::WaitThenEnd(float time) {
    co_await WaitAsync(time);
    EndExecute();
}

}  // namespace Vorn::Combat
