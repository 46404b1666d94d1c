/*
 * Collects the reward rows of one round in file order.
 */
#include "tables/StaticSevenDayTaskReward.h"

#include <algorithm>

std::vector<const Static_SevenDayTaskReward_t*> StaticSevenDayTaskReward::GetTaskRewardByRound(
    int roundIndex) const {
    std::vector<const Static_SevenDayTaskReward_t*> rows;
    if (mDatas.empty()) return rows;
    // When the last row has round 4, a request for round 9 gives the rewards of round 4. This
    // needs the highest round at the end of the file.
    const int round = std::min(roundIndex, mDatas.back().second.Round);
    for (const auto& [id, row] : mDatas)
        if (row.Round == round) rows.push_back(&row);
    return rows;
}
