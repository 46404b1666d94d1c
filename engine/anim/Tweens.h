#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

class GameObject;

enum class PathType { Linear, CatmullRom };

// Creating tweens. Each starts at once (stepped from this frame's animation phase) with the
// default easing OutQuad; the object shortcuts are bound to their object, so they die with it.
class Tweens {
  public:
    template <typename T>
    static TweenPtr To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
        return Start(std::make_shared<Tweener<T>>(std::move(get), std::move(set), end, duration));
    }

    static TweenPtr Move(GameObject* object, Vector3 to, float duration);
    static TweenPtr LocalMove(GameObject* object, Vector3 to, float duration);
    static TweenPtr Scale(GameObject* object, Vector3 to, float duration);
    static TweenPtr Scale(GameObject* object, float to, float duration);
    // Local rotation about z, in degrees.
    static TweenPtr Rotate(GameObject* object, float degrees, float duration);
    // The alpha of a colour (an image's, a text's), through its getter and setter; bound to target.
    static TweenPtr Fade(const Object* target, std::function<Color()> get, std::function<void(Color)> set,
                         float alpha, float duration);
    static TweenPtr ColorTo(const Object* target, std::function<Color()> get, std::function<void(Color)> set,
                            Color to, float duration);
    static TweenPtr Size(const Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                         Vector2 to, float duration);
    // Shakes the local position around where it was, `vibrato` new offsets a second, fading out,
    // and puts it back at the end. Each new offset turns from the last by at most `randomness`
    // degrees (the first takes any direction); `snapping` rounds the offsets to whole units. The
    // directions come from the program's global random source, never a battle's.
    static TweenPtr Shake(GameObject* object, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false);
    // Moves through the waypoints (from where the object is) at an even speed.
    static TweenPtr Path(GameObject* object, std::vector<Vector3> waypoints, float duration,
                         PathType type = PathType::Linear, bool local = false);
    static SequencePtr NewSequence();

    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static size_t ActiveCount();

  private:
    template <typename T>
    static std::shared_ptr<T> Start(std::shared_ptr<T> tween) {
        Register(tween);
        return tween;
    }
    static void Register(TweenPtr tween);
};

}  // namespace engine
