/*
 * Holds the rows of the Restrictions table, keyed by the text Key. GetRestrictions hands out the
 * row as it was loaded, with its lists still as text, while GetLimitCarrer parses one of them into
 * numbers of its own.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Restrictions_t {
    std::string Key;
    // Career numbers separated by semicolons, parsed again on each GetLimitCarrer call.
    std::string DisableCareerTendency;
    std::string BuffCareerTendency;
    std::string BuffHero;
    std::string BuffMatrix;
    std::string Buff;
    std::string Description;
    std::string Remark;

    TABLE_COLUMNS(Key, DisableCareerTendency, BuffCareerTendency, BuffHero, BuffMatrix, Buff, Description,
                  Remark)
};

class StaticRestrictions : public StaticTable<Static_Restrictions_t, &Static_Restrictions_t::Key> {
  public:
    StaticRestrictions() : StaticTable("Restrictions") {}
    const Static_Restrictions_t* GetRestrictions(const std::string& id) const { return Find(id); }
    // The careers the restriction bars (101 and 201 both give 1); empty for an unknown id.
    std::vector<int32_t> GetLimitCarrer(const std::string& id) const;
};
