#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Config_t {
    std::string Key;
    std::string Value;
    std::string Description;

    TABLE_COLUMNS(Key, Value, Description)
};

class StaticConfig : public StaticTable<Static_Config_t, &Static_Config_t::Key> {
  public:
    StaticConfig() : StaticTable("Config") {}
    //@@LOOKUPS
};
