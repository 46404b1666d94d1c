/*
 * Looks up a talent group and splits its ';'-separated cell into talent ids.
 */
#include "tables/StaticTalentGroup.h"

#include "framework/Utils.h"

std::vector<std::string> StaticTalentGroup::GetTalentIDs(const std::string& groupID) const {
    const Static_TalentGroup_t* group = Find(groupID);
    return group ? Utils::ParseStrings(group->TalentGroup, ';') : std::vector<std::string>();
}
