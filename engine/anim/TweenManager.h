#pragma once
#include <cstddef>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

// Every running top-level tween. The animation runner steps them once a frame; tweens created
// while they are being stepped start with the next frame.
class TweenManager {
  public:
    static TweenManager& Instance();
    void Add(TweenPtr tween);
    void Step(float scaledDt, float unscaledDt);
    // Kills the tweens bound to the target; returns how many.
    int KillTweensOf(const Object* target, bool complete);
    void KillAll(bool complete);
    // Tweens still alive, sequences counted once (their tweens are theirs).
    size_t ActiveCount() const;
    void Clear() { mTweens.clear(); }

  private:
    std::vector<TweenPtr> mTweens;
};

}  // namespace engine
