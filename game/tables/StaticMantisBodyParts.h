#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"
#include "tables/TableTypes.h"

struct Static_MantisBodyParts_t {
    std::string Id;
    std::string Name;
    std::string Mod;
    std::string Talent;
    int32_t Position = 0;
    int32_t Quality = 0;
    int32_t HP = 0;
    int32_t ATK = 0;
    int32_t CareerTendency = 0;
    std::string SellProp;
    std::string PropValue;

    TABLE_COLUMNS(Id, Name, Mod, Talent, Position, Quality, HP, ATK, CareerTendency, SellProp, PropValue)
};

class StaticMantisBodyParts : public StaticTable<Static_MantisBodyParts_t, &Static_MantisBodyParts_t::Id> {
  public:
    StaticMantisBodyParts() : StaticTable("MantisBodyParts") {}
    const Static_MantisBodyParts_t* GetMantisPart(const std::string& id) const { return Find(id); }
    const Container& GetAllData() const { return mDatas; }
    // A uniform pick among the parts of that position and quality; null when none.
    const Static_MantisBodyParts_t* GetMantisPart(int partType, int quality) const;
    // A uniform pick among the ids of the parts of that position, career and quality; empty when none.
    std::string GetRandomMantisPart(MantisPartType partType, MantisCareerType career,
                                    QualityType quality) const;
};
