#pragma once
#include "engine/ui/LiveSet.h"

namespace engine {

class Camera;
class Canvas;
class Collider2D;
class SpriteRenderer;

// Hooks the UI into the frame loop: pointer events in the input phase, and in the draw phase the
// layout pass and the frame's draw list (world sprites through the main camera, then the canvases).
// Installed on first use by any canvas, camera, sprite renderer or collider.
class UiSystem {
  public:
    static void EnsureInstalled();
    // Lays out every canvas and refills the frame's draw list.
    static void DrawFrame();

    static LiveSet<Canvas>& Canvases();
    static LiveSet<Camera>& Cameras();
    static LiveSet<SpriteRenderer>& Sprites();
    static LiveSet<Collider2D>& Colliders();
};

}  // namespace engine
