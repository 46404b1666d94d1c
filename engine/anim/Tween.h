#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Restart jumps back to the start for each loop, Yoyo plays every other loop backwards, and
// Incremental carries on from where the previous loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Something that changes over time: a property from its value at the start to an end value, a
// shake, a path, or a sequence of tweens. Created through Tweens, stepped once a frame in the
// animation phase on scaled frame time (unless told otherwise), killed when it completes or when
// the object it is bound to is destroyed. Setters return the tween itself for chaining.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    static constexpr int kForever = -1;
    virtual ~Tween() = default;

    TweenPtr SetEase(Ease ease);
    TweenPtr SetDelay(float seconds);
    // Number of loops (kForever: endless); 0 or 1 play once.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // Binds the tween to an object: it dies, without completing, when the object is destroyed.
    TweenPtr SetTarget(const Object* target);
    TweenPtr SetUnscaledTime(bool unscaled = true);
    TweenPtr SetTimeScale(float scale);
    TweenPtr OnComplete(std::function<void()> callback);
    TweenPtr OnUpdate(std::function<void()> callback);
    // Called once when the tween dies, whether it completed or was killed.
    TweenPtr OnKill(std::function<void()> callback);

    // Stops the tween; with complete it first jumps to its end and runs its completion callback
    // (an endless loop ends its current loop).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { mPaused = true; }
    void Play() { mPaused = false; }

    bool IsActive() const { return mActive; }
    bool IsPlaying() const { return mActive && !mPaused; }
    bool IsComplete() const { return mReachedEnd; }
    bool IsBoundTo(const Object* target) const;
    // Duration of one loop, without delay.
    float Duration() const { return mDuration; }
    // Every loop; infinity for endless loops.
    float FullDuration() const;
    float Elapsed() const { return mElapsed; }
    int Loops() const { return mLoops; }

  protected:
    explicit Tween(float duration, Ease ease = Ease::OutQuad) : mDuration(duration), mEase(ease) {}
    // The first time the tween runs past its delay: start values are read here.
    virtual void Begin() {}
    // Shows the tween at linear progress p in [0, 1] of loop `loop` (yoyo already mirrored).
    virtual void Apply(float p, int loop) = 0;
    virtual bool TargetGone() const;
    float EasedProgress(float p, int loop) const;

    float mDuration;
    Ease mEase;
    LoopType mLoopType = LoopType::Restart;

  private:
    friend class TweenManager;
    friend class Sequence;
    // Moves the clock on by dt seconds (delay first). Used by the manager for top-level tweens.
    void Advance(float dt);
    // Shows the tween at `elapsed` seconds of its loops (delay not counted).
    void Seek(float elapsed);
    void ApplyAt(int loop, float local);
    int LoopAt(float elapsed) const;
    void Die();

    int mLoops = 1;
    float mDelay = 0;
    float mDelayLeft = 0;
    float mTimeScale = 1;
    float mElapsed = 0;
    int mLoop = -1;
    bool mStarted = false;
    bool mActive = true;
    bool mPaused = false;
    bool mReachedEnd = false;
    bool mUnscaled = false;
    bool mInSequence = false;
    bool mHasTarget = false;
    std::shared_ptr<detail::ObjectControl> mTarget;
    std::function<void()> mOnComplete, mOnUpdate, mOnKill;
};

// Tweens placed on one time line: appended one after another, joined to the last placed one,
// inserted at a time, with intervals and callbacks between. A sequence owns its tweens; its own
// easing is Linear unless set.
class Sequence final : public Tween {
  public:
    Sequence() : Tween(0, Ease::Linear) {}
    SequencePtr Append(TweenPtr tween);
    // Starts together with the tween appended or inserted last.
    SequencePtr Join(TweenPtr tween);
    SequencePtr Insert(float at, TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> callback);
    SequencePtr InsertCallback(float at, std::function<void()> callback);

  protected:
    void Apply(float p, int loop) override;
    bool TargetGone() const override;

  private:
    struct Item {
        float start = 0;
        TweenPtr tween;
        std::function<void()> callback;
        bool fired = false;
    };
    SequencePtr Place(float at, TweenPtr tween);
    SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    std::vector<Item> mItems;
    float mLastStart = 0;
};

// A property tween between values of T (float, Vector2, Vector3, Color) read and written through
// a getter and a setter; the start value is read when the tween begins.
template <typename T>
class Tweener final : public Tween {
  public:
    Tweener(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : Tween(duration), mGet(std::move(get)), mSet(std::move(set)), mEnd(end) {}

  protected:
    void Begin() override { mStart = mGet(); }
    void Apply(float p, int loop) override { mSet(Lerp(mStart, mEnd, EasedProgress(p, loop))); }

  private:
    std::function<T()> mGet;
    std::function<void(T)> mSet;
    T mStart{};
    T mEnd;
};

}  // namespace engine
