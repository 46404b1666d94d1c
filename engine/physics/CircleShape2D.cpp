/*
 * Places the circle in the world at its object's x–y position with a scaled radius, and answers
 * closest-point queries from that same disc.
 */
#include "engine/physics/CircleShape2D.h"

#include "engine/core/GameObject.h"

namespace engine {

contact_geometry::Disc CircleShape2D::WorldDisc() const {
    const Vector3 p = GetGameObject()->GetWorldPosition();
    return {{p.x, p.y}, radius * PlaneScale()};
}

Vector2 CircleShape2D::ClosestPoint2D(Vector2 position) const {
    return contact_geometry::ClosestPoint(WorldDisc(), position);
}

}  // namespace engine
