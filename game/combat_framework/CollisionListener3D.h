#pragma once
#include "combat_framework/CollisionListener.h"

namespace Vorn::Combat {

// Reports the 3D contacts (pairs of capsules) of its object; logs each enter.
class CollisionListener3D : public CollisionListener {
  public:
    void OnTriggerEnter(engine::ContactShape& other) override;
    void OnTriggerExit(engine::ContactShape& other) override;
    void OnCollisionEnter(engine::ContactShape& other) override;
};

}  // namespace Vorn::Combat
