#pragma once
#include "combat_framework/BulletBase.h"

namespace Vorn::Combat {

// Flies straight to its target point and hits what its collision listeners report on the way.
class BulletCollider : public BulletBase {
  public:
    void UpdateBullet() override;

  protected:
    bool ListensForCollisions() const override { return true; }
};

}  // namespace Vorn::Combat
