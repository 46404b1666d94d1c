#include "tables/StaticStrengthenLevel.h"

#include <algorithm>

const Static_StrengthenLevel_t* StaticStrengthenLevel::GetStrength(StrengthType strengthType,
                                                                   int level) const {
    for (const Static_StrengthenLevel_t& row : mDatas)
        if (row.Id == static_cast<int>(strengthType) && row.Level == level) return &row;
    return nullptr;
}

int StaticStrengthenLevel::GetPageType(StrengthType strengthType) const {
    for (const Static_StrengthenLevel_t& row : mDatas)
        if (row.Id == static_cast<int>(strengthType)) return row.PageType;
    return 0;
}

int StaticStrengthenLevel::GetMAxLevel(StrengthType strengthType) const {
    const auto last = std::find_if(mDatas.rbegin(), mDatas.rend(), [&](const Static_StrengthenLevel_t& row) {
        return row.Id == static_cast<int>(strengthType);
    });
    return last == mDatas.rend() ? 0 : last->Level;
}
