/*
 * Chases a unit: each frame it checks that the target still stands, moves the target point to it
 * when auto-aim is on, and then either arrives or takes one step.
 */
#include "combat_framework/BulletNormal.h"

#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewComponent.h"

namespace Vorn::Combat {

UnitEntity* BulletNormal::LiveTarget() {
    UnitEntity* unit = mTargetUnit.Get();
    const bool standing =
        Entity::IsVaild(unit) && unit->mUnitViewComponent && unit->mUnitViewComponent->mUnitView;
    // Clearing the handle makes the loss permanent, so Arrived reports no unit either.
    if (!standing) mTargetUnit = {};
    return standing ? unit : nullptr;
}

void BulletNormal::UpdateBullet() {
    UnitEntity* target = LiveTarget();
    if (mBulletConfig.mBulletAutoAim && target) mTargetPosition = target->mUnitViewComponent->GetPosition();
    const float step = StepLength();
    const engine::Vector3 d = FlatToTarget();
    // A unit 2 away with radius 0.5 leaves 1.5 to fly. Inside the radius the rest is negative and
    // the bullet arrives at once.
    const float remaining = target ? d.Length() - target->mUnitViewComponent->GetRaduis() : d.Length();
    if (remaining < step) {
        SetPosition(mTargetPosition);
        Arrived();
        return;
    }
    MoveAlong(d, step);
    if (mBulletConfig.mBulletAutoAim && mIsDirection) UpdateDirection();
}

}  // namespace Vorn::Combat
