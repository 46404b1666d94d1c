/*
 * Fills in the canvas-space quad, tint and clip that image and mesh drawing both start from.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

void Graphic::MakeQuad(DrawCommand& c, const RectTransform& rect, const UiState& state,
                       const RectF& local) const {
    c.source = GetGameObject()->GetPath();
    const Affine& m = rect.LocalToCanvas();
    // The corners go top-left, top-right, bottom-right, bottom-left, because local y points up.
    c.corners[0] = m.Apply({local.x, local.y + local.h});
    c.corners[1] = m.Apply({local.x + local.w, local.y + local.h});
    c.corners[2] = m.Apply({local.x + local.w, local.y});
    c.corners[3] = m.Apply({local.x, local.y});
    c.color = Faded(color, state.alpha);
    c.clipped = state.clipped;
    c.clip = state.clip;
}

}  // namespace engine
