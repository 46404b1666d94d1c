/*
 * Returns the first row matching both numbers, else the last row, or null for an empty table.
 */
#include "tables/StaticMantisBreed.h"

const Static_MantisBreed_t* StaticMantisBreed::GetBreed(int qualityLevel, int zizhiLevel) const {
    for (const auto& [key, row] : mDatas)
        if (row.QualityLevel == qualityLevel && row.FlairInterval == zizhiLevel) return &row;
    return mDatas.empty() ? nullptr : &mDatas.back().second;
}
