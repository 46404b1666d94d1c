#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Plays a state of the animator on the same object and reports how far it got and when it ended.
class AnimatorHelper : public engine::Component {
  public:
    using Event = std::function<void()>;

    void Play(const std::string& animName, Event finishEvent);
    // Waits for the state to start, calls progressEvent when its normalised time reaches progress
    // (below 1) and finishEvent when it reaches 1.
    engine::Routine PlayProgress(std::string animName, float progress, Event progressEvent,
                                 Event finishEvent);
    // Plays the state to its end.
    engine::Routine PlayCoroutine(std::string animName);
    void Pause();
    void GoOnPlay();

    std::string AnimName;
};
