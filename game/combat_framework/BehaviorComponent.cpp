/*
 * Stops a unit's current behaviour and counts its locks.
 */
#include "combat_framework/BehaviorComponent.h"

#include "combat_framework/ExecutionEntity.h"

namespace Vorn::Combat {

bool BehaviorComponent::mIsCurBehaviorValid() const {
    return mCurBehavior && !mCurBehavior->IsDisposed;
}

void BehaviorComponent::AddBehaviorLock(bool isStopCurAction) {
    if (isStopCurAction) StopBehavior();
    // Locks add up: two adds need two removals before the unit is free.
    ++mBehaviorLockCount;
}

void BehaviorComponent::StopBehavior() {
    if (mIsCurBehaviorValid()) mCurBehavior->EndExecute();
}

}  // namespace Vorn::Combat
