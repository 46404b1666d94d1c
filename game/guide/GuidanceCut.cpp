/*
 * Frames a target with a hole in a dark shade and animates that hole. Init measures the target on
 * the canvas, centres the hole on it, stores the final size and restarts the hole at kStartSize.
 * Update then eases the size towards the goal, reading the current size back from the hole's
 * sizeDelta. Both change it through SetHoleSize, which rebuilds the shade's mesh to match. The
 * mesh takes in the shade's colour and position, so these have to be set before the size.
 */
#include "guide/GuidanceCut.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"
#include "guide/GuidanceEventPenetrate.h"

using engine::Vector2;

namespace {

constexpr int kCircleSegments = 64;
constexpr int kCornerSegments = 8;
constexpr float kCornerRadius = 20;
constexpr float kShadeAlpha = 0.6f;
// The shade reaches this far round its centre, beyond any screen edge.
constexpr Vector2 kShadeReach{2160, 3840};

float Distance(Vector2 a, Vector2 b) {
    return (b - a).Length();
}

// The hole's outline, counter-clockwise round its centre.
std::vector<Vector2> Outline(GuideShape shape, Vector2 centre, Vector2 size) {
    std::vector<Vector2> points;
    const Vector2 half = size * 0.5f;
    if (shape == GuideShape::Circle) {
        // Stops short of the full turn: point 64 would repeat point 0, and the mesh closes the
        // ring itself.
        for (int i = 0; i < kCircleSegments; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
            points.push_back(centre + Vector2{half.x * std::cos(a), half.y * std::sin(a)});
        }
        return points;
    }
    // The radius shrinks with a small hole so that opposite corners cannot overlap: a 30 x 100
    // hole has halves 15 and 50, so r is 15 and its short ends become half circles.
    const float r = std::min({kCornerRadius, half.x, half.y});
    const Vector2 inner[4] = {{half.x - r, half.y - r},
                              {-half.x + r, half.y - r},
                              {-half.x + r, -half.y + r},
                              {half.x - r, -half.y + r}};
    // Corner 0 sweeps 0 to 90 degrees, corner 1 goes on from 90 to 180, and so on. Both ends of an
    // arc are included, giving 9 points per corner and 36 in all; the straight sides come from
    // joining one arc's last point to the next arc's first.
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float a = std::numbers::pi_v<float> * 0.5f *
                            (static_cast<float>(corner) + static_cast<float>(i) / kCornerSegments);
            points.push_back(centre + inner[corner] + Vector2{r * std::cos(a), r * std::sin(a)});
        }
    return points;
}

// Where the ray from the centre through p leaves the shade's rectangle.
Vector2 OnShadeEdge(Vector2 centre, Vector2 p) {
    const Vector2 d = p - centre;
    // The smaller factor belongs to the side the ray meets first. From centre (0, 0) through (100,
    // 100) the factors are 21.6 for x and 38.4 for y, so the result is (2160, 2160). An axis
    // without movement is left out to avoid a division by zero; if p is the centre itself, the
    // centre comes back.
    float t = std::numeric_limits<float>::max();
    if (d.x != 0) t = std::min(t, ((d.x > 0 ? kShadeReach.x : -kShadeReach.x) - centre.x) / d.x);
    if (d.y != 0) t = std::min(t, ((d.y > 0 ? kShadeReach.y : -kShadeReach.y) - centre.y) / d.y);
    return centre + d * t;
}

}  // namespace

const engine::FieldTable& GuidanceCut::Fields() {
    static const engine::FieldTable t = {
        engine::Field("mMaskImage", &GuidanceCut::mMaskImage),
        engine::Field("mBg", &GuidanceCut::mBg),
        engine::Field("mShrinkTime", &GuidanceCut::mShrinkTime),
    };
    return t;
}

Vector2 GuidanceCut::CanvasCentre(engine::GameObject* object) {
    engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
    if (!rect) return {};
    rect->ForceUpdate();
    return rect->GetCanvasCenter();
}

Vector2 GuidanceCut::WorldToCanvasPos(const engine::RectTransform& rect, Vector2 canvasPoint) {
    const engine::GameObject* parent = rect.GetGameObject()->GetParent();
    engine::RectTransform* parentRect = parent ? engine::RectTransform::Of(parent) : nullptr;
    // Without a parent rectangle there is no anchor to measure from, and the canvas point is
    // returned unchanged.
    if (!parentRect) return canvasPoint;
    parentRect->ForceUpdate();
    const Vector2 local = parentRect->CanvasToLocal(canvasPoint);
    const engine::RectF& area = parentRect->GetRect();
    // An anchored position counts from the point between the anchors that the pivot selects. In a
    // parent with x -540 and width 1080, anchors at 0.5 put that point at 0, while anchors at 0
    // put it at -540, so a local x of 0 becomes 540.
    const Vector2 anchor{
        area.x + area.w * (rect.anchorMin.x + (rect.anchorMax.x - rect.anchorMin.x) * rect.pivot.x),
        area.y + area.h * (rect.anchorMin.y + (rect.anchorMax.y - rect.anchorMin.y) * rect.pivot.y)};
    return local - anchor;
}

void GuidanceCut::Init(engine::Image* target, GuideShape guideShape, bool isShowMask) {
    engine::Image* hole = mMaskImage.Get();
    if (!hole) return;
    if (!target) {
        // With no target the hole's image goes off, and the shape, sizes and shade stay as the
        // last step left them.
        hole->SetEnabled(false);
        return;
    }
    hole->SetEnabled(true);
    mShape = guideShape;
    // The colour is copied into the vertices when the mesh is built, so it must be set before
    // SetHoleSize below. A step without the mask still gets its mesh, with alpha 0.
    if (auto* shade = mBg ? mBg->GetComponent<engine::MeshGraphic>() : nullptr)
        shade->color = {0, 0, 0, isShowMask ? kShadeAlpha : 0};
    if (auto* filter = GetGameObject()->GetComponentInChildren<GuidanceEventPenetrate>(true))
        filter->SetTargetImage(target);

    engine::RectTransform* targetRect = engine::RectTransform::Of(target->GetGameObject());
    targetRect->ForceUpdate();
    const auto canvasCorners = targetRect->GetCanvasCorners();  // TL, TR, BR, BL
    const Vector2 bottomLeft = canvasCorners[3], topLeft = canvasCorners[0], bottomRight = canvasCorners[2];
    for (int i = 0; i < 4; ++i) {
        const Vector2 c = canvasCorners[static_cast<size_t>((i + 3) % 4)];  // BL, TL, TR, BR
        corners[static_cast<size_t>(i)] = {c.x, c.y, 0};
    }
    // For corners BL (100, 200), BR (300, 200) and TL (100, 260) this gives a width of 200, a
    // height of 60 and the centre (200, 230).
    const float width = Distance(bottomLeft, bottomRight);
    const float height = Distance(bottomLeft, topLeft);
    const Vector2 centre{(bottomLeft.x + bottomRight.x) * 0.5f, (bottomLeft.y + topLeft.y) * 0.5f};

    engine::RectTransform* holeRect = engine::RectTransform::Of(GetGameObject());
    const Vector2 position = WorldToCanvasPos(*holeRect, centre);
    holeRect->SetAnchoredPosition(position);
    if (engine::RectTransform* bg = mBg ? engine::RectTransform::Of(mBg.Get()) : nullptr)
        bg->SetAnchoredPosition(position * -1.0f);

    // A circle takes the longer side as its diameter: a 200 x 60 target gets a 200 x 200 hole. The
    // target's extreme corners then lie about 104 from the centre, just outside the radius of 100.
    mTargetSize = guideShape == GuideShape::Rect ? Vector2{width, height}
                                                 : Vector2{std::max(width, height), std::max(width, height)};
    // Speed left over from the previous step would otherwise carry into this one's first frames.
    shrinkVelocityX = shrinkVelocityY = 0;
    // This must stay last: it builds the mesh from the shape, the colour and the shade's position
    // set above.
    SetHoleSize({kStartSize, kStartSize});
}

void GuidanceCut::Update() {
    CustomBehaviour::Update();
    const engine::RectTransform* holeRect = engine::RectTransform::Of(GetGameObject());
    const Vector2 size = holeRect->sizeDelta;
    if (engine::Approximately(size.x, mTargetSize.x)) return;
    const float dt = engine::Time::deltaTime;
    // The two velocity members hold the speed between frames, one per axis, since width and height
    // may have different distances to cover.
    const float width = engine::SmoothDamp(size.x, mTargetSize.x, shrinkVelocityX, mShrinkTime, dt);
    const float height = engine::SmoothDamp(size.y, mTargetSize.y, shrinkVelocityY, mShrinkTime, dt);
    if (!engine::Approximately(width, mTargetSize.x)) SetHoleSize({width, height});
}

// Size and mesh change together here; setting sizeDelta alone would leave the shade with a hole of
// the old size.
void GuidanceCut::SetHoleSize(Vector2 size) {
    engine::RectTransform::Of(GetGameObject())->sizeDelta = size;
    BuildBackground();
}

// The shade covers everything but the hole: a strip of triangles from the hole's outline out to
// the shade's far edge, in the shade's own space (where the hole's centre is minus its position).
void GuidanceCut::BuildBackground() {
    engine::GameObject* bg = mBg.Get();
    auto* shade = bg ? bg->GetComponent<engine::MeshGraphic>() : nullptr;
    if (!shade) return;
    const Vector2 centre{-bg->GetTransform().localPosition.x, -bg->GetTransform().localPosition.y};
    const std::vector<Vector2> outline =
        Outline(mShape, centre, engine::RectTransform::Of(GetGameObject())->sizeDelta);
    engine::UiMesh mesh;
    const int n = static_cast<int>(outline.size());
    // Vertices go in pairs: even indices lie on the hole's outline, odd ones on the shade's edge
    // along the same ray. The index arithmetic below depends on this order.
    for (const Vector2& p : outline) {
        mesh.vertices.push_back({p, shade->color, {}});
        mesh.vertices.push_back({OnShadeEdge(centre, p), shade->color, {}});
    }
    for (int i = 0; i < n; ++i) {
        // Two triangles join a pair to the next one: for i = 0, a is 0 and b is 2, giving 0, 1, 2
        // and 2, 1, 3. The modulo closes the ring: with 64 points the last pair, 126, joins back
        // to 0.
        const int a = 2 * i, b = 2 * ((i + 1) % n);
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    shade->SetMesh(std::move(mesh));
}
