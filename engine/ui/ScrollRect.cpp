/*
 * Moves a content rectangle inside a viewport by drag, by inertia and spring, or by a normalised
 * position. Refresh measures both rectangles in the viewport's local space, and the other steps
 * work from those bounds, so it has to succeed first and run again after each move. Drag events
 * place the content directly and Update then estimates its velocity; after release Animate spends
 * that velocity, and Update reports any change of the bounds.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far an over-stretched content follows the finger: less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but never reaches it: 100 past the edge of a view of 1000 gives about
    // 52.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::View() {
    return viewport ? viewport.Get() : RectTransform::Of(GetGameObject());
}

// Recomputes the rectangles and the content's bounds in the viewport's local space.
bool ScrollRect::Refresh() {
    RectTransform* view = View();
    if (!view || !content) return false;
    view->ForceUpdate();
    const RectF v = view->GetRect();
    mView = {{v.x, v.y}, {v.x + v.w, v.y + v.h}};
    const Affine toView = view->LocalToCanvas().Inverse() * content->LocalToCanvas();
    const RectF c = content->GetRect();
    // Starts inside out so the first corner sets both ends. All four corners are needed because
    // the content may be rotated against the view.
    mContent = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (Vector2 corner : {Vector2{c.x, c.y}, Vector2{c.x + c.w, c.y}, Vector2{c.x, c.y + c.h},
                           Vector2{c.x + c.w, c.y + c.h}}) {
        const Vector2 p = toView.Apply(corner);
        mContent.min = {std::min(mContent.min.x, p.x), std::min(mContent.min.y, p.y)};
        mContent.max = {std::max(mContent.max.x, p.x), std::max(mContent.max.y, p.y)};
    }
    return true;
}

// The move that brings the content (shifted by delta) back inside the view on the scrolling axes;
// a content smaller than the view is kept at its pivot's side.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float cmin = Axis(mContent.min, a) + Axis(delta, a), cmax = Axis(mContent.max, a) + Axis(delta, a);
        const float viewSize = Axis(mView.max, a) - Axis(mView.min, a);
        // Widens a small content to the view's size on paper. In a view from 0 to 100, content
        // from 0 to 60 with pivot 1 becomes -40 to 60, so the offset is 40 and it ends up at 40 to
        // 100.
        if (const float excess = viewSize - (cmax - cmin); excess > 0) {
            const float pivot = Axis(content->pivot, a);
            cmin -= excess * pivot;
            cmax += excess * (1 - pivot);
        }
        if (cmin > Axis(mView.min, a))
            Axis(offset, a) = Axis(mView.min, a) - cmin;
        else if (cmax < Axis(mView.max, a))
            Axis(offset, a) = Axis(mView.max, a) - cmax;
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 position) {
    const Vector2 current = content->GetAnchoredPosition();
    // An axis that does not scroll keeps its present coordinate, whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    Refresh();
}

Vector2 ScrollRect::GetNormalizedPosition() {
    if (!Refresh()) return {};
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        const float hidden =
            (Axis(mContent.max, a) - Axis(mContent.min, a)) - (Axis(mView.max, a) - Axis(mView.min, a));
        const float shift = Axis(mView.min, a) - Axis(mContent.min, a);
        // With the view at 0 to 100 and the content at -50 to 250, 200 is hidden and the shift is
        // 50, giving 0.25. Content that fits has nothing to divide by and reports only 0 or 1.
        Axis(out, a) = hidden > 0 ? shift / hidden : (shift > 0 ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::SetAxis(int axis, float value) {
    if (!Refresh()) return;
    const float hidden = (Axis(mContent.max, axis) - Axis(mContent.min, axis)) -
                         (Axis(mView.max, axis) - Axis(mView.min, axis));
    // The inverse of GetNormalizedPosition: 0.25 with 200 hidden puts the content's minimum 50
    // below the view's. The value is not clamped, and the horizontal and vertical switches are not
    // consulted.
    const float wantedMin = Axis(mView.min, axis) - value * hidden;
    Vector2 p = content->GetAnchoredPosition();
    Axis(p, axis) += wantedMin - Axis(mContent.min, axis);
    content->SetAnchoredPosition(p);
    Refresh();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!Refresh()) return;
    mDragging = true;
    velocity = {};
    // From where the finger went down, so the content follows it exactly past the drag threshold.
    mPointerStart = View()->CanvasToLocal(data.pressPosition);
    mContentStart = content->GetAnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!mDragging || !Refresh()) return;
    Vector2 position = mContentStart + (View()->CanvasToLocal(data.position) - mPointerStart);
    // Offset expects a move from the measured bounds, hence the difference from the current
    // position. Adding the result puts the content at the edge; the elastic case then gives back
    // part of the overshoot.
    const Vector2 offset = Offset(position - content->GetAnchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (Axis(offset, a) != 0)
                Axis(position, a) -= RubberDelta(Axis(offset, a), Axis(mView.max, a) - Axis(mView.min, a));
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    mDragging = false;
}

void ScrollRect::Animate(float dt) {
    const Vector2 offset = Offset({});
    Vector2 position = content->GetAnchoredPosition();
    if (!mDragging && (offset != Vector2{} || velocity != Vector2{})) {
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity, a);
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                Axis(position, a) =
                    SmoothDamp(Axis(position, a), Axis(position, a) + Axis(offset, a), v, elasticity, dt);
                // Speeds under one unit per second are cut to zero so that the motion comes to an
                // end.
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                // The power of dt makes the decay independent of the frame rate: at 0.135, a speed
                // of 1000 falls to about 367 after half a second and 135 after one.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                Axis(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position = position + Offset(position - content->GetAnchoredPosition());
        MoveContent(position);
    }
    if (mDragging && inertia) {
        // Follows the finger's speed smoothly, taking a sixth of the difference at 60 frames a
        // second. Holding still before release lets the velocity fade, so the content is not
        // flung.
        const Vector2 moved = (content->GetAnchoredPosition() - mPrevPosition) * (1 / dt);
        const float t = std::min(1.0f, dt * 10);
        velocity = velocity + (moved - velocity) * t;
    }
    mPrevPosition = content->GetAnchoredPosition();
}

void ScrollRect::Update() {
    if (!Refresh()) return;
    const float dt = Time::unscaledDeltaTime;
    // Animate divides by dt, so a frame of no duration must skip it.
    if (dt > 0) Animate(dt);
    // The first Update only records the bounds. They are stored before the event is sent, so a
    // move made by a handler is noticed in the next Update.
    const bool changed = mHasReported && mContent != mReportedContent;
    mHasReported = true;
    mReportedContent = mContent;
    if (changed) onValueChanged.Invoke(GetNormalizedPosition());
}

}  // namespace engine
