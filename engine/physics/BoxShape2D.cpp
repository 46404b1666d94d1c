/*
 * Places the object's rectangle in world space and finds the point closest to a position.
 */
#include "engine/physics/BoxShape2D.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

contact_geometry::Box BoxShape2D::WorldBox() const {
    const GameObject& o = *GetGameObject();
    const Vector3 p = o.GetWorldPosition();
    const Vector3 s = o.GetWorldScale();
    // Half extents: size 2 at scale -3 gives 3, since abs keeps a negative scale from turning the
    // extent negative.
    return contact_geometry::MakeBox(
        {p.x, p.y}, {size.x * std::abs(s.x) * 0.5f, size.y * std::abs(s.y) * 0.5f}, o.GetWorldRotation());
}

Vector2 BoxShape2D::ClosestPoint2D(Vector2 position) const {
    return contact_geometry::ClosestPoint(WorldBox(), position);
}

}  // namespace engine
