/*
 * Closest-point and overlap tests on plain world-space values, with no state kept between calls.
 * Rectangles are handled through their own two axes, which must have unit length, so a box's cos
 * and sin have to belong to one angle, as MakeBox sets them. The overlap tests are strict: shapes
 * that only meet at an edge do not overlap.
 */
#include "engine/physics/ContactGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::contact_geometry {
namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// The box's own axes in world space.
Vector2 AxisX(const Box& b) {
    return {b.cos, b.sin};
}
Vector2 AxisY(const Box& b) {
    return {-b.sin, b.cos};
}

// Half the box's extent along a unit axis.
float Projected(const Box& b, Vector2 axis) {
    // A square of half size 1 turned by 45 degrees reaches 0.707 + 0.707, about 1.414, along x.
    return std::abs(Dot(AxisX(b), axis)) * b.half.x + std::abs(Dot(AxisY(b), axis)) * b.half.y;
}

// Separating-axis test on one axis.
bool Separated(const Box& a, const Box& b, Vector2 axis) {
    return std::abs(Dot(b.centre - a.centre, axis)) >= Projected(a, axis) + Projected(b, axis);
}

}  // namespace

float Box::HalfWidthX() const {
    return Projected(*this, {1, 0});
}

float Box::HalfHeightY() const {
    return Projected(*this, {0, 1});
}

Box MakeBox(Vector2 centre, Vector2 half, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {centre, half, std::cos(r), std::sin(r)};
}

Vector2 ClosestPoint(const Disc& disc, Vector2 p) {
    const Vector2 d = p - disc.centre;
    const float length = d.Length();
    if (length <= disc.radius) return p;
    // With a radius of zero or more, length is above zero here, since a point at the centre has
    // already returned.
    return disc.centre + d * (disc.radius / length);
}

Vector2 ClosestPoint(const Box& box, Vector2 p) {
    const Vector2 d = p - box.centre;
    // The half sizes must not be negative, because std::clamp needs its low bound at or below its
    // high one.
    const float x = std::clamp(Dot(d, AxisX(box)), -box.half.x, box.half.x);
    const float y = std::clamp(Dot(d, AxisY(box)), -box.half.y, box.half.y);
    return box.centre + AxisX(box) * x + AxisY(box) * y;
}

Vector3 ClosestPoint(const Sphere& sphere, Vector3 p) {
    const Vector3 d = p - sphere.centre;
    const float length = d.Length();
    if (length <= sphere.radius) return p;
    return sphere.centre + d * (sphere.radius / length);
}

bool Overlap(const Sphere& a, const Sphere& b) {
    const Vector3 d = a.centre - b.centre;
    const float reach = a.radius + b.radius;
    return d.x * d.x + d.y * d.y + d.z * d.z < reach * reach;
}

bool Overlap(const Disc& a, const Disc& b) {
    const Vector2 d = a.centre - b.centre;
    const float reach = a.radius + b.radius;
    return Dot(d, d) < reach * reach;
}

bool Overlap(const Disc& a, const Box& b) {
    // A disc centre inside the box is its own closest point, so d is zero and a positive radius
    // overlaps.
    const Vector2 d = ClosestPoint(b, a.centre) - a.centre;
    return Dot(d, d) < a.radius * a.radius;
}

bool Overlap(const Box& a, const Box& b) {
    // Rectangles are apart exactly when one of their edge directions shows a gap, so these four
    // axes are enough.
    for (Vector2 axis : {AxisX(a), AxisY(a), AxisX(b), AxisY(b)})
        if (Separated(a, b, axis)) return false;
    return true;
}

}  // namespace engine::contact_geometry
