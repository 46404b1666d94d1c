#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_SevenDayTaskReward_t {
    std::string Id;
    int32_t Round = 0;
    int32_t RequirePoint = 0;
    std::string RewardType;
    std::string RewardId;
    std::string RewardNum;
    std::string Des;

    TABLE_COLUMNS(Id, Round, RequirePoint, RewardType, RewardId, RewardNum, Des)
};

class StaticSevenDayTaskReward
    : public StaticTable<Static_SevenDayTaskReward_t, &Static_SevenDayTaskReward_t::Id> {
  public:
    StaticSevenDayTaskReward() : StaticTable("SevenDayTaskReward") {}
    //@@LOOKUPS
};
