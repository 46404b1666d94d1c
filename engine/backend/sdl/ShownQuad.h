#pragma once
#include <optional>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"

namespace engine {

// The part of a sprite's quad that can show pixels. A sprite's picture is stored trimmed to its
// pixels that are not wholly transparent (its visible part, 0 to 1 over the whole picture), and
// only the part of the quad over that is drawn, with the same texture coordinates at every point:
// the picture is unchanged and the renderer shades fewer pixels. Corners are in the order of the
// quad's texture coordinates (uv.x, uv.y first, then along u, then the far corner).
struct ShownQuad {
    Vector2 corners[4];
    RectF uv;
    // Whether it shows the visible part whole (possibly mirrored), as the copy path draws it.
    bool showsWhole = false;

    // Whether the corners span a parallelogram, over which texture coordinates run linearly;
    // only such a quad can be cut to its visible part.
    static bool IsParallelogram(const Vector2 (&corners)[4]);
    // The quad (a parallelogram, unless the visible part covers all it shows) cut to the visible
    // part; none when it shows nothing of it.
    static std::optional<ShownQuad> For(const Vector2 (&corners)[4], const RectF& uv, const RectF& visible);
};

}  // namespace engine
