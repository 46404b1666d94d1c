#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine.h"

namespace engine {

// An orthographic view of the world (x right, y up) onto the canvas space: the camera's object
// position is the centre of the view and orthographicSize is half the view's height in world units.
class Camera : public Component {
  public:
    float orthographicSize = 5;

    // The first live camera, or none.
    static Camera* Main();
    // Canvas units per world unit.
    float Zoom() const;
    Vector2 WorldToCanvas(Vector3 world) const;
    // The same map as an affine map of world x, y.
    Affine WorldToCanvasMap() const;
    // The world point (z 0) seen at a canvas point.
    Vector3 CanvasToWorld(Vector2 canvas) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
