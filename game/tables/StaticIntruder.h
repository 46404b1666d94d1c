/*
 * Holds the intruder rows, keyed by a text Id, for single lookups or a walk over the whole table.
 * The reward columns, including the three amount columns and their weights, stay text, so
 * splitting and parsing them is left to the reader.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Intruder_t {
    std::string Id;
    std::string Name;
    int32_t Weight = 0;
    int32_t MSPD = 0;
    float Shape = 0;
    std::string Talent;
    std::string Mod;
    int32_t HP = 0;
    std::string RewardPropType;
    std::string RewardPropNum1;
    std::string RewardPropNum2;
    std::string RewardPropNum3;
    std::string RewardPropNumWeight;

    TABLE_COLUMNS(Id, Name, Weight, MSPD, Shape, Talent, Mod, HP, RewardPropType, RewardPropNum1,
                  RewardPropNum2, RewardPropNum3, RewardPropNumWeight)
};

class StaticIntruder : public StaticTable<Static_Intruder_t, &Static_Intruder_t::Id> {
  public:
    StaticIntruder() : StaticTable("Intruder") {}
    const Static_Intruder_t* GetIntruder(const std::string& id) const { return Find(id); }
    /* Returns the table's own container, so a caller must not keep row pointers beyond the
       emptying of the tables. */
    const Container& GetAllData() const { return mDatas; }
};
