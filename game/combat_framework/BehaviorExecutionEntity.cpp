#include "combat_framework/BehaviorExecutionEntity.h"

#include "combat_framework/BehaviorBase.h"
#include "combat_framework/ExecutionIncomingData.h"

namespace Vorn::Combat {

const ExecutionIncomingData* BehaviorExecutionEntity::mExecutionIncomingData() const {
    return std::any_cast<ExecutionIncomingData>(&InitData);
}

const BehaviorBase* BehaviorExecutionEntity::mBehaviorBase() const {
    const ExecutionIncomingData* data = mExecutionIncomingData();
    return data ? dynamic_cast<const BehaviorBase*>(data->mIncomingData) : nullptr;
}

const ExecData* BehaviorExecutionEntity::mExecData() const {
    const ExecutionIncomingData* data = mExecutionIncomingData();
    return data ? &data->mExecData : nullptr;
}

}  // namespace Vorn::Combat
