#pragma once
#include "combat_framework/ExecutionEntity.h"

namespace Vorn::Combat {

class ExecData;
class SkillDataObject;
struct ExecutionIncomingData;

// Runs one action; an action without work of its own ends in its first step.
class ActionExecutionEntity : public ExecutionEntity {
  public:
    const ExecutionIncomingData* mData() const;
    const ExecData* mExecData() const;

    void Executing() override { EndExecute(); }
    virtual void InputAttack() {}
    virtual void InputSkill(const SkillDataObject* /*skillData*/) {}
};

}  // namespace Vorn::Combat
