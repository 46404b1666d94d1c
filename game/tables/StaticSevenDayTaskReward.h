#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
    const Static_SevenDayTaskReward_t* GetSevenTaskReward(const std::string& id) const { return Find(id); }
    // The rewards of a round, capped at the last row's round.
    std::vector<const Static_SevenDayTaskReward_t*> GetTaskRewardByRound(int roundIndex) const;
    // RequirePoint of the last row; 0 for an empty table.
    int GetMaxPoint() const { return mDatas.empty() ? 0 : mDatas.back().second.RequirePoint; }
};
