#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"

namespace engine {

class GameObject;

// The root of a UI tree. Its rectangle is the reference resolution, fitted (keeping aspect) into the
// 1080 x 1920 canvas space; every UI position and size below it is in its units. The back end tells
// the canvas the window's size; the canvas space is shown letter-boxed in it.
class Canvas : public Component {
  public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;

    Vector2 referenceResolution{kWidth, kHeight};
    int sortingOrder = 0;  // higher draws later (on top); equal orders keep scene order

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Sets the root rectangle from the reference resolution.
    void ComputeRoot();

    // --- the window
    static void SetWindowSize(int width, int height);
    static Vector2 WindowSize();
    // Part of the window (pixels) that shows the canvas space.
    static RectF WindowViewport();
    static Vector2 WindowToCanvas(Vector2 windowPoint);
    static Vector2 CanvasToWindow(Vector2 canvasPoint);

    // Live top-level canvases of the active and the kept scene, in draw order.
    static std::vector<Canvas*> AllInDrawOrder();
    // Recomputes every canvas's rectangles and layouts now.
    static void ForceUpdateCanvases();
    // Recomputes the subtree below an object whose own rectangle is up to date.
    static void LayoutSubtree(GameObject* object);
};

}  // namespace engine
