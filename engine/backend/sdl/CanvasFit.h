#pragma once
#include <algorithm>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"

namespace engine {

// Where the 1080 x 1920 canvas sits in a window of any size: scaled to fit whole, keeping its
// aspect, centred, with bars on the sides that are left over.
struct CanvasFit {
    static constexpr float kWidth = 1080, kHeight = 1920;
    float scale = 1, offsetX = 0, offsetY = 0;

    static CanvasFit For(int pixelWidth, int pixelHeight) {
        CanvasFit f;
        const float w = static_cast<float>(std::max(pixelWidth, 1)),
                    h = static_cast<float>(std::max(pixelHeight, 1));
        f.scale = std::min(w / kWidth, h / kHeight);
        f.offsetX = (w - kWidth * f.scale) / 2;
        f.offsetY = (h - kHeight * f.scale) / 2;
        return f;
    }
    Vector2 ToPixels(Vector2 canvas) const {
        return {canvas.x * scale + offsetX, canvas.y * scale + offsetY};
    }
    Vector2 ToCanvas(float pixelX, float pixelY) const {
        return {(pixelX - offsetX) / scale, (pixelY - offsetY) / scale};
    }
    RectF ToPixels(const RectF& r) const {
        return {r.x * scale + offsetX, r.y * scale + offsetY, r.w * scale, r.h * scale};
    }
    RectF CanvasInPixels() const { return ToPixels(RectF{0, 0, kWidth, kHeight}); }
};

}  // namespace engine
