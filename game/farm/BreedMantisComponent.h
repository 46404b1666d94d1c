#pragma once
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

// The farm's press and drag handler on a unit template. The battle scenes clear mCanControll so
// that battle units cannot be dragged as farm units; the farm gives it its handlers.
class BreedMantisComponent : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    bool mCanControll = true;
};
