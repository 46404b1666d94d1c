#pragma once
#include <string>

#include "combat_framework/MulticastCallback.h"
#include "engine/core/Math.h"
#include "engine/physics/IContactHandler.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class ContactShape;
}

namespace Vorn::Combat {

class UnitEntity;

// Turns the contacts of its object's shapes into unit and wall reports for bullets and colliders.
// The other object is a unit when it carries a unit view, otherwise a wall named by its tag.
class CollisionListener : public CustomBehaviour, public engine::IContactHandler {
  public:
    MulticastCallback<UnitEntity*, engine::Vector3> OnCollisionUnitEnter;
    MulticastCallback<UnitEntity*> OnCollisionUnitExit;
    MulticastCallback<const std::string&, engine::Vector3> OnCollisionWall;

  protected:
    void OnCollisionUnitEnterInvoke(UnitEntity* unit, engine::Vector3 point);
    void OnCollisionUnitExitInvoke(UnitEntity* unit);
    void OnCollisionWallInvoke(const std::string& tag, engine::Vector3 point);

    // A unit or wall entered at the point.
    void ReportEnter(engine::ContactShape& other, engine::Vector3 point);
    // Only a unit leaving is reported.
    void ReportExit(engine::ContactShape& other);
    engine::Vector3 OwnPosition() const;
};

}  // namespace Vorn::Combat
