/*
 * Flies a bullet that steers: each frame it turns a limited amount toward the target point, moves
 * one step along the new heading and adds that step to mMoveLength. It arrives when the target is
 * nearer than one step, or once the flight is longer than mMaxDestance, so a bullet that keeps
 * circling its target still ends.
 */
#include "combat_framework/BulletInertialTracking.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {

const engine::FieldTable& BulletInertialTracking::Fields() {
    static const engine::FieldTable fields = engine::FieldTable::Extend(
        BulletBase::Fields(), {engine::Field("mAngelSpeed", &BulletInertialTracking::mAngelSpeed),
                               engine::Field("mMaxDestance", &BulletInertialTracking::mMaxDestance)});
    return fields;
}

float BulletInertialTracking::TurnedHeading(engine::Vector3 toTarget) const {
    const float desired = MathHelper::FixAngle(MathHelper::GetRotationByDirection(toTarget) + 180);
    const float current = MathHelper::FixAngle(MathHelper::GetRotation(*GetGameObject()));
    float diff = MathHelper::FixAngle(desired - current);
    // A difference of 270 becomes -90, so the bullet turns the shorter way round.
    if (diff > 180) diff -= 360;
    const float turn = mAngelSpeed * engine::Time::deltaTime * TimeScale();
    // At 100 degrees per second and a 0.02 s frame the turn is at most 2 degrees; a smaller
    // difference lands exactly on the wanted heading instead of swinging past it.
    if (std::abs(diff) <= turn) return desired;
    return current + (diff > 0 ? turn : -turn);
}

void BulletInertialTracking::UpdateBullet() {
    const engine::Vector3 d = FlatToTarget();
    const float heading = TurnedHeading(d);
    MathHelper::SetRotation(*GetGameObject(), heading);
    const engine::Vector3 direction = MathHelper::GetDirectionByRotation(heading);
    const float step = StepLength();
    if (d.Length() < step) {
        SetPosition(mTargetPosition);
        Arrived();
        return;
    }
    MoveAlong(direction, step);
    mMoveLength += step;
    if (mMoveLength > mMaxDestance) Arrived();
}

}  // namespace Vorn::Combat
