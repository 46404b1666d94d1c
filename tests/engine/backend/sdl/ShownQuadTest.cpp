/*
 * Checks the cutting of a textured quad down to the part that shows a given visible rectangle of
 * its picture. A table of turned, mirrored and partly covering quads goes through the
 * parallelogram test and then the cut, and the resulting corners and texture coordinates are
 * compared with points worked out independently. Two further tests cover a quad that shows nothing
 * visible and shapes that are no parallelogram.
 */
#include "engine/backend/sdl/ShownQuad.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct ShownQuadCase {
    const char* name;
    float angle;     // the quad turned about its centre
    RectF uv;        // what of the picture it shows
    RectF expected;  // the shown part, in the quad's own 0 to 1 across its sides
    RectF expectedUv;
    bool whole;
};

// A 100 x 50 quad at (200, 300), turned about its centre; `at` is a point of it in its own 0 to 1
// across its sides.
Vector2 ShownQuadPoint(float angle, float s, float t) {
    // Offsets are taken from the centre (250, 325) before turning, so s = t = 0.5 stays put at
    // every angle.
    const float x = (s - 0.5f) * 100, y = (t - 0.5f) * 50;
    return {250 + x * std::cos(angle) - y * std::sin(angle), 325 + x * std::sin(angle) + y * std::cos(angle)};
}

TEST(ShownQuad, CutsAQuadToTheVisiblePartWithTheSameTextureCoordinates) {
    const RectF visible{0.25f, 0.5f, 0.5f, 0.25f};
    // For "partly shown" the quad covers u 0 to 0.5 and the visible part 0.25 to 0.75. They share
    // 0.25 to 0.5, which is 0.5 to 1 across the quad, and the visible part is not whole. Mirrored,
    // u is 1 - s, so s = 0.25 gives u = 0.75 and the width turns negative.
    const ShownQuadCase cases[] = {
        {"upright", 0, {0, 0, 1, 1}, {0.25f, 0.5f, 0.5f, 0.25f}, visible, true},
        {"turned", 0.7f, {0, 0, 1, 1}, {0.25f, 0.5f, 0.5f, 0.25f}, visible, true},
        {"mirrored", 0.7f, {1, 0, -1, 1}, {0.25f, 0.5f, 0.5f, 0.25f}, {0.75f, 0.5f, -0.5f, 0.25f}, true},
        {"partly shown", 0, {0, 0, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.25f}, {0.25f, 0.5f, 0.25f, 0.25f}, false},
        {"within the visible part",
         0.3f,
         {0.3f, 0.55f, 0.2f, 0.1f},
         {0, 0, 1, 1},
         {0.3f, 0.55f, 0.2f, 0.1f},
         false},
    };
    for (const ShownQuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 corners[4] = {ShownQuadPoint(c.angle, 0, 0), ShownQuadPoint(c.angle, 1, 0),
                                    ShownQuadPoint(c.angle, 1, 1), ShownQuadPoint(c.angle, 0, 1)};
        ASSERT_TRUE(ShownQuad::IsParallelogram(corners));
        const std::optional<ShownQuad> shown = ShownQuad::For(corners, c.uv, visible);
        ASSERT_TRUE(shown);
        const RectF& e = c.expected;
        const Vector2 want[4] = {ShownQuadPoint(c.angle, e.x, e.y), ShownQuadPoint(c.angle, e.x + e.w, e.y),
                                 ShownQuadPoint(c.angle, e.x + e.w, e.y + e.h),
                                 ShownQuadPoint(c.angle, e.x, e.y + e.h)};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(shown->corners[k].x, want[k].x, 1e-3f) << k;
            EXPECT_NEAR(shown->corners[k].y, want[k].y, 1e-3f) << k;
        }
        EXPECT_NEAR(shown->uv.x, c.expectedUv.x, 1e-6f);
        EXPECT_NEAR(shown->uv.y, c.expectedUv.y, 1e-6f);
        EXPECT_NEAR(shown->uv.w, c.expectedUv.w, 1e-6f);
        EXPECT_NEAR(shown->uv.h, c.expectedUv.h, 1e-6f);
        EXPECT_EQ(shown->showsWhole, c.whole);
    }
}

TEST(ShownQuad, QuadShowingOnlyTransparentPixelsShowsNothing) {
    const Vector2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The quad ends at u = 0.2 and the visible part begins at 0.5, so they share no area.
    EXPECT_FALSE(ShownQuad::For(corners, {0, 0, 0.2f, 1}, {0.5f, 0, 0.5f, 1}));
    EXPECT_FALSE(ShownQuad::For(corners, {0, 0.8f, 1, 0.2f}, {0, 0, 1, 0.5f}));
}

TEST(ShownQuad, OnlyParallelogramsCanBeCut) {
    const Vector2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Vector2 sheared[4] = {{0, 0}, {10, 0}, {14, 10}, {4, 10}};
    // Opposite corners of a parallelogram have equal sums. Here they are (12, 12) and (10, 10).
    const Vector2 kite[4] = {{0, 0}, {10, 0}, {12, 12}, {0, 10}};
    EXPECT_TRUE(ShownQuad::IsParallelogram(square));
    EXPECT_TRUE(ShownQuad::IsParallelogram(sheared));
    EXPECT_FALSE(ShownQuad::IsParallelogram(kite));
}

}  // namespace
