/*
 * Holds the rows of the MantisEvent table, keyed by BubbleId. A caller takes one row by its key,
 * walks all of them in file order, or has one drawn by weight. Each way hands out the table's own
 * rows rather than copies, so a kept pointer or reference to a row ends with the next Init or
 * DeInit.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_MantisEvent_t {
    int32_t BubbleId = 0;
    int32_t EventType = 0;
    int32_t TriggerWeight = 0;
    int32_t Unlock = 0;
    int32_t RewardType = 0;
    float RewardValue1 = 0;
    float RewardValue2 = 0;
    std::string RewardDes;
    std::string Describe;
    std::string OptionDescribe1;
    std::string OptionDescribe2;
    std::string UnlockDes;
    std::string Remarks;

    TABLE_COLUMNS(BubbleId, EventType, TriggerWeight, Unlock, RewardType, RewardValue1, RewardValue2,
                  RewardDes, Describe, OptionDescribe1, OptionDescribe2, UnlockDes, Remarks)
};

class StaticMantisEvent : public StaticTable<Static_MantisEvent_t, &Static_MantisEvent_t::BubbleId> {
  public:
    StaticMantisEvent() : StaticTable("MantisEvent") {}
    const Static_MantisEvent_t* GetMantisEvent(int eventID) const { return Find(eventID); }
    const Container& GetAllDatas() const { return mDatas; }
    // A row drawn by TriggerWeight; null for an empty table.
    const Static_MantisEvent_t* GetRandomEventByWeight() const;
};
