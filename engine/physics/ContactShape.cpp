/*
 * Ties a shape's life to the contact system: waking installs the pass and takes a serial, while
 * enabling and disabling add it to and remove it from the live set.
 */
#include "engine/physics/ContactShape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/ContactSystem.h"

namespace engine {

void ContactShape::Awake() {
    ContactSystem::EnsureInstalled();
    mSerial = ContactSystem::NextSerial();
}

Vector3 ContactShape::ClosestPoint(Vector3 position) const {
    const Vector2 p = ClosestPoint2D({position.x, position.y});
    return {p.x, p.y, GetGameObject()->GetWorldPosition().z};
}

float ContactShape::PlaneScale() const {
    const Vector3 s = GetGameObject()->GetWorldScale();
    // Absolute values keep a mirrored object's radius positive: a scale of (-2, 1) gives 2.
    return std::max(std::abs(s.x), std::abs(s.y));
}

void ContactShape::OnEnable() {
    ContactSystem::Shapes().Add(this);
}

void ContactShape::OnDisable() {
    ContactSystem::Shapes().Remove(this);
}

}  // namespace engine
