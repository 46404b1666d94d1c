#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"
#include "tables/TableTypes.h"

struct Static_MantisGrows_t {
    int32_t Level = 0;
    float Quality107 = 0;
    float Quality106 = 0;
    float Quality105 = 0;
    float Quality104 = 0;
    float Quality103 = 0;
    float Quality102 = 0;
    float Quality101 = 0;
    float Quality100 = 0;

    TABLE_COLUMNS(Level, Quality107, Quality106, Quality105, Quality104, Quality103, Quality102, Quality101,
                  Quality100)
};

class StaticMantisGrows : public StaticTable<Static_MantisGrows_t, &Static_MantisGrows_t::Level> {
  public:
    StaticMantisGrows() : StaticTable("MantisGrows") {}
    const Static_MantisGrows_t* GetMantisGrowData(int level) const { return Find(level); }
    // The molt chance of a quality at a summed talent level; 0 without a row or for another quality.
    float GetMantisGrowRatio(int level, QualityType quality) const;
};
