/*
 * Reads a restriction's list of barred careers and reduces each entry to its base number.
 */
#include "tables/StaticRestrictions.h"

#include "framework/Utils.h"

std::vector<int32_t> StaticRestrictions::GetLimitCarrer(const std::string& id) const {
    const Static_Restrictions_t* row = Find(id);
    if (!row) return {};
    std::vector<int32_t> careers = Utils::ParseIntStrings(row->DisableCareerTendency, ';');
    // The test is strictly above 100, so 301 becomes 1 but 200 stops at 100, not 0.
    for (int32_t& career : careers)
        while (career > 100) career -= 100;
    return careers;
}
