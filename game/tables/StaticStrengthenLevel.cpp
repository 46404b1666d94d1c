/*
 * Finds upgrade rows by type and level through an index that is built on the first lookup after a
 * change. Init and DeInit mark the index as stale before they touch the rows, and GetStrength
 * rebuilds it when needed. The page type and last level are found by scanning the rows directly,
 * without the index.
 */
#include "tables/StaticStrengthenLevel.h"

#include <algorithm>

namespace {
int64_t RowKey(int id, int level) {
    // The id fills the upper 32 bits and the level the lower 32, so id 3 at level 5 gives 3 × 2^32
    // + 5. The cast to unsigned keeps a negative level from spreading its sign over the id.
    return (static_cast<int64_t>(id) << 32) | static_cast<uint32_t>(level);
}
}  // namespace

bool StaticStrengthenLevel::Init() {
    // Cleared before loading, so the index is dropped even when the load throws.
    mIndexed = false;
    return StaticListTable::Init();
}

void StaticStrengthenLevel::DeInit() {
    mIndexed = false;
    StaticListTable::DeInit();
}

void StaticStrengthenLevel::BuildIndex() const {
    mFirstRow.clear();
    // try_emplace keeps the entry already there, so the first of several rows with the same id and
    // level wins. The map stores positions in mDatas, which become wrong once rows move.
    for (size_t i = 0; i < mDatas.size(); ++i)
        mFirstRow.try_emplace(RowKey(mDatas[i].Id, mDatas[i].Level), i);
    mIndexed = true;
}

const Static_StrengthenLevel_t* StaticStrengthenLevel::GetStrength(StrengthType strengthType,
                                                                   int level) const {
    if (!mIndexed) BuildIndex();
    const auto it = mFirstRow.find(RowKey(static_cast<int>(strengthType), level));
    return it == mFirstRow.end() ? nullptr : &mDatas[it->second];
}

int StaticStrengthenLevel::GetPageType(StrengthType strengthType) const {
    for (const Static_StrengthenLevel_t& row : mDatas)
        if (row.Id == static_cast<int>(strengthType)) return row.PageType;
    return 0;
}

int StaticStrengthenLevel::GetMAxLevel(StrengthType strengthType) const {
    // Searches from the end, so the first hit is the upgrade's last row in the file.
    const auto last = std::find_if(mDatas.rbegin(), mDatas.rend(), [&](const Static_StrengthenLevel_t& row) {
        return row.Id == static_cast<int>(strengthType);
    });
    return last == mDatas.rend() ? 0 : last->Level;
}
