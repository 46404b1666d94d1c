#pragma once
#include <string>
#include <vector>

#include "combat_framework/EntityHandle.h"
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
// Contacts found while the battle is paused (the pass right after the pause still sees the last
// frame's moves) are held and reported, in order, once it runs again: nothing hits while paused.
class CollisionListener : public CustomBehaviour, public engine::IContactHandler {
  public:
    MulticastCallback<UnitEntity*, engine::Vector3> OnCollisionUnitEnter;
    MulticastCallback<UnitEntity*> OnCollisionUnitExit;
    MulticastCallback<const std::string&, engine::Vector3> OnCollisionWall;

    void Update() override;

  protected:
    void OnCollisionUnitEnterInvoke(UnitEntity* unit, engine::Vector3 point);
    void OnCollisionUnitExitInvoke(UnitEntity* unit);
    void OnCollisionWallInvoke(const std::string& tag, engine::Vector3 point);

    // A unit or wall entered at the point.
    void ReportEnter(engine::ContactShape& other, engine::Vector3 point);
    // Only a unit leaving is reported.
    void ReportExit(engine::ContactShape& other);
    engine::Vector3 OwnPosition() const;

  private:
    struct Report {
        bool isEnter = true;
        bool isUnit = false;
        EntityHandle<UnitEntity> unit;
        std::string tag;
        engine::Vector3 point;
    };
    // Holds the report while the battle is paused, else passes it on.
    void Pass(Report report);
    void Deliver(const Report& report);

    std::vector<Report> mHeldReports;
};

}  // namespace Vorn::Combat
