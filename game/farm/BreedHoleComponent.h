#pragma once
#include "engine/ui/PointerEvents.h"
#include "framework/CustomBehaviour.h"

// The hole of the hero area: a tap, once the hero draw is unlocked, zooms onto the chrysalis and
// opens the hero draw.
class BreedHoleComponent : public CustomBehaviour, public engine::IWorldPointerHandler {
  public:
    void OnMouseUpAsButton(engine::PointerEventData& data) override;
};
