/*
 * Gives each action a generated id and turns action data into a running execution. CreateExecution
 * builds the entity class named by the action's attribute, hands it the action and its context,
 * then assigns the performing unit.
 */
#include "combat_framework/ActionBase.h"

#include "battle/units/SkillAssetReader.h"
#include "combat_framework/ActionExecutionEntity.h"
#include "combat_framework/ExecData.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/UnitFinder.h"
#include "framework/IdGenerater.h"
#include "framework/Log.h"

namespace Vorn::Combat {

ActionBase::ActionBase() : UniqueId(IdGenerater::GenerateId()) {}

// Also creates a finder for the given reason, which CreateExecution later uses to pick the
// performing unit.
ActionBase::ActionBase(ActionExcutionReason reason)
    : ExcutionReason(reason),
      UniqueId(IdGenerater::GenerateId()),
      mExcutorUnit(std::make_shared<UnitFinder>(reason)) {}

void ActionBase::ReadFields(SkillAssetReader& reader) {
    reader.Field("Enable", Enable);
    reader.Field("mWaitEnd", mWaitEnd);
}

ActionExecutionEntity* ActionBase::CreateExecution(const ExecData& execData) const {
    ExecutionIncomingData incoming{this, execData};
    Entity* created = Entity::Create(Attribute().ExcutionType, incoming);
    auto* execution = dynamic_cast<ActionExecutionEntity*>(created);
    // The cast is null both when nothing was created and when the class is of another kind; in the
    // second case the stray entity is destroyed before returning.
    if (!execution) {
        if (created) Entity::Destroy(created);
        Log::Error("动作执行器类型错误：" + Attribute().ExcutionType);
        return nullptr;
    }
    // Set only after Create returns, so code that runs during creation cannot rely on mExecutor.
    execution->mExecutor = execData.GetUnit(mExcutorUnit.get());
    return execution;
}

}  // namespace Vorn::Combat
