#pragma once
#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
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
    // InitialValue of the attribute; 0 when missing.
    float GetAttribute(int attributeID) const;
    // The attribute's own value and those of its parts (ids attribute × 100 to attribute × 100 + 99).
    engine::OrderedMap<int32_t, float> GetAttributes(int attribute) const;
    // Whether GetAttributes(attribute) answers exactly these values (same ids, values and order);
    // checked without building the map.
    bool HasAttributes(int attribute, const engine::OrderedMap<int32_t, float>& values) const;
};
