#pragma once
#include "engine/ui/PointerEvents.h"
#include "framework/CustomBehaviour.h"

// The tree: a tap, once the cave is unlocked, opens the talent canteen.
class BreedTreeComponent : public CustomBehaviour, public engine::IWorldPointerHandler {
  public:
    void OnMouseUpAsButton(engine::PointerEventData& data) override;
};
