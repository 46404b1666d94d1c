#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiState.h"

namespace engine {

// A UI element that draws (image, text, mesh). It takes touches on its rectangle when raycastTarget
// is set; disabling the component stops both drawing and touches.
class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;

    // Appends this graphic's draw commands, in canvas space.
    virtual void Draw(const RectTransform& rect, const UiState& state, DrawList& out) = 0;
    virtual bool HitTest(const RectTransform& rect, Vector2 canvasPoint) const {
        return rect.ContainsCanvasPoint(canvasPoint);
    }

  protected:
    // Makes `c` (a default command) a quad over the given local rectangle (y up, relative to the
    // pivot) in this graphic's colour, faded and clipped by the state.
    void MakeQuad(DrawCommand& c, const RectTransform& rect, const UiState& state, const RectF& local) const;
};

// Colour with its alpha multiplied.
inline Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

}  // namespace engine
