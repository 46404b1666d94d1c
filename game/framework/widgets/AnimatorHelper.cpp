/*
 * Starts an animator state and follows it from a routine that waits on the state's normalised
 * time. Play and PlayCoroutine both run PlayProgress with a progress of 1, one with a callback and
 * the other as something to await. Pausing disables the animator itself.
 */
#include "framework/widgets/AnimatorHelper.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/Log.h"

void AnimatorHelper::Play(const std::string& animName, Event finishEvent) {
    StartRoutine(PlayProgress(animName, 1, nullptr, std::move(finishEvent)));
}

engine::Routine AnimatorHelper::PlayProgress(std::string animName, float progress, Event progressEvent,
                                             Event finishEvent) {
    engine::Handle<engine::Animator> animator(GetGameObject()->GetComponent<engine::Animator>());
    if (!animator) {
        Log::Error("当前节点没有Animator");
        co_return;
    }
    AnimName = animName;
    animator->Play(animName);
    // Until the state is entered, the normalised time may still belong to the previous state. Each
    // wait also ends when the animator is gone, so the routine can't hang.
    engine::WaitUntil entered([animator, animName] { return !animator || animator->IsInState(animName); });
    co_await entered;
    engine::WaitUntil reached(
        [animator, progress] { return !animator || animator->NormalizedTime() >= progress; });
    co_await reached;
    if (!animator) co_return;
    // At 1 or more both points coincide, and only finishEvent is called.
    if (progress >= 1) {
        if (finishEvent) finishEvent();
        co_return;
    }
    if (progressEvent) progressEvent();
    engine::WaitUntil ended([animator] { return !animator || animator->NormalizedTime() >= 1; });
    co_await ended;
    if (animator && finishEvent) finishEvent();
}

engine::Routine AnimatorHelper::PlayCoroutine(std::string animName) {
    engine::RoutineHandle playing = StartRoutine(PlayProgress(animName, 1, nullptr, nullptr));
    co_await playing;
}

void AnimatorHelper::Pause() {
    engine::AnimatorOn(GetGameObject()).SetEnabled(false);
}

void AnimatorHelper::GoOnPlay() {
    engine::AnimatorOn(GetGameObject()).SetEnabled(true);
}
