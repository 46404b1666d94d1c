#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"

namespace engine {

class GameObject;

// The root of a UI tree. Its rectangle is the reference resolution, fitted (keeping aspect) into the
// 1080 x 1920 canvas space; every UI position and size below it is in its units. The back end tells
// the canvas the window's size; the canvas space is shown letter-boxed in it.
//
// A world-space canvas (hp bars over units) sits on a world object instead: its rectangle is its
// RectTransform's size around its pivot, in the object's local units (world units at scale 1), and
// it moves, turns and scales with the object. It is drawn through the main camera in the world
// pass, ordered among the world renderers by sortingOrder and its object's z; the pointer never
// hits its graphics, so it never counts as pointer-over-UI.
class Canvas : public Component {
  public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;

    Vector2 referenceResolution{kWidth, kHeight};
    int sortingOrder = 0;  // higher draws later (on top); equal orders keep scene order
    bool worldSpace = false;

    // When it became live: the last key of the world order.
    uint64_t LiveSerial() const { return mLiveSerial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Sets the root rectangle from the reference resolution (world space: from its size and the
    // main camera).
    void ComputeRoot();

    // --- the window
    static void SetWindowSize(int width, int height);
    static Vector2 WindowSize();
    // Part of the window (pixels) that shows the canvas space.
    static RectF WindowViewport();
    static Vector2 WindowToCanvas(Vector2 windowPoint);
    static Vector2 CanvasToWindow(Vector2 canvasPoint);

    // Live top-level screen canvases of the active and the kept scene, in draw order.
    static std::vector<Canvas*> AllInDrawOrder();
    // Live top-level world-space canvases, in the order they became live.
    static std::vector<Canvas*> AllWorldSpace();
    // Recomputes every canvas's rectangles and layouts now (world-space ones too).
    static void ForceUpdateCanvases();
    // Recomputes the subtree below an object whose own rectangle is up to date.
    static void LayoutSubtree(GameObject* object);

  private:
    uint64_t mLiveSerial = 0;
};

}  // namespace engine
