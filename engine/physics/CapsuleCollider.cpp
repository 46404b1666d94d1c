/*
 * Answers closest-point queries by treating the collider as a sphere at the object's world
 * position, with its radius scaled by PlaneScale.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

contact_geometry::Sphere CapsuleCollider::WorldSphere() const {
    return {GetGameObject()->GetWorldPosition(), radius * PlaneScale()};
}

contact_geometry::Disc CapsuleCollider::WorldDisc() const {
    const contact_geometry::Sphere s = WorldSphere();
    // Dropping z from the same sphere keeps the 2D and 3D centre and radius in step.
    return {{s.centre.x, s.centre.y}, s.radius};
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 position) const {
    return contact_geometry::ClosestPoint(WorldSphere(), position);
}

Vector2 CapsuleCollider::ClosestPoint2D(Vector2 position) const {
    return contact_geometry::ClosestPoint(WorldDisc(), position);
}

}  // namespace engine
