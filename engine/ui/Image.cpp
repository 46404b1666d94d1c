/*
 * Draws a sprite or a plain colour as one draw command, whole or cut down to the fill amount. Draw
 * chooses the rectangle, lays a full quad over it and sets the texture. A linear fill then
 * replaces the corners and the texture window, while a radial fill turns the same command into a
 * triangle fan. Both fills rely on the colour and clip that the first quad has already set.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteResolver.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Where a ray from the rectangle's centre at the angle (degrees, counter-clockwise from +x) leaves it.
Vector2 OnBoundary(const RectF& r, float degrees) {
    const float cs = std::cos(degrees * kDegToRad), sn = std::sin(degrees * kDegToRad);
    const float hw = r.w * 0.5f, hh = r.h * 0.5f;
    // Infinity stands for a ray parallel to that pair of sides, so the other pair decides. At 45
    // degrees in a 200 x 100 rectangle the top is met first, 50 right of and 50 above the centre.
    const float tx = std::abs(cs) > 1e-6f ? hw / std::abs(cs) : INFINITY;
    const float ty = std::abs(sn) > 1e-6f ? hh / std::abs(sn) : INFINITY;
    const float t = std::min(tx, ty);
    return {r.x + hw + cs * t, r.y + hh + sn * t};
}

float StartAngle(int origin) {
    static constexpr float kAngles[] = {-90, 0, 90, 180};
    // Out-of-range origins are clamped, so 7 starts at 180 degrees like 3.
    return kAngles[std::clamp(origin, 0, 3)];
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // NaN is handled first because clamp does not bound it.
    mFillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (ActiveSprite().empty()) return;
    const std::optional<Vector2> size = SpriteResolver::NativeSize(ActiveSprite());
    if (!size) return;
    if (RectTransform* rt = RectTransform::Of(GetGameObject())) rt->sizeDelta = *size;
}

RectF Image::DrawnRect(const RectTransform& rect) const {
    RectF r = rect.GetRect();
    const std::string& key = ActiveSprite();
    if (!preserveAspect || key.empty() || r.w <= 0 || r.h <= 0) return r;
    const std::optional<Vector2> native = SpriteResolver::NativeSize(key);
    if (!native || native->x <= 0 || native->y <= 0) return r;
    const float aspect = native->x / native->y;
    // A rectangle wider than the sprite keeps its height and is centred: 200 x 100 with a square
    // sprite becomes 100 wide, moved right by 50.
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        r.x += (r.w - w) * 0.5f;
        r.w = w;
    } else {
        const float h = r.w / aspect;
        r.y += (r.h - h) * 0.5f;
        r.h = h;
    }
    return r;
}

void Image::Draw(const RectTransform& rect, const UiState& state, DrawList& out) {
    const bool filled = type == Type::Filled;
    // Leaving before Next keeps an empty fill from adding a command.
    if (filled && mFillAmount <= 0) return;
    const RectF local = DrawnRect(rect);
    DrawCommand& c = out.Next();
    MakeQuad(c, rect, state, local);
    if (const std::string& key = ActiveSprite(); !key.empty()) {
        c.spriteKey = key;
        if (const std::string* file = SpriteResolver::ResolvedFile(key)) c.spriteFile = *file;
    }
    if (filled && fillMethod == FillMethod::Radial360)
        DrawRadialFill(c, rect, local);
    else if (filled)
        DrawLinearFill(c, rect, local);
}

void Image::DrawLinearFill(DrawCommand& c, const RectTransform& rect, const RectF& local) const {
    const float f = mFillAmount;
    RectF part = local;
    if (fillMethod == FillMethod::Horizontal) {
        part.w *= f;
        if (fillOrigin == 1) part.x += local.w * (1 - f);
        c.uv = {fillOrigin == 1 ? 1 - f : 0, 0, f, 1};
    } else {
        part.h *= f;
        if (fillOrigin == 1) part.y += local.h * (1 - f);
        // Texture v runs down while local y runs up, so filling a quarter from the bottom takes v
        // from 0.75 to 1.
        c.uv = {0, fillOrigin == 1 ? 0 : 1 - f, 1, f};
    }
    DrawCommand quad;
    // Only the corners are copied out, so the default state used here does not affect the fade or
    // clip in c.
    MakeQuad(quad, rect, UiState{}, part);
    std::copy(std::begin(quad.corners), std::end(quad.corners), c.corners);
}

// A triangle fan from the centre over the swept part of the rectangle.
void Image::DrawRadialFill(DrawCommand& c, const RectTransform& rect, const RectF& local) const {
    const float start = StartAngle(fillOrigin), sweep = mFillAmount * 360.0f;
    const float dir = fillClockwise ? -1.0f : 1.0f;
    std::vector<float> steps{0};
    const float hw = local.w * 0.5f, hh = local.h * 0.5f;
    for (Vector2 corner : {Vector2{hw, hh}, Vector2{-hw, hh}, Vector2{-hw, -hh}, Vector2{hw, -hh}}) {
        const float angle = std::atan2(corner.y, corner.x) / kDegToRad;
        // Degrees travelled from the start to this corner in the fill direction; the 720 keeps the
        // operand of fmod positive. Clockwise from the bottom of a square, the lower left corner
        // (-135) comes at 45.
        const float t = std::fmod(((angle - start) * dir) + 720.0f, 360.0f);
        // Corners strictly inside the sweep become vertices so the outline follows the rectangle;
        // both ends of the sweep are added separately. A quarter of a square from the bottom gives
        // steps 0, 45 and 90, hence two triangles.
        if (t > 0 && t < sweep) steps.push_back(t);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    const Affine& m = rect.LocalToCanvas();
    auto vertex = [&](Vector2 p) {
        const Vector2 uv{local.w > 0 ? (p.x - local.x) / local.w : 0,
                         local.h > 0 ? 1 - (p.y - local.y) / local.h : 0};
        return Vertex{m.Apply(p), c.color, uv};
    };
    c.kind = DrawCommand::Kind::Mesh;
    c.vertices.push_back(vertex({local.x + hw, local.y + hh}));
    for (float t : steps) c.vertices.push_back(vertex(OnBoundary(local, start + dir * t)));
    for (int i = 1; i + 1 < static_cast<int>(c.vertices.size()); ++i)
        c.indices.insert(c.indices.end(), {0, i, i + 1});
}

}  // namespace engine
