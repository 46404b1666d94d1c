#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_TalentGroup_t {
    std::string ID;
    std::string TalentGroup;

    TABLE_COLUMNS(ID, TalentGroup)
};

class StaticTalentGroup : public StaticTable<Static_TalentGroup_t, &Static_TalentGroup_t::ID> {
  public:
    StaticTalentGroup() : StaticTable("TalentGroup") {}
    // The group's talent ids (empty pieces kept); empty for an unknown group.
    std::vector<std::string> GetTalentIDs(const std::string& groupID) const;
};
