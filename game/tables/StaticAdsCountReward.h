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
    //@@LOOKUPS
};
