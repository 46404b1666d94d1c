/*
 * Draws an event row at random, with TriggerWeight as the weight.
 */
#include "tables/StaticMantisEvent.h"

#include "tables/WeightedRow.h"

const Static_MantisEvent_t* StaticMantisEvent::GetRandomEventByWeight() const {
    return WeightedRow(mDatas, &Static_MantisEvent_t::TriggerWeight);
}
