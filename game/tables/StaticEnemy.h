/*
 * Holds the enemy rows, keyed by a text Id, so an id has to match as text and not as a number. The
 * talent columns stay unparsed.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Enemy_t {
    std::string Id;
    std::string Name;
    std::string Icon;
    std::string Mod;
    std::string NormalAttack;
    int32_t HP = 0;
    int32_t ATK = 0;
    int32_t MSPD = 0;
    int32_t ASPD = 0;
    std::string TalentGroup;
    std::string TalentLevel;
    float Shape = 0;

    TABLE_COLUMNS(Id, Name, Icon, Mod, NormalAttack, HP, ATK, MSPD, ASPD, TalentGroup, TalentLevel, Shape)
};

class StaticEnemy : public StaticTable<Static_Enemy_t, &Static_Enemy_t::Id> {
  public:
    StaticEnemy() : StaticTable("Enemy") {}
    /* An id without a row gives null, so check the result before use. */
    const Static_Enemy_t* GetEnemy(const std::string& id) const { return Find(id); }
};
