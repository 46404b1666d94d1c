#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_MantisBodyParts_t {
    std::string Id;
    std::string Name;
    std::string Mod;
    std::string Talent;
    int32_t Position = 0;
    int32_t Quality = 0;
    int32_t HP = 0;
    int32_t ATK = 0;
    int32_t CareerTendency = 0;
    std::string SellProp;
    std::string PropValue;

    TABLE_COLUMNS(Id, Name, Mod, Talent, Position, Quality, HP, ATK, CareerTendency, SellProp, PropValue)
};

class StaticMantisBodyParts : public StaticTable<Static_MantisBodyParts_t, &Static_MantisBodyParts_t::Id> {
  public:
    StaticMantisBodyParts() : StaticTable("MantisBodyParts") {}
    //@@LOOKUPS
};
