/*
 * Ends an action by raising its finished flag before the callback runs, so the callback already
 * sees it finished, and looks up start parameters without inserting absent keys.
 */
#include "battle/units/BattleExecution.h"

#include "framework/Log.h"

void BattleExecution::StartExecution() {
    Log::Debug("StartExecution StartExecution StartExecution StartExecution");
}

void BattleExecution::FinishExecution() {
    mIsFinish = true;
    if (mFinishExecutionCallback) mFinishExecutionCallback();
}

const std::any* BattleExecution::GetParameter(const std::string& key) const {
    const auto it = parameters.find(key);
    return it == parameters.end() ? nullptr : &it->second;
}
