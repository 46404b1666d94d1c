/*
 * Holds the formation rows, keyed by a text ID, and leaves FormationMsg unparsed; callers get one
 * row by pointer or the whole container by reference.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Formation_t {
    std::string ID;
    std::string FormationMsg;

    TABLE_COLUMNS(ID, FormationMsg)
};

class StaticFormation : public StaticTable<Static_Formation_t, &Static_Formation_t::ID> {
  public:
    StaticFormation() : StaticTable("Formation") {}
    const Static_Formation_t* GetFormation(const std::string& id) const { return Find(id); }
    const Container& GetAllData() const { return mDatas; }
};
