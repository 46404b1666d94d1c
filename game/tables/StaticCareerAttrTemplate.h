/*
 * Describes a row of career attributes and the table that holds such rows. Career is both a column
 * and the key given to StaticTable, so GetCareerAttrTemplate hands its argument straight to Find.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_CareerAttrTemplate_t {
    int32_t Career = 0;
    int32_t HP = 0;
    int32_t ATK = 0;
    float BAT = 0;
    int32_t MSPD = 0;
    int32_t FOF = 0;
    std::string NormalAttack;

    TABLE_COLUMNS(Career, HP, ATK, BAT, MSPD, FOF, NormalAttack)
};

class StaticCareerAttrTemplate
    : public StaticTable<Static_CareerAttrTemplate_t, &Static_CareerAttrTemplate_t::Career> {
  public:
    StaticCareerAttrTemplate() : StaticTable("CareerAttrTemplate") {}
    const Static_CareerAttrTemplate_t* GetCareerAttrTemplate(int career) const { return Find(career); }
};
