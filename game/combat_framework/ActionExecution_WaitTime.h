#pragma once
#include "combat_framework/ActionExecutionEntity.h"
#include "engine/core/Task.h"

namespace Vorn::Combat {

class Action_WaitTime;

// Ends after the action's time on its own timers; destroyed first, it never ends by the wait.
class ActionExecution_WaitTime : public ActionExecutionEntity {
  public:
    const Action_WaitTime* mActionData() const;
    void Executing() override;

  private:
    engine::Task<void> WaitThenEnd(float time);
};

}  // namespace Vorn::Combat
