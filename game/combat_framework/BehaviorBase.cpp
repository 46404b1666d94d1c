#include "combat_framework/BehaviorBase.h"

#include "combat_framework/BehaviorExecutionEntity.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"

namespace Vorn::Combat {

BehaviorExecutionEntity* BehaviorBase::CreateExecution(const ExecData& execData) const {
    ExecutionIncomingData incoming{this, execData};
    Entity* created =
        Entity::CreateWithParent(Attribute().ExcutionType, execData.mBehaviorExcutorUnit, incoming);
    auto* execution = dynamic_cast<BehaviorExecutionEntity*>(created);
    if (!execution) {
        if (created) Entity::Destroy(created);
        Log::Error("行为执行器类型错误：" + Attribute().ExcutionType);
        return nullptr;
    }
    execution->mExecutor = execData.mBehaviorExcutorUnit;
    return execution;
}

}  // namespace Vorn::Combat
