#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Unlock_t {
    std::string Key;
    int32_t Type = 0;
    std::string Parameter;
    std::string Remark;

    TABLE_COLUMNS(Key, Type, Parameter, Remark)
};

class StaticUnlock : public StaticTable<Static_Unlock_t, &Static_Unlock_t::Key> {
  public:
    StaticUnlock() : StaticTable("Unlock") {}
    //@@LOOKUPS
};
