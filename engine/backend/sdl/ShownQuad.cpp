/*
 * Cuts a textured quad down to the part whose texture coordinates fall within a picture's visible
 * area. For returns the quad unchanged when it already lies within; otherwise CutSide clips each
 * texture axis on its own, and the resulting fractions place the new corners along the quad's
 * sides. Nothing is returned when no part is left.
 */
#include "engine/backend/sdl/ShownQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Of the texture coordinates from `start` over `length` along one side of the quad, the part
// within [lo, hi]: where it begins and ends as fractions of the side, and the coordinates there.
struct SideCut {
    float from, to, uvFrom, uvTo;
    bool whole;  // all of [lo, hi]
};

std::optional<SideCut> CutSide(float start, float length, float lo, float hi) {
    // Every point of the side reads the same coordinate, so it is kept whole or dropped, and the
    // division below is avoided.
    if (length == 0) {
        if (start < lo || start > hi) return std::nullopt;
        return SideCut{0, 1, start, start, lo == hi};
    }
    const float shownLo = std::max(std::min(start, start + length), lo),
                shownHi = std::min(std::max(start, start + length), hi);
    if (!(shownLo < shownHi)) return std::nullopt;
    // For start 1, length -1 and [0.2, 0.6], atLo is 0.8 and atHi 0.4; the mirrored return swaps
    // them, so from stays below to.
    const float atLo = (shownLo - start) / length, atHi = (shownHi - start) / length;
    // Mirrored, the side runs from the high coordinate to the low one.
    const bool whole = shownLo == lo && shownHi == hi;
    if (length > 0) return SideCut{atLo, atHi, shownLo, shownHi, whole};
    return SideCut{atHi, atLo, shownHi, shownLo, whole};
}

bool Within(float start, float length, float lo, float hi) {
    return std::min(start, start + length) >= lo && std::max(start, start + length) <= hi;
}
bool Spans(float start, float length, float lo, float hi) {
    return std::min(start, start + length) <= lo && std::max(start, start + length) >= hi;
}

}  // namespace

// The diagonals of a parallelogram share their midpoint, so opposite corners have equal sums. The
// tolerance grows with the quad: 0.02 for a span of 200.
bool ShownQuad::IsParallelogram(const Vector2 (&c)[4]) {
    const float span = std::max({std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y),
                                 std::fabs(c[3].x - c[1].x), std::fabs(c[3].y - c[1].y), 1.0f});
    return std::fabs(c[0].x + c[2].x - c[1].x - c[3].x) <= 1e-4f * span &&
           std::fabs(c[0].y + c[2].y - c[1].y - c[3].y) <= 1e-4f * span;
}

std::optional<ShownQuad> ShownQuad::For(const Vector2 (&corners)[4], const RectF& uv, const RectF& visible) {
    const float right = visible.x + visible.w, bottom = visible.y + visible.h;
    if (Within(uv.x, uv.w, visible.x, right) && Within(uv.y, uv.h, visible.y, bottom))
        return ShownQuad{{corners[0], corners[1], corners[2], corners[3]},
                         uv,
                         Spans(uv.x, uv.w, visible.x, right) && Spans(uv.y, uv.h, visible.y, bottom)};
    const std::optional<SideCut> u = CutSide(uv.x, uv.w, visible.x, right);
    const std::optional<SideCut> v = CutSide(uv.y, uv.h, visible.y, bottom);
    if (!u || !v) return std::nullopt;
    // Corner 2 is not read from here on but follows from the other three, so a cut is exact only
    // for a parallelogram.
    const Vector2 origin = corners[0];
    const Vector2 alongU{corners[1].x - origin.x, corners[1].y - origin.y},
        alongV{corners[3].x - origin.x, corners[3].y - origin.y};
    const auto at = [&](float s, float t) {
        return Vector2{origin.x + alongU.x * s + alongV.x * t, origin.y + alongU.y * s + alongV.y * t};
    };
    return ShownQuad{{at(u->from, v->from), at(u->to, v->from), at(u->to, v->to), at(u->from, v->to)},
                     {u->uvFrom, v->uvFrom, u->uvTo - u->uvFrom, v->uvTo - v->uvFrom},
                     u->whole && v->whole};
}

}  // namespace engine
