/*
 * Hands 2D contacts to the shared listener, which tells units from walls.
 */
#include "combat_framework/CollisionListener2D.h"

#include "engine/physics/ContactShape.h"

namespace Vorn::Combat {

void CollisionListener2D::OnTriggerEnter2D(engine::ContactShape& other) {
    const engine::Vector3 own = OwnPosition();
    // A trigger is reported at the other shape's nearest point, a collision at this object's own
    // position.
    const engine::Vector2 point = other.ClosestPoint2D({own.x, own.y});
    ReportEnter(other, {point.x, point.y, 0});
}

void CollisionListener2D::OnTriggerExit2D(engine::ContactShape& other) {
    ReportExit(other);
}

void CollisionListener2D::OnCollisionEnter2D(engine::ContactShape& other) {
    ReportEnter(other, OwnPosition());
}

}  // namespace Vorn::Combat
