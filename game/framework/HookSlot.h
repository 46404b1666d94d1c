#pragma once
#include "engine/core/Resettable.h"

// One function slot per owner that an upper layer fills in (the framework cannot call up into the
// subsystems built on it); the test harness's reset empties it again.
template <typename Owner, typename Function>
class HookSlot {
  public:
    static Function& Get() {
        static Function* slot = [] {
            auto* f = new Function();
            engine::RegisterReset([f] { *f = nullptr; });
            return f;
        }();
        return *slot;
    }
};
