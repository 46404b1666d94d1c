#pragma once
#include "battle/units/EventTriggerBaseType.h"
#include "battle/units/ExecutionParameters.h"

class BattleUnitObjectData;

// A unit's event dispatcher. The unit fires its events through it; "Units that fight" completes
// it with the event-triggered skills.
class EventComponent {
  public:
    explicit EventComponent(BattleUnitObjectData* owner) : mOwner(owner) {}
    void TriggerEvent(EventTriggerBaseType /*type*/, const ExecutionParameters& /*parameters*/) {}

    BattleUnitObjectData* mOwner;
};
