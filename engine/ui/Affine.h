#pragma once
#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after o: (this * o)(p) = this(o(p)).
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // Identity when the map is degenerate (a zero scale): nothing maps back onto it.
    Affine Inverse() const {
        const float det = Determinant();
        if (det == 0) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Counter-clockwise in a y-up space.
    static Affine Rotate(float degrees) {
        if (degrees == 0) return {};
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

}  // namespace engine
