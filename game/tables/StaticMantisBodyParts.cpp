/*
 * Picks random body parts by gathering the matching ones first and then drawing once from that
 * list. The row version filters by position and quality, while the id version also requires the
 * career and returns just the key.
 */
#include "tables/StaticMantisBodyParts.h"

#include <vector>

#include "framework/RandomHelper.h"

const Static_MantisBodyParts_t* StaticMantisBodyParts::GetMantisPart(int partType, int quality) const {
    // Holds pointers to the table's rows, so the row returned is the stored one and not a copy.
    std::vector<const Static_MantisBodyParts_t*> parts;
    for (const auto& [id, part] : mDatas)
        if (part.Position == partType && part.Quality == quality) parts.push_back(&part);
    return RandomHelper::RandomItem(parts);
}

std::string StaticMantisBodyParts::GetRandomMantisPart(MantisPartType partType, MantisCareerType career,
                                                       QualityType quality) const {
    std::vector<std::string> ids;
    for (const auto& [id, part] : mDatas) {
        if (part.Position == static_cast<int>(partType) && part.CareerTendency == static_cast<int>(career) &&
            part.Quality == static_cast<int>(quality))
            ids.push_back(id);
    }
    return RandomHelper::RandomItem(ids);
}
