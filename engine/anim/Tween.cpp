/*
 * Runs the clock of a tween and maps it to loops and progress. Top-level tweens are moved by
 * Advance, which uses up the delay and then calls Seek; children of a sequence are moved by Seek
 * directly from Sequence::Apply. Seek finds the loop and the local progress, ApplyAt mirrors yoyo
 * loops, and the derived class's Apply shows the result. Seek can also go backwards, which is how
 * a sequence rewinds its children. Reaching the end runs the completion callback, but only Die
 * makes a tween inactive.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/core/Object.h"

namespace engine {

// ---- settings -------------------------------------------------------------------------------------

TweenPtr Tween::SetEase(Ease ease) {
    mEase = ease;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    // Restarts the whole delay, even if part of it had already run. Negative delays count as none.
    mDelay = mDelayLeft = std::max(0.0f, seconds);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    mLoops = loops < 0 ? kForever : std::max(1, loops);
    mLoopType = type;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const Object* target) {
    // Kept apart from mTarget so that TargetGone can tell a tween that was never bound from one
    // whose object has been destroyed. Passing null removes the binding.
    mHasTarget = target != nullptr;
    mTarget = target ? target->Control() : nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetUnscaledTime(bool unscaled) {
    mUnscaled = unscaled;
    return shared_from_this();
}

TweenPtr Tween::SetTimeScale(float scale) {
    mTimeScale = scale;
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
    mOnComplete = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(std::function<void()> callback) {
    mOnUpdate = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(std::function<void()> callback) {
    mOnKill = std::move(callback);
    return shared_from_this();
}

// ---- state ----------------------------------------------------------------------------------------

float Tween::FullDuration() const {
    // kForever is -1, so multiplying by it would give a negative duration.
    return mLoops == kForever ? std::numeric_limits<float>::infinity()
                              : mDuration * static_cast<float>(mLoops);
}

bool Tween::IsBoundTo(const Object* target) const {
    return mHasTarget && target && mTarget == target->Control();
}

bool Tween::TargetGone() const {
    return mHasTarget && !(mTarget && mTarget->object);
}

// Incremental loops add their index to the eased value, so Lerp runs past the end value. Halfway
// through loop 2 with linear easing this gives 2.5, and a tween from 0 to 10 shows 25.
float Tween::EasedProgress(float p, int loop) const {
    const float eased = Evaluate(mEase, p);
    return mLoopType == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
}

void Tween::Kill(bool complete) {
    if (!mActive) return;
    if (complete && !TargetGone()) {
        // An endless tween is completed through ApplyAt, which does not call Begin, so a tween
        // killed before its first step must read its start values here.
        if (!mStarted) {
            mStarted = true;
            Begin();
        }
        if (mLoops == kForever) {
            ApplyAt(std::max(mLoop, 0), 1.0f);
            mReachedEnd = true;
            if (mOnComplete) mOnComplete();
        } else if (!mReachedEnd) {
            // Seek runs the completion callback on arrival. The mReachedEnd test above keeps a
            // tween that already completed from running it twice.
            Seek(FullDuration());
        }
    }
    Die();
}

void Tween::Die() {
    if (!mActive) return;
    // Cleared before the callback, so a Kill from within OnKill returns at once and the callback
    // runs a single time.
    mActive = false;
    if (mOnKill) mOnKill();
}

// ---- stepping -------------------------------------------------------------------------------------

void Tween::Advance(float dt) {
    if (!mActive || mPaused) return;
    // The time scale applies to the delay as well as to the tween itself.
    dt *= mTimeScale;
    if (mDelayLeft > 0) {
        mDelayLeft -= dt;
        if (mDelayLeft > 0) return;
        // Time left over from the delay goes to the tween. With 0.1 s of delay left and a step of
        // 0.25 s, mDelayLeft becomes -0.15 and the tween starts 0.15 s in.
        dt = -mDelayLeft;
        mDelayLeft = 0;
    }
    Seek(mElapsed + dt);
}

int Tween::LoopAt(float elapsed) const {
    if (mDuration <= 0) return 0;
    int loop = static_cast<int>(std::floor(elapsed / mDuration));
    // The exact end belongs to the last loop, not to one after it: with a duration of 2 and 3
    // loops, 6 s gives floor 3, held to loop 2.
    if (mLoops != kForever) loop = std::min(loop, mLoops - 1);
    return std::max(loop, 0);
}

void Tween::ApplyAt(int loop, float local) {
    // Odd loops of a yoyo run backwards, so 0.25 into loop 1 is shown as 0.75.
    const bool backwards = mLoopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(backwards ? 1 - local : local, loop);
}

void Tween::Seek(float elapsed) {
    if (!mStarted) {
        mStarted = true;
        Begin();
    }
    const float full = FullDuration();
    elapsed = std::clamp(elapsed, 0.0f, full);
    // With a duration of 1, a step from 0.9 to 1.2 first shows loop 0 at its end, then loop 1 at
    // 0.2. A step across several loops shows the end only of the loop it leaves, not of those
    // between.
    const int loop = LoopAt(elapsed);
    // A loop passed over in one step still shows its end (a sequence's last callbacks run).
    if (mLoop >= 0 && loop > mLoop) ApplyAt(mLoop, 1.0f);
    mLoop = loop;
    mElapsed = elapsed;
    // A tween without duration shows its end value at once, which also avoids dividing by zero.
    const float local =
        mDuration > 0 ? std::clamp((elapsed - static_cast<float>(loop) * mDuration) / mDuration, 0.0f, 1.0f)
                      : 1.0f;
    ApplyAt(loop, local);
    if (mOnUpdate) mOnUpdate();
    const bool atEnd = elapsed >= full;
    if (atEnd && !mReachedEnd) {
        mReachedEnd = true;
        if (mOnComplete) mOnComplete();
    } else if (!atEnd) {
        // Going back before the end arms completion again, so a child replayed by its sequence can
        // run OnComplete once more.
        mReachedEnd = false;
    }
}

// ---- sequences ------------------------------------------------------------------------------------

SequencePtr Sequence::Place(float at, TweenPtr tween) {
    if (!tween) return Self();
    // Makes the manager skip this tween and drop it from its list, leaving the sequence as its
    // only driver.
    tween->mInSequence = true;
    mLastStart = at;
    // The child's delay moves into its start time and is then cleared, as Seek ignores delays.
    // mLastStart stays without it: after a tween placed at 1 with delay 0.5, Join places the next
    // at 1, not 1.5.
    const float start = at + tween->mDelay;
    tween->mDelay = tween->mDelayLeft = 0;
    // An endless child counts as one loop, or the sequence would become infinitely long. Loops,
    // delay and time scale are read here, so set them before placing the tween.
    const float length = tween->mLoops == kForever ? tween->mDuration : tween->FullDuration();
    mDuration = std::max(mDuration, start + length / tween->mTimeScale);
    mItems.push_back({start, std::move(tween), nullptr});
    return Self();
}

SequencePtr Sequence::Append(TweenPtr tween) {
    return Place(mDuration, std::move(tween));
}
SequencePtr Sequence::Join(TweenPtr tween) {
    return Place(mLastStart, std::move(tween));
}
SequencePtr Sequence::Insert(float at, TweenPtr tween) {
    return Place(std::max(0.0f, at), std::move(tween));
}

SequencePtr Sequence::AppendInterval(float seconds) {
    mDuration += std::max(0.0f, seconds);
    return Self();
}

// Adds no length, and leaves mLastStart alone, so a following Join still lines up with the last
// tween.
SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(mDuration, std::move(callback));
}

SequencePtr Sequence::InsertCallback(float at, std::function<void()> callback) {
    mItems.push_back({std::max(0.0f, at), nullptr, std::move(callback)});
    mDuration = std::max(mDuration, at);
    return Self();
}

void Sequence::Apply(float p, int /*loop*/) {
    // The play head in seconds, after the sequence's own easing.
    const float now = EasedProgress(p, 0) * mDuration;
    // Rewind what lies ahead of the play head, last first, so earlier tweens' start values win.
    for (size_t i = mItems.size(); i-- > 0;) {
        Item& item = mItems[i];
        if (now >= item.start) continue;
        item.fired = false;
        if (item.tween && item.tween->mStarted && item.tween->mElapsed > 0) item.tween->Seek(0);
    }
    // Uses an index and reads the size anew each round, because a callback may grow mItems and
    // invalidate iterators and references.
    for (size_t i = 0; i < mItems.size(); ++i) {
        Item& item = mItems[i];
        if (now < item.start) continue;
        if (item.callback) {
            if (item.fired) continue;
            item.fired = true;
            auto callback = item.callback;  // the callback may add to this sequence
            callback();
            continue;
        }
        Tween& child = *item.tween;
        const float childTime = std::min((now - item.start) * child.mTimeScale, child.FullDuration());
        // A finished child keeps the same capped time and is left alone, so it does not overwrite
        // a later tween of the same property.
        if (child.mStarted && childTime == child.mElapsed) continue;
        child.Seek(childTime);
    }
}

// One destroyed target among the children ends the whole sequence.
bool Sequence::TargetGone() const {
    if (Tween::TargetGone()) return true;
    return std::any_of(mItems.begin(), mItems.end(),
                       [](const Item& i) { return i.tween && i.tween->TargetGone(); });
}

}  // namespace engine
