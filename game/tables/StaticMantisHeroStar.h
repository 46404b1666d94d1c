#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_MantisHeroStar_t {
    int32_t Star = 0;
    int64_t PropValue = 0;
    float AttributeBonus = 0;

    TABLE_COLUMNS(Star, PropValue, AttributeBonus)
};

class StaticMantisHeroStar : public StaticTable<Static_MantisHeroStar_t, &Static_MantisHeroStar_t::Star> {
  public:
    StaticMantisHeroStar() : StaticTable("MantisHeroStar") {}
    //@@LOOKUPS
};
