#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_MantisHeroLevel_t {
    int32_t Level = 0;
    int64_t BasicsExp = 0;
    float AttributeBonus = 0;
    int32_t ChapterUnlock = 0;

    TABLE_COLUMNS(Level, BasicsExp, AttributeBonus, ChapterUnlock)
};

class StaticMantisHeroLevel : public StaticTable<Static_MantisHeroLevel_t, &Static_MantisHeroLevel_t::Level> {
  public:
    StaticMantisHeroLevel() : StaticTable("MantisHeroLevel") {}
    //@@LOOKUPS
};
