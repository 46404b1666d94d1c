#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"
#include "engine/ui/Affine.h"

namespace engine {

class Camera;

// Map from an object's local space to the world (its world position, rotation and scale in x, y).
Affine WorldMatrixOf(const GameObject& object);

// A sprite in the world, drawn through the main camera before the UI. Higher sortingOrder draws on
// top; equal orders draw in the order the renderers became live.
class SpriteRenderer : public Component {
  public:
    std::string sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    // Size in world units; zero takes the sprite's pixel size / pixelsPerUnit (1 x 1 when unknown).
    Vector2 size{0, 0};
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};

    Vector2 WorldSize() const;
    void Draw(const Camera& camera, DrawList& out) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
