#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// What the task lists of the daily features share: progress texts, bar widths and the jump to a
// task's place.
class DailyLook {
  public:
    // "{0}/{1}".
    static std::string Progress(int64_t done, int64_t target);
    // The bar's width: full × done ÷ target, kept within 0 and full; a target of 0 gives 0.
    static void SetBar(const engine::Handle<engine::GameObject>& bar, float full, float done, float target);
    // Takes the player to where the task is done; then runs only when the jump was made.
    static void JumpThen(const std::string& taskID, std::function<void()> then);
};
