/*
 * Computes canvas root rectangles, converts between window pixels and canvas space, and lists the
 * live canvases for drawing. Enabling a canvas takes a new serial and adds it to the list in
 * UiSystem, which the two queries filter down to canvases with no canvas above them. A forced
 * update computes a world-space root before walking the tree below it, since the children are
 * placed against that root. The window size is shared static state behind the viewport
 * conversions.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

struct WindowState {
    Vector2 size{Canvas::kWidth, Canvas::kHeight};
};

WindowState& Window() {
    static WindowState* state = [] {
        auto* s = new WindowState();
        // The state is never deleted, so the pointer held by the reset callback stays valid.
        RegisterReset([s] { *s = WindowState{}; });
        return s;
    }();
    return *state;
}

bool HasCanvasAncestor(const GameObject* object) {
    for (const GameObject* o = object->GetParent(); o; o = o->GetParent())
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

struct NoVisit {
    void operator()(GameObject*, RectTransform&, const ui_tree::State&, const Mask*) {}
};

}  // namespace

void Canvas::Awake() {
    // ComputeRoot returns early without a RectTransform, so one is added here when missing.
    if (!RectTransform::Of(GetGameObject())) GetGameObject()->AddComponent<RectTransform>();
    UiSystem::EnsureInstalled();
}

void Canvas::OnEnable() {
    mLiveSerial = UiSystem::NextLiveSerial();
    UiSystem::Canvases().Add(this);
}

void Canvas::OnDisable() {
    UiSystem::Canvases().Remove(this);
}

void Canvas::ComputeRoot() {
    RectTransform* rt = RectTransform::Of(GetGameObject());
    if (!rt) return;
    if (worldSpace) {
        const Vector2 size = rt->sizeDelta;
        const Camera* camera = Camera::Main();
        // Puts the pivot on the object's origin: size 100 x 20 with pivot (0.5, 0.5) starts at
        // (-50, -10).
        rt->ComputeAsRoot({-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y},
                          (camera ? camera->WorldToCanvasMap() : Affine{}) * WorldMatrixOf(*GetGameObject()));
        return;
    }
    const Vector2 ref = referenceResolution;
    // The smaller ratio keeps the whole reference visible: 2160 x 1920 gives min(0.5, 1) = 0.5.
    // The negative y scale below turns y-up into y-down.
    const float scale = (ref.x > 0 && ref.y > 0) ? std::min(kWidth / ref.x, kHeight / ref.y) : 1.0f;
    rt->ComputeAsRoot({-ref.x * 0.5f, -ref.y * 0.5f, ref.x, ref.y},
                      Affine::Translate({kWidth * 0.5f, kHeight * 0.5f}) * Affine::Scale(scale, -scale));
}

void Canvas::SetWindowSize(int width, int height) {
    // A side is at least 1 pixel, because WindowToCanvas divides by the viewport's size.
    Window().size = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vector2 Canvas::WindowSize() {
    return Window().size;
}

RectF Canvas::WindowViewport() {
    const Vector2 win = Window().size;
    // A 540 x 1200 window gives min(0.5, 0.625) = 0.5: a 540 x 960 viewport with 120 pixels left
    // above and below.
    const float scale = std::min(win.x / kWidth, win.y / kHeight);
    const float w = kWidth * scale, h = kHeight * scale;
    return {(win.x - w) * 0.5f, (win.y - h) * 0.5f, w, h};
}

Vector2 Canvas::WindowToCanvas(Vector2 windowPoint) {
    const RectF v = WindowViewport();
    return {(windowPoint.x - v.x) * kWidth / v.w, (windowPoint.y - v.y) * kHeight / v.h};
}

Vector2 Canvas::CanvasToWindow(Vector2 canvasPoint) {
    const RectF v = WindowViewport();
    return {v.x + canvasPoint.x * v.w / kWidth, v.y + canvasPoint.y * v.h / kHeight};
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    std::vector<Canvas*> out;
    Scene* kept = &World::Instance().GetKeptScene();
    for (Canvas* c : UiSystem::Canvases().Items())
        if (!c->worldSpace && !HasCanvasAncestor(c->GetGameObject())) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [kept](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // On equal orders the kept scene's canvases go last, so on top; the stable sort leaves
        // other ties in list order.
        return a->GetGameObject()->GetScene() != kept && b->GetGameObject()->GetScene() == kept;
    });
    return out;
}

std::vector<Canvas*> Canvas::AllWorldSpace() {
    std::vector<Canvas*> out;
    for (Canvas* c : UiSystem::Canvases().Items())
        if (c->worldSpace && !HasCanvasAncestor(c->GetGameObject())) out.push_back(c);
    return out;
}

void Canvas::ForceUpdateCanvases() {
    NoVisit visit;
    ui_tree::WalkCanvases(true, visit);
    for (Canvas* canvas : AllWorldSpace()) {
        canvas->ComputeRoot();
        ui_tree::Walk(canvas->GetGameObject(), nullptr, {}, true, visit);
    }
}

void Canvas::LayoutSubtree(GameObject* object) {
    RectTransform* rt = RectTransform::Of(object);
    if (!rt) return;
    // The walk below starts at the children, so the object's own group arranges them first.
    if (LayoutGroup* group = object->GetComponent<LayoutGroup>(); group && group->IsEnabled())
        group->Arrange();
    NoVisit visit;
    const auto& children = object->RawChildren();
    for (size_t i = 0; i < children.size(); ++i) ui_tree::Walk(children[i].get(), rt, {}, true, visit);
}

}  // namespace engine
