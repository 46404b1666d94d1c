#pragma once
#include "combat_framework/Component.h"
#include "combat_framework/UnitViewBase.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Vorn::Combat {

class UnitEntity;

// A unit's link to its view in the scene. Its init data is the view; a view that has left the
// scene answers nothing.
class UnitViewComponent : public Component {
  public:
    engine::Handle<UnitViewBase> mUnitView;

    void Setup(std::any initData) override;
    UnitEntity* mOwnerUnit() const;

    engine::Vector3 GetPosition() const;
    void SetPosition(engine::Vector3 position);
    float GetRaduis() const;
    // The facing of the view's object in degrees.
    float GetRotation() const;
    // Nothing while the owner's animation is locked.
    virtual void SetRotation(float eulerAngel);
    engine::NavMeshAgent* GetNavMeshAgent() const;
    engine::Rigidbody* GetRigidbody() const;
    void OnDead();
    void OnDelete();
    // Removes the view from the scene with its unit.
    void OnDestroy() override;
};

}  // namespace Vorn::Combat
