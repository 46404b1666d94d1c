#pragma once
#include "engine/ui/PointerEvents.h"
#include "framework/CustomBehaviour.h"

// The trough: a tap switches food mode once feeding is unlocked, with its "on" look on the food
// button.
class BreedFoodComponent : public CustomBehaviour, public engine::IWorldPointerHandler {
  public:
    void OnMouseUpAsButton(engine::PointerEventData& data) override;
};
