#pragma once
#include "engine/core/Resettable.h"

// One static value per tag type (a hook an upper layer fills in, since the framework cannot call up
// into the subsystems built on it, or a flag of the run) that the test harness's reset returns to its
// first, value-initialised state.
template <typename Tag, typename T>
class ResettableSlot {
  public:
    static T& Get() {
        static T* slot = [] {
            auto* value = new T();
            engine::RegisterReset([value] { *value = T(); });
            return value;
        }();
        return *slot;
    }
};
