/*
 * Steps level toward the target point; a step longer than what remains snaps onto it, height
 * included, and arrives.
 */
#include "combat_framework/BulletCollider.h"

namespace Vorn::Combat {

void BulletCollider::UpdateBullet() {
    const float step = StepLength();
    const engine::Vector3 d = FlatToTarget();
    if (step > d.Length()) {
        SetPosition(mTargetPosition);
        Arrived();
        return;
    }
    MoveAlong(d, step);
}

}  // namespace Vorn::Combat
