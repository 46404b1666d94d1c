/*
 * Relays the contacts of an area: InitCollider stores the affected sides and subscribes to the
 * child collision listeners, and the handlers filter unit reports by side before invoking the
 * area's own callbacks. InitCollider is meant to run once per object, since each call subscribes
 * again.
 */
#include "combat_framework/ColliderBase.h"

#include <vector>

#include "combat_framework/CollisionListener.h"
#include "combat_framework/UnitEntity.h"
#include "engine/core/GameObject.h"

namespace Vorn::Combat {

void ColliderBase::InitCollider(GroupType affectGroups) {
    mAffectGroupType = affectGroups;
    std::vector<CollisionListener*> listeners;
    GetGameObject()->GetComponentsInChildren(listeners);
    for (CollisionListener* listener : listeners) {
        // The subscriptions go through the virtual handlers, so a derived area can change the
        // response by overriding them.
        listener->OnCollisionUnitExit.Subscribe([this](UnitEntity* unit) { CollisionUnitExit(unit); });
        listener->OnCollisionUnitEnter.Subscribe(
            [this](UnitEntity* unit, engine::Vector3 point) { CollisionUnitEnter(unit, point); });
        listener->OnCollisionWall.Subscribe(
            [this](const std::string& tag, engine::Vector3 point) { CollisionWall(tag, point); });
    }
}

bool ColliderBase::Affects(const UnitEntity* unit) const {
    // A listener can report a null unit, for a view that has none; it is dropped here and
    // subscribers do not see it.
    return unit && Contains(mAffectGroupType, unit->mGroupType);
}

void ColliderBase::CollisionUnitEnter(UnitEntity* unit, engine::Vector3 point) {
    if (Affects(unit)) OnCollisionUnitEnter.Invoke(unit, point);
}

void ColliderBase::CollisionUnitExit(UnitEntity* unit) {
    if (Affects(unit)) OnCollisionUnitExit.Invoke(unit);
}

void ColliderBase::CollisionWall(const std::string& tag, engine::Vector3 /*point*/) {
    OnCollisionWallEnter.Invoke(tag, GetGameObject()->GetWorldPosition());
}

}  // namespace Vorn::Combat
