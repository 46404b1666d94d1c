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
    const Static_MantisHeroStar_t* GetMantisHeroStar(int star) const { return Find(star); }
    // The key of the last row in file order (not the largest); 0 for an empty table.
    int GetHeroMantisMaxStar() const { return mDatas.empty() ? 0 : mDatas.back().first; }
    bool HeroMantisIsMaxStar(int star) const { return star >= GetHeroMantisMaxStar(); }
};
