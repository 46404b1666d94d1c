#pragma once
#include <optional>

#include "combat_framework/Entity.h"
#include "engine/core/Task.h"

namespace Vorn::Combat {

class UnitEntity;

// Something a unit does over time. Begun, it runs its work from its next framework step and ends
// by destroying itself; the awaitable result is false unless the work reported success first.
class ExecutionEntity : public Entity {
  public:
    UnitEntity* mExecutor = nullptr;
    std::optional<engine::Completion<bool>> mCompletionTask;
    bool mIsEnded = true;
    bool mIsInited = false;

    virtual engine::Task<bool> BeginExecute();
    virtual void Executing() {}
    void EndExecute();
    void OnDestroy() override;

  protected:
    // Completes the begin result (once) and drops the source.
    void CompleteWith(bool result);
};

}  // namespace Vorn::Combat
