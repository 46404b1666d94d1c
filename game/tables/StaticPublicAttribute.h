#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_PublicAttribute_t {
    int32_t ID = 0;
    std::string Name;
    int32_t InitialValue = 0;

    TABLE_COLUMNS(ID, Name, InitialValue)
};

class StaticPublicAttribute : public StaticTable<Static_PublicAttribute_t, &Static_PublicAttribute_t::ID> {
  public:
    StaticPublicAttribute() : StaticTable("PublicAttribute") {}
    //@@LOOKUPS
};
