#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

// The touch filter of a guide cut-out: with a target, the cut-out's graphics take no touch inside
// the target's rectangle, so the touch reaches the target in the hole; without one they take all.
class GuidanceEventPenetrate : public engine::Component, public engine::IRaycastFilter {
  public:
    engine::Handle<engine::Image> targetImage;

    void SetTargetImage(engine::Image* target) { targetImage = engine::Handle<engine::Image>(target); }
    bool IsRaycastLocationValid(engine::Vector2 canvasPoint) const override;
};
