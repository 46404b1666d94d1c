#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonAnimation;

// The skeleton animation on its object drawn as a UI graphic: its attachments in slot order at the
// graphic's place among its siblings, the skeleton's origin on the rectangle's pivot, scale canvas
// units to a skeleton unit. It takes the graphic's colour, the canvas groups' fade and the masks'
// clip; a negative x scale on the rectangle mirrors it.
class SkeletonGraphic : public Graphic {
  public:
    float scale = 1;

    // The skeleton it draws; null until the object has one.
    SkeletonAnimation* Animation() const;
    void Draw(const RectTransform& rect, const UiState& state, DrawList& out) override;
};

}  // namespace engine
