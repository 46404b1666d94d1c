#pragma once
#include "combat_framework/Component.h"

namespace Vorn::Combat {

class ExecutionEntity;

// A unit's behaviour slot and its lock counter: locked while the counter is above 0.
class BehaviorComponent : public Component {
  public:
    int mBehaviorLockCount = 0;

    ExecutionEntity* mCurBehaviorExection() const { return mCurBehavior; }
    bool mIsCurBehaviorValid() const;
    virtual void AddBehaviorLock(bool isStopCurAction);
    virtual void RemoveBehaviorLock() { --mBehaviorLockCount; }
    virtual void StopBehavior();
    bool IsBehaviorLocked() const { return mBehaviorLockCount > 0; }
    void Update(float /*dt*/) override {}

  protected:
    ExecutionEntity* mCurBehavior = nullptr;
};

}  // namespace Vorn::Combat
