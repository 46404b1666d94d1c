#pragma once
#include "combat_framework/BehaviorExecutionEntity.h"
#include "engine/core/Task.h"

namespace Vorn::Combat {

class BehaviorNormal;

// Runs a normal behaviour's script: one action directly, several through an event execution.
class BehaviorNormalExecution : public BehaviorExecutionEntity {
  public:
    ExecutionEntity* mCurExecutionEntity = nullptr;

    const BehaviorNormal* mBehaviorData() const;
    void Executing() override;
    void OnDestroy() override;

  private:
    engine::Task<void> AwaitCurrent();
};

}  // namespace Vorn::Combat
