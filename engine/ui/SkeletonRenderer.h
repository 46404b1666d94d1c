#pragma once
#include <functional>
#include <string>

#include "engine/ui/Affine.h"
#include "engine/ui/Renderer.h"

namespace engine {

class Skeleton;

// Appends each slot's attachment as a sprite quad placed on the slot's bone, in slot order;
// toCanvas maps skeleton units to canvas units. Each quad is named source + ":" + the slot's name
// and passed to finish (colour, fade, clip) once it is in the list. The world renderer and the UI
// graphic both draw skeletons through this.
void AppendSkeletonQuads(const Skeleton& skeleton, const Affine& toCanvas, const std::string& source,
                         const std::function<void(DrawCommand&)>& finish, DrawList& out);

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
