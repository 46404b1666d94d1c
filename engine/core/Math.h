#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vector3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Critically damped approach to a target within about smoothTime seconds, with no speed limit;
// speed is the caller's velocity state. Never overshoots the target.
inline float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime, x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

// Equal within the engine's float tolerance: a millionth of the larger magnitude, at least a few
// float epsilons.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1920929e-7f * 8);
}

}  // namespace engine
