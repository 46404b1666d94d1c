#pragma once
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// The text of a small unlock notice: "通过" + the chapter that opens the feature + "解锁".
class UnlockNotice {
  public:
    // Writes the notice of the unlock key into the text; without its chapter the text stays.
    static void Show(const engine::Handle<engine::Text>& text, const std::string& unlockKey);
};
