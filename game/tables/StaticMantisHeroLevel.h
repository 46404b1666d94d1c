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
    const Static_MantisHeroLevel_t* GetMantisHeroLevelData(int level) const { return Find(level); }
    // The key of the last row in file order (not the largest); 0 for an empty table.
    int GetHeroMantisMaxLevel() const { return mDatas.empty() ? 0 : mDatas.back().first; }
    bool HeroMantisIsMaxLevel(int level) const { return level >= GetHeroMantisMaxLevel(); }
};
