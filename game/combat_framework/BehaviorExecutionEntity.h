#pragma once
#include "combat_framework/ExecutionEntity.h"

namespace Vorn::Combat {

class BehaviorBase;
class ExecData;
struct ExecutionIncomingData;

// Runs one behaviour of a unit, as a child of that unit.
class BehaviorExecutionEntity : public ExecutionEntity {
  public:
    // An execution of the behaviour's attribute class under its record's executor unit; none
    // (logged) when that class is not registered.
    static BehaviorExecutionEntity* Create(const BehaviorBase& behavior, const ExecData& execData);

    const ExecutionIncomingData* mExecutionIncomingData() const;
    const BehaviorBase* mBehaviorBase() const;
    const ExecData* mExecData() const;
};

}  // namespace Vorn::Combat
