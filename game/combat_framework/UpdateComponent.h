#pragma once
#include "combat_framework/Component.h"

namespace Vorn::Combat {

// First component of every created entity: runs the entity's own Update (its timers) from the
// master's walk. Its own flag stops the entity's timers without disabling anything else.
class UpdateComponent : public Component {
  public:
    bool GetEnable() const override { return mUpdateEnable; }
    void SetEnable(bool value) override { mUpdateEnable = value; }
    void Update(float dt) override;

  private:
    bool mUpdateEnable = true;
};

}  // namespace Vorn::Combat
