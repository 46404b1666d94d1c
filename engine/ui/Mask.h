#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the children to this object's rectangle (its canvas bounds), for drawing and for touches.
class Mask : public Component {
  public:
    bool showMaskGraphic = true;
};

}  // namespace engine
