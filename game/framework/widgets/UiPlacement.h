#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Placing UI objects at points of the canvas (1080 x 1920 units, y down) whatever their parents.
class UiPlacement {
  public:
    // The canvas point at the centre of a UI object's rectangle (laid out now).
    static engine::Vector2 CanvasCenterOf(engine::GameObject* object);
    // The anchored position that puts the centre of a child of parent, anchored at the parent's
    // centre, on the canvas point.
    static engine::Vector2 AnchoredAt(engine::GameObject* parent, engine::Vector2 canvasPoint);
    // A new, active object under parent with an image that looks like the source: same sprite,
    // colour and size, centre-anchored.
    static engine::GameObject* CopyImage(const engine::Image& source, engine::GameObject* parent);
};
