/*
 * Draws an object's skeleton animation inside the UI: AppendSkeletonQuads makes the quads from a
 * canvas map, and a callback puts colour and clip on each one.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SkeletonRenderer.h"

namespace engine {

SkeletonAnimation* SkeletonGraphic::Animation() const {
    return GetGameObject()->GetComponent<SkeletonAnimation>();
}

void SkeletonGraphic::Draw(const RectTransform& rect, const UiState& state, DrawList& out) {
    SkeletonAnimation* animation = Animation();
    if (!animation) return;
    const Color faded = Faded(color, state.alpha);
    // The scale is rightmost, so it acts on skeleton points before the rectangle's own map.
    AppendSkeletonQuads(
        animation->GetSkeleton(), rect.LocalToCanvas() * Affine::Scale(scale, scale),
        GetGameObject()->GetPath(),
        [&](DrawCommand& c) {
            c.color = faded;
            c.clipped = state.clipped;
            c.clip = state.clip;
        },
        out);
}

}  // namespace engine
