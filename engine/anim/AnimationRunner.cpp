/*
 * Drives tweens and animated components from the world's animation phase. A component registers
 * itself in Awake, which also hooks the runner to the current world. Each step then advances
 * tweens, drops dead handles and makes one pass per order value.
 */
#include "engine/anim/AnimationRunner.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void AnimatedComponent::Awake() {
    AnimationRunner::Instance().Register(this);
}

AnimationRunner& AnimationRunner::Instance() {
    static AnimationRunner* runner = [] {
        auto* r = new AnimationRunner();
        RegisterReset([r] { r->Clear(); });
        return r;
    }();
    return *runner;
}

void AnimationRunner::EnsureHooked() {
    World& world = World::Instance();
    // Without this check each registration would add another hook, and a frame would be stepped
    // several times.
    if (mHookedWorld == &world) return;
    mHookedWorld = &world;
    world.AddPhaseHook(World::Phase::Animation, [this] { Step(); });
}

void AnimationRunner::Register(AnimatedComponent* component) {
    EnsureHooked();
    mComponents.emplace_back(component);
}

void AnimationRunner::Step() {
    TweenManager::Instance().Step(Time::deltaTime, Time::unscaledDeltaTime);
    std::erase_if(mComponents, [](const Handle<AnimatedComponent>& h) { return !h; });
    StepOrder(AnimatedComponent::Order::Controller, Time::deltaTime);
    StepOrder(AnimatedComponent::Order::Pose, Time::deltaTime);
}

void AnimationRunner::StepOrder(AnimatedComponent::Order order, float dt) {
    // Indexing with a fresh size check allows a component to register others while being stepped,
    // which may move the vector's storage.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        AnimatedComponent* c = mComponents[i].Get();
        if (c && c->IsActiveAndEnabled() && c->StepOrder() == order) c->StepAnimation(dt);
    }
}

void AnimationRunner::Clear() {
    mComponents.clear();
    // Forgetting the world lets the next registration hook the runner again.
    mHookedWorld = nullptr;
    TweenManager::Instance().Clear();
}

}  // namespace engine
