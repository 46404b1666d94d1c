/*
 * Filters the props by type, and then by quality on top of that, keeping file order; when nothing
 * matches, the list is empty.
 */
#include "tables/StaticProp.h"

std::vector<const Static_Prop_t*> StaticProp::GetAllDatasByType(PropType type) const {
    std::vector<const Static_Prop_t*> rows;
    for (const auto& [key, row] : mDatas)
        if (row.Type == static_cast<int>(type)) rows.push_back(&row);
    return rows;
}

std::vector<const Static_Prop_t*> StaticProp::GetPropsByTypeAndQuality(PropType type, int quality) const {
    std::vector<const Static_Prop_t*> rows;
    for (const Static_Prop_t* row : GetAllDatasByType(type))
        if (row->Quality == quality) rows.push_back(row);
    return rows;
}
