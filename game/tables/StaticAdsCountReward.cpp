/*
 * Finds the next milestone by scanning the rows in order.
 */
#include "tables/StaticAdsCountReward.h"

int64_t StaticAdsCountReward::GetNextTimes(int64_t times) const {
    for (const auto& [count, row] : mDatas)
        if (count > times) return count;
    return -1;
}
