#pragma once
#include <string>

#include "combat_framework/EffectBase.h"
#include "combat_framework/GroupType.h"
#include "combat_framework/MulticastCallback.h"

namespace Vorn::Combat {

// An area that reports the units of the given sides entering and leaving it, and the walls it
// meets, from the collision listeners of its children. The sides are taken as given: no team swap.
class ColliderBase : public EffectBase {
  public:
    MulticastCallback<const std::string&, engine::Vector3> OnCollisionWallEnter;
    MulticastCallback<UnitEntity*> OnCollisionUnitExit;
    MulticastCallback<UnitEntity*, engine::Vector3> OnCollisionUnitEnter;
    GroupType mAffectGroupType = GroupType::None;

    void InitCollider(GroupType affectGroups);
    virtual void CollisionUnitEnter(UnitEntity* unit, engine::Vector3 point);
    virtual void CollisionUnitExit(UnitEntity* unit);
    // Reported at the collider's own position, whatever the side.
    virtual void CollisionWall(const std::string& tag, engine::Vector3 point);

  private:
    bool Affects(const UnitEntity* unit) const;
};

}  // namespace Vorn::Combat
