#pragma once
#include "combat_framework/ActionExecutionEntity.h"
#include "combat_framework/MulticastCallback.h"

namespace Vorn::Combat {

// Base of movement actions: one move per unit at a time, stepped by the fixed-rate step.
class ActionMotionExecutionEntity : public ActionExecutionEntity {
  public:
    engine::Task<bool> BeginExecute() override;
    void OnDestroy() override;
    virtual void FixedUpdate(float /*dt*/) {}

  protected:
    ActionMotionExecutionEntity() = default;

  private:
    MulticastCallback<float>::Token mFixedToken = 0;
};

}  // namespace Vorn::Combat
