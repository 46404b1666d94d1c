/*
 * Hands 3D contacts to the shared listener, placing a trigger at the other shape's nearest point
 * and a collision at this object's own position.
 */
#include "combat_framework/CollisionListener3D.h"

#include "engine/physics/ContactShape.h"
#include "framework/Log.h"

namespace Vorn::Combat {

void CollisionListener3D::OnTriggerEnter(engine::ContactShape& other) {
    Log::Debug("碰撞");
    ReportEnter(other, other.ClosestPoint(OwnPosition()));
}

void CollisionListener3D::OnTriggerExit(engine::ContactShape& other) {
    ReportExit(other);
}

void CollisionListener3D::OnCollisionEnter(engine::ContactShape& other) {
    Log::Debug("碰撞");
    ReportEnter(other, OwnPosition());
}

}  // namespace Vorn::Combat
