/*
 * Holds the running tweens and steps them once a frame. Callbacks run in the middle of its loops
 * and may add or kill tweens, so the loops go by index and hold their own TweenPtr. Killed tweens,
 * and those taken over by a sequence, stay in the list until the end of the next Step, so the
 * other methods have to skip them.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/anim/AnimationRunner.h"
#include "engine/core/Resettable.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed. The reset hook empties it instead.
    static TweenManager* manager = [] {
        auto* m = new TweenManager();
        RegisterReset([m] { m->Clear(); });
        return m;
    }();
    return *manager;
}

void TweenManager::Add(TweenPtr tween) {
    AnimationRunner::Instance().EnsureHooked();
    mTweens.push_back(std::move(tween));
}

void TweenManager::Step(float scaledDt, float unscaledDt) {
    // The count is fixed up front, so tweens added by callbacks wait for the next step.
    const size_t n = mTweens.size();
    for (size_t i = 0; i < n; ++i) {
        TweenPtr tween = mTweens[i];  // a callback may kill or add tweens
        if (!tween->IsActive() || tween->mInSequence) continue;
        if (tween->TargetGone()) {
            // Die, not Kill(true): the end value must not be written to a destroyed object.
            tween->Die();
            continue;
        }
        tween->Advance(tween->mUnscaled ? unscaledDt : scaledDt);
        if (tween->IsComplete()) tween->Die();
    }
    std::erase_if(mTweens, [](const TweenPtr& t) { return !t->IsActive() || t->mInSequence; });
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    int killed = 0;
    // Nothing is erased here, so it can be called from a callback during Step without shifting the
    // indices there.
    for (size_t i = 0; i < mTweens.size(); ++i) {
        TweenPtr tween = mTweens[i];
        if (!tween->IsActive() || tween->mInSequence || !tween->IsBoundTo(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    for (size_t i = 0; i < mTweens.size(); ++i) {
        TweenPtr tween = mTweens[i];
        if (!tween->mInSequence) tween->Kill(complete);
    }
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(
        mTweens.begin(), mTweens.end(), [](const TweenPtr& t) { return t->IsActive() && !t->mInSequence; }));
}

}  // namespace engine
