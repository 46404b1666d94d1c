/*
 * Holds the rows of the MiniGameSanXian table, keyed by Count, and offers two lookups that treat a
 * count outside the table differently: one answers null, the other the nearest end row.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_MiniGameSanXian_t {
    int32_t Count = 0;
    std::string RewardType;
    std::string RewardID;
    std::string RewardCount;
    std::string RewardWeight;
    int32_t ExchangeNum = 0;
    float ExchangeSpeed = 0;
    int32_t Weight = 0;
    std::string ActionWeight;
    std::string Remark;

    TABLE_COLUMNS(Count, RewardType, RewardID, RewardCount, RewardWeight, ExchangeNum, ExchangeSpeed, Weight,
                  ActionWeight, Remark)
};

class StaticMiniGameSanXian : public StaticTable<Static_MiniGameSanXian_t, &Static_MiniGameSanXian_t::Count> {
  public:
    StaticMiniGameSanXian() : StaticTable("MiniGameSanXian") {}
    // With count -1 a row drawn by Weight; otherwise the row keyed count (null when none).
    const Static_MiniGameSanXian_t* GetRandomMiniGameDataByWeight(int count) const;
    // Relies on rows in ascending Count. With keys 1, 3 and 5, a count of 0 gives row 1 and 9
    // gives row 5, but 2 gives null, since a gap inside the range is not filled.
    const Static_MiniGameSanXian_t* GetMiniGameData(int count) const;
};
