/*
 * Builds the ready-made tweens: property tweens from getter and setter pairs, plus a shake and a
 * path with classes of their own. The lambdas and classes hold raw object pointers, so each
 * factory binds its tween with SetTarget, and the manager then drops the tween before it touches a
 * destroyed object. Start values are read in Begin, after any delay, not when the factory is
 * called. Killing and counting go straight to the TweenManager.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

// Jolts an object around its rest position in the xy plane. The time is cut into equal shakes that
// each hold one direction, while the strength fades linearly to nothing. It works on plain
// progress, so setting an ease does not change it.
class ShakeTweener final : public Tween {
  public:
    // The vibrato counts shakes per second: 10 over 0.5 s gives 5 shakes, and at least one remains
    // for very short tweens. Randomness comes in degrees and is stored in radians.
    ShakeTweener(GameObject* object, float duration, Vector3 strength, int vibrato, float randomness,
                 bool snapping)
        : Tween(duration, Ease::Linear),
          mObject(object),
          mStrength(strength),
          mShakes(std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration))),
          mRandomness(randomness * std::numbers::pi_v<float> / 180),
          mSnapping(snapping) {}

  protected:
    // Each step writes the rest position plus an offset, so other changes to localPosition during
    // the shake are overwritten.
    void Begin() override { mRest = mObject->GetTransform().localPosition; }
    void Apply(float p, int /*loop*/) override {
        // Puts the object back exactly, with no remainder from rounding or fading.
        if (p >= 1) {
            mObject->GetTransform().localPosition = mRest;
            return;
        }
        const int shake = static_cast<int>(p * static_cast<float>(mShakes));
        if (shake != mShake) {
            // The first shake takes its direction from the full circle. Later ones turn from the
            // previous direction by at most the randomness either way, so 90 degrees keeps each
            // turn within a quarter circle.
            mAngle = mShake < 0 ? Random::Instance().Range(0.0f, 2 * std::numbers::pi_v<float>)
                                : mAngle + Random::Instance().Range(-mRandomness, mRandomness);
            mShake = shake;
            mDirection = {std::cos(mAngle), std::sin(mAngle), 0};
        }
        const float fade = 1 - p;
        Vector3 offset = Vector3{mDirection.x * mStrength.x, mDirection.y * mStrength.y, 0} * fade;
        // Rounds only the offset to whole units; a fractional rest position stays fractional.
        if (mSnapping) offset = {std::round(offset.x), std::round(offset.y), 0};
        mObject->GetTransform().localPosition = mRest + offset;
    }

  private:
    GameObject* mObject;
    Vector3 mStrength;
    int mShakes;
    float mRandomness;
    bool mSnapping;
    int mShake = -1;
    float mAngle = 0;
    Vector3 mRest;
    Vector3 mDirection;
};

// A point on the curve between p1 (t = 0) and p2 (t = 1); p0 and p3 only shape the bend. For 0, 0,
// 10, 10 at t = 0.5 the terms are 0 + 5 + 7.5 - 2.5 = 10, halved to 5.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

// Moves an object along a path at a speed set by the ease alone, however unevenly the waypoints
// are spaced. Begin builds the polyline and its running lengths, and Apply looks up the point at
// the wanted distance.
class PathTweener final : public Tween {
  public:
    PathTweener(GameObject* object, std::vector<Vector3> waypoints, float duration, PathType type, bool local)
        : Tween(duration), mObject(object), mWaypoints(std::move(waypoints)), mType(type), mLocal(local) {}

  protected:
    void Begin() override {
        // The path starts where the object stands now, so the waypoints need not include that
        // position.
        std::vector<Vector3> points{Position()};
        points.insert(points.end(), mWaypoints.begin(), mWaypoints.end());
        mPoints = mType == PathType::CatmullRom ? Smooth(points) : points;
        // mLengths[i] is the distance from the start to mPoints[i], so both vectors have the same
        // size. Points at x = 0, 3 and 10 give 0, 3, 10.
        mLengths.assign(1, 0.0f);
        for (size_t i = 1; i < mPoints.size(); ++i)
            mLengths.push_back(mLengths.back() + (mPoints[i] - mPoints[i - 1]).Length());
    }
    void Apply(float p, int loop) override { SetPosition(At(EasedProgress(p, loop))); }

  private:
    static constexpr int kSamples = 16;
    // Replaces each segment by 16 short straight pieces that still pass through each waypoint: 3
    // points become 1 + 2 * 16 = 33.
    static std::vector<Vector3> Smooth(const std::vector<Vector3>& points) {
        std::vector<Vector3> out{points.front()};
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // The first and last segments lack an outer neighbour, so the end point itself is used
            // twice.
            const Vector3 p0 = points[i == 0 ? 0 : i - 1], p3 = points[std::min(i + 2, points.size() - 1)];
            for (int s = 1; s <= kSamples; ++s)
                out.push_back(CatmullRom(p0, points[i], points[i + 1], p3, static_cast<float>(s) / kSamples));
        }
        return out;
    }
    Vector3 At(float progress) const {
        const float total = mLengths.back();
        // A path without length has nothing to divide by, so its last point is the answer.
        if (mPoints.size() < 2 || total <= 0) return mPoints.back();
        // Progress outside 0 to 1 is held at the ends of the path, which also keeps the search
        // below within the list.
        const float d = std::clamp(progress, 0.0f, 1.0f) * total;
        // Finds the first point at or beyond d. With lengths 0, 3, 10 and progress 0.5, d is 5 and
        // i is 2, so t is (5 - 3) / 7, about 0.29 of the second segment.
        const size_t i =
            static_cast<size_t>(std::lower_bound(mLengths.begin(), mLengths.end(), d) - mLengths.begin());
        // At distance 0 there is no previous point to interpolate from.
        if (i == 0) return mPoints.front();
        const float segment = mLengths[i] - mLengths[i - 1];
        const float t = segment > 0 ? (d - mLengths[i - 1]) / segment : 1.0f;
        return Lerp(mPoints[i - 1], mPoints[i], t);
    }
    Vector3 Position() const {
        return mLocal ? mObject->GetTransform().localPosition : mObject->GetWorldPosition();
    }
    void SetPosition(Vector3 p) {
        if (mLocal)
            mObject->GetTransform().localPosition = p;
        else
            mObject->SetWorldPosition(p);
    }

    GameObject* mObject;
    std::vector<Vector3> mWaypoints;
    PathType mType;
    bool mLocal;
    std::vector<Vector3> mPoints;
    std::vector<float> mLengths;
};

}  // namespace

void Tweens::Register(TweenPtr tween) {
    TweenManager::Instance().Add(std::move(tween));
}

TweenPtr Tweens::Move(GameObject* object, Vector3 to, float duration) {
    return To<Vector3>([object] { return object->GetWorldPosition(); },
                       [object](Vector3 p) { object->SetWorldPosition(p); }, to, duration)
        ->SetTarget(object);
}

// Works relative to the parent, so the object still follows a parent that moves meanwhile.
TweenPtr Tweens::LocalMove(GameObject* object, Vector3 to, float duration) {
    return To<Vector3>([object] { return object->GetTransform().localPosition; },
                       [object](Vector3 p) { object->GetTransform().localPosition = p; }, to, duration)
        ->SetTarget(object);
}

TweenPtr Tweens::Scale(GameObject* object, Vector3 to, float duration) {
    return To<Vector3>([object] { return object->GetTransform().localScale; },
                       [object](Vector3 s) { object->GetTransform().localScale = s; }, to, duration)
        ->SetTarget(object);
}

TweenPtr Tweens::Scale(GameObject* object, float to, float duration) {
    return Scale(object, {to, to, to}, duration);
}

// Interpolates the plain number and does not look for the shorter way round: from 350 to 10 it
// turns back through 340 degrees.
TweenPtr Tweens::Rotate(GameObject* object, float degrees, float duration) {
    return To<float>([object] { return object->GetTransform().localRotation; },
                     [object](float r) { object->GetTransform().localRotation = r; }, degrees, duration)
        ->SetTarget(object);
}

TweenPtr Tweens::Fade(const Object* target, std::function<Color()> get, std::function<void(Color)> set,
                      float alpha, float duration) {
    auto getAlpha = [get] { return get().a; };
    // Reads the current colour at each step and replaces only alpha, so red, green and blue can be
    // changed elsewhere during the fade. ColorTo writes all four channels instead.
    auto setAlpha = [get, set](float a) {
        Color c = get();
        c.a = a;
        set(c);
    };
    return To<float>(getAlpha, setAlpha, alpha, duration)->SetTarget(target);
}

TweenPtr Tweens::ColorTo(const Object* target, std::function<Color()> get, std::function<void(Color)> set,
                         Color to, float duration) {
    return To<Color>(std::move(get), std::move(set), to, duration)->SetTarget(target);
}

TweenPtr Tweens::Size(const Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                      Vector2 to, float duration) {
    return To<Vector2>(std::move(get), std::move(set), to, duration)->SetTarget(target);
}

TweenPtr Tweens::Shake(GameObject* object, float duration, Vector3 strength, int vibrato, float randomness,
                       bool snapping) {
    return Start(std::make_shared<ShakeTweener>(object, duration, strength, vibrato, randomness, snapping))
        ->SetTarget(object);
}

TweenPtr Tweens::Path(GameObject* object, std::vector<Vector3> waypoints, float duration, PathType type,
                      bool local) {
    // Without waypoints the path leads to the position at the time of this call, so At has a valid
    // point to return.
    if (waypoints.empty())
        waypoints.push_back(local ? object->GetTransform().localPosition : object->GetWorldPosition());
    return Start(std::make_shared<PathTweener>(object, std::move(waypoints), duration, type, local))
        ->SetTarget(object);
}

// An empty sequence has zero duration and completes the first time it is advanced, so add its
// tweens before then.
SequencePtr Tweens::NewSequence() {
    return Start(std::make_shared<Sequence>());
}

// Finds tweens by their own binding. Children of a sequence are passed over; the sequence is found
// only if it was bound to the target itself.
int Tweens::Kill(const Object* target, bool complete) {
    return TweenManager::Instance().KillTweensOf(target, complete);
}

void Tweens::KillAll(bool complete) {
    TweenManager::Instance().KillAll(complete);
}

size_t Tweens::ActiveCount() {
    return TweenManager::Instance().ActiveCount();
}

}  // namespace engine
