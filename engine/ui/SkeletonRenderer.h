#pragma once
#include "engine/ui/Renderer.h"

namespace engine {

// Draws the skeleton animation on its object: each slot's attachment as a sprite placed on the
// slot's bone, in slot order, all of them at the object's place in the world order. Skeleton units
// are pixels, pixelsPerUnit of them to a world unit.
class SkeletonRenderer : public Renderer {
  public:
    Color color;
    float pixelsPerUnit = 100;

    void Draw(const Camera& camera, DrawList& out) const override;
};

}  // namespace engine
