/*
 * Holds one HPMultiple for each intruder level. Level is stored as text, so a caller with an
 * integer has to convert it before the lookup, and a level without a row gives null.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_IntruderLevel_t {
    std::string Level;
    float HPMultiple = 0;

    TABLE_COLUMNS(Level, HPMultiple)
};

class StaticIntruderLevel : public StaticTable<Static_IntruderLevel_t, &Static_IntruderLevel_t::Level> {
  public:
    StaticIntruderLevel() : StaticTable("IntruderLevel") {}
    // The key is the level's IntruderLevel number in decimal ("3", never "03").
    const Static_IntruderLevel_t* GetIntruderLevel(const std::string& id) const { return Find(id); }
    const Container& GetAllData() const { return mDatas; }
};
