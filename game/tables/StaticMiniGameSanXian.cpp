/*
 * Picks a reward row either by a weighted draw or by a count, which one of the two lookups limits
 * to the range of the table.
 */
#include "tables/StaticMiniGameSanXian.h"

#include "tables/WeightedRow.h"

const Static_MiniGameSanXian_t* StaticMiniGameSanXian::GetRandomMiniGameDataByWeight(int count) const {
    if (count != -1) return Find(count);
    return WeightedRow(mDatas, &Static_MiniGameSanXian_t::Weight);
}

const Static_MiniGameSanXian_t* StaticMiniGameSanXian::GetMiniGameData(int count) const {
    // front and back need at least one row, so the empty table is answered first.
    if (mDatas.empty()) return nullptr;
    if (mDatas.front().first >= count) return &mDatas.front().second;
    if (count >= mDatas.back().first) return &mDatas.back().second;
    return Find(count);
}
