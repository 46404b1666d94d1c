#pragma once
#include "combat_framework/ExecutionEntity.h"

namespace Vorn::Combat {

class BehaviorBase;
class ExecData;
struct ExecutionIncomingData;

// Runs one behaviour of a unit, as a child of that unit.
class BehaviorExecutionEntity : public ExecutionEntity {
  public:
    const ExecutionIncomingData* mExecutionIncomingData() const;
    const BehaviorBase* mBehaviorBase() const;
    const ExecData* mExecData() const;
};

}  // namespace Vorn::Combat
