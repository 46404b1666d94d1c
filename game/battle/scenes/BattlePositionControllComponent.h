#pragma once
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

// The formation drag handler of a unit in the chapter battle. In fight mode a tap opens the unit
// information panel instead of dragging; the end of a battle takes it out of fight mode. The
// formation grid gives it its drag.
class BattlePositionControllComponent : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    bool mIsFighting = false;
};
