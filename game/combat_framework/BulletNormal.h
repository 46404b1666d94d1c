#pragma once
#include "combat_framework/BulletBase.h"

namespace Vorn::Combat {

// Flies at its target unit and hits by arriving; it hears no collision listener. A target unit
// that is disposed or has lost its view counts as none from then on: the bullet finishes at the
// last point it aimed at.
class BulletNormal : public BulletBase {
  public:
    void UpdateBullet() override;

  private:
    // The target unit while it still stands in the scene; drops it otherwise.
    UnitEntity* LiveTarget();
};

}  // namespace Vorn::Combat
