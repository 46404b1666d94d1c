#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

// A component that the animation phase steps (animators, skeletons) instead of Update.
class AnimatedComponent : public Component {
  public:
    // Animators run before skeletons so that a state change shows in the same frame.
    enum class Order { Controller = 0, Pose = 1 };
    void Awake() override;
    virtual void StepAnimation(float dt) = 0;
    virtual Order StepOrder() const { return Order::Pose; }
};

// The frame loop's animation phase: tweens first, then animators, then skeletons, each on scaled
// frame time (tweens may ask for unscaled time).
class AnimationRunner {
  public:
    static AnimationRunner& Instance();
    // Adds the runner to the current world's animation phase (once per world).
    void EnsureHooked();
    void Register(AnimatedComponent* component);
    void Step();
    void Clear();

  private:
    void StepOrder(AnimatedComponent::Order order, float dt);
    std::vector<Handle<AnimatedComponent>> mComponents;
    const void* mHookedWorld = nullptr;
};

}  // namespace engine
