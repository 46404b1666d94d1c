#pragma once
#include "combat_framework/CollisionListener.h"

namespace Vorn::Combat {

// Reports the 2D contacts of its object, with closest points taken in the x–y plane.
class CollisionListener2D : public CollisionListener {
  public:
    void OnTriggerEnter2D(engine::ContactShape& other) override;
    void OnTriggerExit2D(engine::ContactShape& other) override;
    void OnCollisionEnter2D(engine::ContactShape& other) override;
};

}  // namespace Vorn::Combat
