#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Talent_t {
    std::string ID;
    std::string Name;
    std::string Icon;
    int32_t SkillType = 0;
    int32_t IsRandom = 0;
    std::string SkillConfig;
    std::string Describe;

    TABLE_COLUMNS(ID, Name, Icon, SkillType, IsRandom, SkillConfig, Describe)
};

class StaticTalent : public StaticTable<Static_Talent_t, &Static_Talent_t::ID> {
  public:
    StaticTalent() : StaticTable("Talent") {}
    //@@LOOKUPS
};
