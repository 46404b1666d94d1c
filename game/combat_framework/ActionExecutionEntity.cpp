/*
 * Creates the entity that runs an action and gives it typed access to its start data. Create packs
 * the action and its context into one value, which mData and mExecData later unpack from InitData.
 */
#include "combat_framework/ActionExecutionEntity.h"

#include "combat_framework/ExecutionIncomingData.h"
#include "framework/Log.h"
#include "skill_assets/combat/ActionBase.h"
#include "skill_assets/combat/UnitFinder.h"

namespace Vorn::Combat {

ActionExecutionEntity* ActionExecutionEntity::Create(const ActionBase& action, const ExecData& execData) {
    ExecutionIncomingData incoming{&action, execData};
    Entity* created = Entity::Create(action.Attribute().ExcutionType, incoming);
    auto* execution = dynamic_cast<ActionExecutionEntity*>(created);
    // An entity of the wrong class must be destroyed here, since the caller gets only null and
    // could not reach it.
    if (!execution) {
        if (created) Entity::Destroy(created);
        Log::Error("动作执行器类型错误：" + action.Attribute().ExcutionType);
        return nullptr;
    }
    execution->mExecutor = execData.GetUnit(action.mExcutorUnit.get());
    return execution;
}

const ExecutionIncomingData* ActionExecutionEntity::mData() const {
    // Null when InitData holds another type. The pointer leads into InitData itself, so it is
    // valid only while that value stays in place.
    return std::any_cast<ExecutionIncomingData>(&InitData);
}

const ExecData* ActionExecutionEntity::mExecData() const {
    const ExecutionIncomingData* data = mData();
    return data ? &data->mExecData : nullptr;
}

}  // namespace Vorn::Combat
