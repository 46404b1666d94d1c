#pragma once
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"

namespace Vorn::Combat {

// A unit's body in the scene: its position and size, and the hooks the battle calls.
class UnitViewBase : public CustomBehaviour {
  public:
    virtual void OnGameStart() {}
    virtual void SetPosition(engine::Vector3 position);
    // The scene object's position with z set to 0.
    virtual engine::Vector3 GetPosition() const;
    virtual float GetRaduis() const { return 1; }
    virtual void OnDead() {}
    virtual void OnDelete() {}
};

}  // namespace Vorn::Combat
