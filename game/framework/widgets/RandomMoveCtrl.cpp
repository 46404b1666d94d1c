/*
 * Moves an object by a chain of tweens. StartMove places it outside the area and starts the first
 * leg; each finished leg starts the next from its completion callback. StopMove breaks the chain
 * and sends the object out with a last tween. mIsMoving decides whether the chain goes on, and
 * mSeq holds the latest tween so that it can be killed.
 */
#include "framework/widgets/RandomMoveCtrl.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "framework/RandomHelper.h"

using engine::Vector3;

namespace {

// Does not check the marker, so callers must have seen HasArea return true.
Vector3 LocalOf(const engine::Handle<engine::GameObject>& marker) {
    return marker->GetTransform().localPosition;
}

}  // namespace

const engine::FieldTable& RandomMoveCtrl::Fields() {
    static const engine::FieldTable table{engine::Field("mLeftPoint", &RandomMoveCtrl::mLeftPoint),
                                          engine::Field("mRightPoint", &RandomMoveCtrl::mRightPoint),
                                          engine::Field("mUpPoint", &RandomMoveCtrl::mUpPoint),
                                          engine::Field("mDownPoint", &RandomMoveCtrl::mDownPoint),
                                          engine::Field("mSpeed", &RandomMoveCtrl::mSpeed)};
    return table;
}

Vector3 RandomMoveCtrl::OutsidePoint() const {
    const Vector3 left = LocalOf(mLeftPoint), right = LocalOf(mRightPoint);
    const Vector3 up = LocalOf(mUpPoint), down = LocalOf(mDownPoint);
    switch (RandomHelper::RandomRange(0, 4)) {
        case 0:
            // Sides lie 200 units out, top and bottom 300; the other coordinate is random between
            // the opposite markers.
            return {left.x - 200, RandomHelper::RandomRange(down.y, up.y), left.z};
        case 1:
            return {right.x + 200, RandomHelper::RandomRange(down.y, up.y), right.z};
        case 2:
            return {RandomHelper::RandomRange(left.x, right.x), up.y + 300, up.z};
        default:
            return {RandomHelper::RandomRange(left.x, right.x), down.y - 300, down.z};
    }
}

float RandomMoveCtrl::SecondsTo(Vector3 target) const {
    const Vector3 from = GetGameObject()->GetTransform().localPosition;
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    // Duration follows distance to keep the speed even: 120 units at speed 40 take 3 seconds. A
    // speed that is not positive gives 0 instead of a division by zero.
    return mSpeed > 0 ? distance / mSpeed : 0;
}

void RandomMoveCtrl::StartMove() {
    if (mIsMoving || !HasArea()) return;
    GetGameObject()->GetTransform().localPosition = OutsidePoint();
    // Must be set before NextLeg, which returns at once otherwise.
    mIsMoving = true;
    NextLeg();
}

void RandomMoveCtrl::NextLeg() {
    if (!mIsMoving || !HasArea()) return;
    const Vector3 target{RandomHelper::RandomRange(LocalOf(mLeftPoint).x, LocalOf(mRightPoint).x),
                         RandomHelper::RandomRange(LocalOf(mDownPoint).y, LocalOf(mUpPoint).y), 0};
    // The callback holds a handle instead of this, so a tween finishing after the component is
    // gone does nothing.
    engine::Handle<RandomMoveCtrl> self(this);
    mSeq = engine::Tweens::LocalMove(GetGameObject(), target, SecondsTo(target))
               ->SetEase(engine::Ease::Linear)
               ->OnComplete([self] {
                   if (self) self->NextLeg();
               });
}

void RandomMoveCtrl::StopMove() {
    if (!mIsMoving) return;
    mIsMoving = false;
    // The running leg has to end before the exit tween, or both would move the object.
    if (mSeq) mSeq->Kill();
    if (!HasArea()) return;
    const Vector3 exit = OutsidePoint();
    // No completion callback here, so the object stays at the exit point until StartMove places it
    // anew.
    mSeq = engine::Tweens::LocalMove(GetGameObject(), exit, SecondsTo(exit));
}

void RandomMoveCtrl::OnDestroy() {
    if (mSeq) mSeq->Kill();
}
