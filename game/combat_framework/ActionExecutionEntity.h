#pragma once
#include "combat_framework/ExecutionEntity.h"

namespace Vorn::Combat {

class ActionBase;
class ExecData;
class SkillDataObject;
struct ExecutionIncomingData;

// Runs one action; an action without work of its own ends in its first step.
class ActionExecutionEntity : public ExecutionEntity {
  public:
    // An execution of the action's attribute class under the master entity, performed by the unit
    // the action's finder names; none (logged) when that class is not registered.
    static ActionExecutionEntity* Create(const ActionBase& action, const ExecData& execData);

    const ExecutionIncomingData* mData() const;
    const ExecData* mExecData() const;

    void Executing() override { EndExecute(); }
    virtual void InputAttack() {}
    virtual void InputSkill(const SkillDataObject* /*skillData*/) {}
};

}  // namespace Vorn::Combat
