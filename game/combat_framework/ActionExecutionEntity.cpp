#include "combat_framework/ActionExecutionEntity.h"

#include "combat_framework/ExecutionIncomingData.h"

namespace Vorn::Combat {

const ExecutionIncomingData* ActionExecutionEntity::mData() const {
    return std::any_cast<ExecutionIncomingData>(&InitData);
}

const ExecData* ActionExecutionEntity::mExecData() const {
    const ExecutionIncomingData* data = mData();
    return data ? &data->mExecData : nullptr;
}

}  // namespace Vorn::Combat
