#pragma once
#include <cstdint>
#include <string>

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
    //@@LOOKUPS
};
