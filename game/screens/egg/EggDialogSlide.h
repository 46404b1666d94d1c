#pragma once
#include <functional>

#include "engine/anim/Tween.h"

namespace engine {
class GameObject;
}

// The slide of the egg screens' panel: in from 2000 units below, out to there before the dialog
// goes. A running slide is killed first, so a second slide starts from where the panel is.
class EggDialogSlide {
  public:
    static constexpr float kDistance = 2000;
    static constexpr float kInTime = 0.25f;
    static constexpr float kOutTime = 0.2f;

    static void In(engine::SequencePtr& sequence, engine::GameObject* panel);
    // done runs once the panel is down (not when the slide is killed).
    static void Out(engine::SequencePtr& sequence, engine::GameObject* panel, std::function<void()> done);
    static void Kill(engine::SequencePtr& sequence);
};
