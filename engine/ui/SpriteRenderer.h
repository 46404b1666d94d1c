#pragma once
#include <string>

#include "engine/core/DrawList.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Renderer.h"

namespace engine {

class Camera;
class GameObject;

// Map from an object's local space to the world (its world position, rotation and scale in x, y).
Affine WorldMatrixOf(const GameObject& object);

// A sprite's size in world units at pixelsPerUnit (1 x 1 when its pixel size is unknown).
Vector2 SpriteNativeWorldSize(const std::string& sprite, float pixelsPerUnit);

// Makes `c` (a default command) a quad of `size`, placed by `pivot` (fractions, 0 0 bottom-left) in
// the space that `toCanvas` maps to canvas units, showing `sprite` (empty: a solid colour).
void SpriteQuad(DrawCommand& c, const Affine& toCanvas, const std::string& sprite, Vector2 size,
                Vector2 pivot);

// A sprite in the world.
class SpriteRenderer : public Renderer {
  public:
    std::string sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    // Size in world units; zero takes the sprite's pixel size / pixelsPerUnit (1 x 1 when unknown).
    Vector2 size{0, 0};
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};

    Vector2 WorldSize() const;
    void Draw(const Camera& camera, DrawList& out) const override;
};

}  // namespace engine
