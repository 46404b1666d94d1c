/*
 * Answers questions about guide groups by scanning the rows, because the table is keyed by GuideID
 * while a group is the set of rows sharing an ID, with Index numbering its steps.
 */
#include "tables/StaticGuide.h"

#include <algorithm>

int StaticGuide::GetStartGuideGroupID() const {
    // The start value is also a ceiling: an empty table, or one holding only group 1000, gives
    // 999.
    int smallest = 999;
    for (const auto& [key, row] : mDatas) smallest = std::min(smallest, row.ID);
    return smallest;
}

const Static_Guide_t* StaticGuide::GetGuideData(int guideID, int guideIndex) const {
    for (const auto& [key, row] : mDatas)
        if (row.ID == guideID && row.Index == guideIndex) return &row;
    return nullptr;
}

// Gaps in the numbering do no harm: with steps 1, 2 and 5, index 4 is unfinished and index 5 is
// finished.
bool StaticGuide::IsFinishGuide(int guideID, int guideIndex) const {
    return std::none_of(mDatas.begin(), mDatas.end(), [&](const auto& entry) {
        return entry.second.ID == guideID && entry.second.Index > guideIndex;
    });
}

std::vector<const Static_Guide_t*> StaticGuide::GetGuideGroup(int guideID) const {
    std::vector<const Static_Guide_t*> rows;
    for (const auto& [key, row] : mDatas)
        if (row.ID == guideID) rows.push_back(&row);
    return rows;
}
