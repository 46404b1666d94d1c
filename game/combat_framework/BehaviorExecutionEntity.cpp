/*
 * Creates behaviour executions and gives typed access to the data they were made from. That data
 * sits in InitData, and the accessors unpack it in steps, each passing on null when the step
 * before found nothing.
 */
#include "combat_framework/BehaviorExecutionEntity.h"

#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"
#include "skill_assets/combat/BehaviorBase.h"

namespace Vorn::Combat {

BehaviorExecutionEntity* BehaviorExecutionEntity::Create(const BehaviorBase& behavior,
                                                         const ExecData& execData) {
    ExecutionIncomingData incoming{&behavior, execData};
    Entity* created =
        Entity::CreateWithParent(behavior.Attribute().ExcutionType, execData.mBehaviorExcutorUnit, incoming);
    auto* execution = dynamic_cast<BehaviorExecutionEntity*>(created);
    // Covers both a failed creation and an entity of another class; callers must expect null.
    if (!execution) {
        if (created) Entity::Destroy(created);
        Log::Error("行为执行器类型错误：" + behavior.Attribute().ExcutionType);
        return nullptr;
    }
    execution->mExecutor = execData.mBehaviorExcutorUnit;
    return execution;
}

const ExecutionIncomingData* BehaviorExecutionEntity::mExecutionIncomingData() const {
    // The pointer form of any_cast gives null instead of throwing on another type. The result
    // points into this entity, so it must not be kept beyond the entity's life.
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
