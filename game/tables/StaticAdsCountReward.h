/*
 * Describes a table of reward milestones whose single column, Count, is also the row key, so
 * IsHasTimes is a key lookup while GetNextTimes has to walk the rows.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_AdsCountReward_t {
    int64_t Count = 0;

    TABLE_COLUMNS(Count)
};

class StaticAdsCountReward : public StaticTable<Static_AdsCountReward_t, &Static_AdsCountReward_t::Count> {
  public:
    StaticAdsCountReward() : StaticTable("AdsCountReward") {}
    bool IsHasTimes(int64_t times) const { return mDatas.contains(times); }
    // The first milestone in file order above times; -1 when none.
    int64_t GetNextTimes(int64_t times) const;
};
