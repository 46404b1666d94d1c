#pragma once
#include <cstdint>

#include "engine/ui/LiveSet.h"

namespace engine {

class Camera;
class Canvas;
class Collider2D;
class Renderer;

// Hooks the UI into the frame loop: pointer events in the input phase, and in the draw phase the
// layout pass and the frame's draw list (world renderers through the main camera, then the
// canvases). Installed on first use by any canvas, camera, renderer or collider.
class UiSystem {
  public:
    static void EnsureInstalled();
    // Lays out every canvas and refills the frame's draw list.
    static void DrawFrame();
    // A run with nothing to show (no window, no one reading the draw list) can leave the draw
    // phase out: nothing the frame's logic reads is made there. On by default and after a reset.
    static void SetDrawing(bool on);
    // Rises once in every frame's draw phase, drawn or left out, and on every DrawFrame: the pass
    // whose drawn places RectTransform::LastDrawnRect answers with.
    static uint64_t DrawPassCount();

    static LiveSet<Canvas>& Canvases();
    static LiveSet<Camera>& Cameras();
    static LiveSet<Renderer>& Renderers();
    // Rises each time a world renderer or canvas becomes live: the tie-break of the world order.
    static uint64_t NextLiveSerial();
    static LiveSet<Collider2D>& Colliders();
};

}  // namespace engine
