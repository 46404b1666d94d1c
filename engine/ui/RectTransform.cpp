/*
 * Turns each UI object's anchors, pivot, size and Transform into a local rectangle and a map to
 * canvas space, and remembers where the draw pass last showed it. Geometry flows downwards:
 * ComputeAsRoot seeds a canvas, then ComputeFrom derives a child from its parent's finished
 * rectangle and map, so parents must come first. The corner, bounds and hit queries read those
 * stored results, so a changed anchor or size reaches them only after the next layout or
 * ForceUpdate.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

const RectTransform::NodeParts& RectTransform::Parts() const {
    const GameObject& object = *GetGameObject();
    // The returned reference is the cache itself, so a call made after the component revision
    // changes replaces what an earlier caller still holds.
    if (mPartsKnown && mPartsRevision == object.ComponentRevision()) return mParts;
    mParts = {object.GetComponent<CanvasGroup>(), object.GetComponent<Mask>(),
              object.GetComponent<LayoutGroup>(), object.GetComponents<Graphic>()};
    mPartsKnown = true;
    mPartsRevision = object.ComponentRevision();
    return mParts;
}

Vector2 RectTransform::GetAnchoredPosition() const {
    const Vector3& p = GetGameObject()->GetTransform().localPosition;
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Vector3& p = GetGameObject()->GetTransform().localPosition;
    p.x = position.x;
    p.y = position.y;
}

Vector2 RectTransform::GetOffsetMin() const {
    const Vector2 pos = GetAnchoredPosition();
    return {pos.x - sizeDelta.x * pivot.x, pos.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::GetOffsetMax() const {
    const Vector2 pos = GetAnchoredPosition();
    return {pos.x + sizeDelta.x * (1 - pivot.x), pos.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 delta = offset - GetOffsetMin();
    // Moves the lower-left corner and keeps the upper-right one. With size 100, pivot 0.5 and
    // position 0 the edges are -50 and 50; setting -70 gives delta -20, size 120 and position -10,
    // so the edges become -70 and 50.
    sizeDelta = sizeDelta - delta;
    const Vector2 pos = GetAnchoredPosition();
    SetAnchoredPosition({pos.x + delta.x * (1 - pivot.x), pos.y + delta.y * (1 - pivot.y)});
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 delta = offset - GetOffsetMax();
    // The mirror case: the position shifts by the pivot's share of the growth, which leaves the
    // lower-left corner where it was.
    sizeDelta = sizeDelta + delta;
    const Vector2 pos = GetAnchoredPosition();
    SetAnchoredPosition({pos.x + delta.x * pivot.x, pos.y + delta.y * pivot.y});
}

std::array<Vector2, 4> RectTransform::GetCanvasCorners() const {
    const RectF& r = mRect;
    return {mLocalToCanvas.Apply({r.x, r.y + r.h}), mLocalToCanvas.Apply({r.x + r.w, r.y + r.h}),
            mLocalToCanvas.Apply({r.x + r.w, r.y}), mLocalToCanvas.Apply({r.x, r.y})};
}

Vector2 RectTransform::GetCanvasCenter() const {
    return mLocalToCanvas.Apply({mRect.x + mRect.w * 0.5f, mRect.y + mRect.h * 0.5f});
}

RectF RectTransform::GetCanvasBounds() const {
    const std::array<Vector2, 4> corners = GetCanvasCorners();
    return CornerBounds(corners);
}

std::optional<RectF> RectTransform::LastDrawnRect() const {
    // A record counts only for the current pass, so nothing has to clear old ones. The zero test
    // keeps a never recorded object from matching a pass count of 0.
    if (mDrawnPass == 0 || mDrawnPass != UiSystem::DrawPassCount()) return std::nullopt;
    return mDrawnRect;
}

// An object outside its clip is not shown; one of no size counts as shown when its point is inside.
void RectTransform::RecordDrawn(const RectF* clip) {
    RectF r = GetCanvasBounds();
    if (clip) {
        const float x0 = std::max(r.x, clip->x), y0 = std::max(r.y, clip->y);
        const float x1 = std::min(r.x + r.w, clip->x + clip->w), y1 = std::min(r.y + r.h, clip->y + clip->h);
        // Returning here leaves the older pass number in place, which is what makes LastDrawnRect
        // answer none. The strict comparison lets a zero-size overlap through.
        if (x1 < x0 || y1 < y0) return;
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    mDrawnRect = r;
    mDrawnPass = UiSystem::DrawPassCount();
}

std::optional<RectF> LastDrawnRect(const GameObject* object) {
    if (!object || object->IsDestroyed()) return std::nullopt;
    const RectTransform* rect = RectTransform::Of(object);
    return rect ? rect->LastDrawnRect() : std::nullopt;
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    // A map flattened by a zero scale has no inverse to take the point back through.
    if (mLocalToCanvas.Determinant() == 0) return false;
    return mRect.Contains(CanvasToLocal(canvasPoint));
}

void RectTransform::ComputeFrom(const RectTransform& parent) {
    const RectF& p = parent.mRect;
    // The size is the anchors' span of the parent plus sizeDelta: in a parent 1000 wide, anchors 0
    // to 1 with sizeDelta.x -40 give 960.
    const float w = p.w * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = p.h * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    mRect = {-pivot.x * w, -pivot.y * h, w, h};
    const Vector2 pos = GetAnchoredPosition();
    const Vector2 at{p.x + p.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) + pos.x,
                     p.y + p.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) + pos.y};
    const Transform& t = GetGameObject()->GetTransform();
    // Read from the right: scale and rotation act about the pivot, which is the local origin, then
    // the pivot is placed in the parent.
    mLocalToCanvas = parent.mLocalToCanvas * Affine::Translate(at) * Affine::Rotate(t.localRotation) *
                     Affine::Scale(t.localScale.x, t.localScale.y);
}

void RectTransform::ComputeAsRoot(const RectF& rect, const Affine& localToCanvas) {
    mRect = rect;
    mLocalToCanvas = localToCanvas;
}

void RectTransform::ForceUpdate() {
    std::vector<GameObject*> chain;
    for (GameObject* o = GetGameObject(); o; o = o->GetParent()) chain.push_back(o);
    std::reverse(chain.begin(), chain.end());
    const RectTransform* parent = nullptr;
    for (GameObject* o : chain) {
        RectTransform* rt = Of(o);
        if (!rt) {
            // An object without a RectTransform breaks the chain: the next rectangle below it
            // keeps its stored values unless it has a Canvas to start from.
            parent = nullptr;
            continue;
        }
        if (Canvas* canvas = o->GetComponent<Canvas>())
            canvas->ComputeRoot();
        else if (parent)
            rt->ComputeFrom(*parent);
        parent = rt;
    }
    Canvas::LayoutSubtree(GetGameObject());
}

GameObject* CreateUiObject(GameObject* parent, std::string name) {
    GameObject* o = parent->CreateChild(std::move(name));
    o->AddComponent<RectTransform>();
    return o;
}

}  // namespace engine
