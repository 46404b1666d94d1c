#pragma once
#include "battle/units/EventTriggerBaseType.h"
#include "battle/units/ExecutionParameters.h"

class BattleUnitObjectData;

// A unit's event dispatcher: every event fired on a unit goes through it, and the unit then reacts
// to it itself (rage gain).
class EventComponent {
  public:
    explicit EventComponent(BattleUnitObjectData* owner) : mOwner(owner) {}
    void TriggerEvent(EventTriggerBaseType type, const ExecutionParameters& parameters);

    BattleUnitObjectData* mOwner;
};
