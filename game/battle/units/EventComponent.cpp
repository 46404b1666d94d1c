#include "battle/units/EventComponent.h"

#include "battle/units/BattleUnitObjectData.h"

void EventComponent::TriggerEvent(EventTriggerBaseType type, const ExecutionParameters& parameters) {
    if (mOwner) mOwner->CheckTrigger(type, parameters);
}
