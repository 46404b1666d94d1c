/*
 * Keeps the rows of the MantisEgg table in file order and finds one by its Egg number, answering
 * null for an unknown number.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_MantisEgg_t {
    int32_t Egg = 0;
    int32_t EggTime = 0;
    int32_t Mod = 0;

    TABLE_COLUMNS(Egg, EggTime, Mod)
};

class StaticMantisEgg : public StaticTable<Static_MantisEgg_t, &Static_MantisEgg_t::Egg> {
  public:
    StaticMantisEgg() : StaticTable("MantisEgg") {}
    const Static_MantisEgg_t* GetMantisEgg(int eggID) const { return Find(eggID); }
};
