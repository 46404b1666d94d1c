#pragma once
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiState.h"

namespace engine::ui_tree {

using State = UiState;

inline RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline State Apply(State s, const CanvasGroup* group) {
    if (!group || !group->IsEnabled()) return s;
    s.alpha *= group->alpha;
    s.interactable = s.interactable && group->interactable;
    s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
    return s;
}

inline State ClipTo(State s, const RectTransform& rt) {
    const RectF bounds = rt.GetCanvasBounds();
    s.clip = s.clipped ? Intersect(s.clip, bounds) : bounds;
    s.clipped = true;
    return s;
}

// Visits the active UI subtree of a node in draw order (parents before children, the last child
// last). With layout, computes each rectangle first and lets layout groups place their children.
// visit(GameObject*, RectTransform&, const State&, const Mask*) runs for every node.
template <typename Visit>
void Walk(GameObject* node, const RectTransform* parent, const State& inherited, bool layout, Visit& visit) {
    if (!node->IsActiveSelf() || node->IsDestroyed()) return;
    RectTransform* rt = RectTransform::Of(node);
    if (!rt) return;
    if (layout && parent) rt->ComputeFrom(*parent);
    const RectTransform::NodeParts& parts = rt->Parts();
    const State state = Apply(inherited, parts.group);
    const Mask* mask = parts.mask;
    if (mask && !mask->IsEnabled()) mask = nullptr;
    visit(node, *rt, state, mask);
    if (layout)
        if (LayoutGroup* group = rt->Parts().layout; group && group->IsEnabled()) group->Arrange();
    const State below = mask ? ClipTo(state, *rt) : state;
    const auto& children = node->RawChildren();
    for (size_t i = 0; i < children.size(); ++i) Walk(children[i].get(), rt, below, layout, visit);
}

// Every canvas in draw order; the canvas root is computed (with layout) and walked.
template <typename Visit>
void WalkCanvases(bool layout, Visit& visit) {
    for (Canvas* canvas : Canvas::AllInDrawOrder()) {
        if (layout) canvas->ComputeRoot();
        Walk(canvas->GetGameObject(), nullptr, State{}, layout, visit);
    }
}

}  // namespace engine::ui_tree
