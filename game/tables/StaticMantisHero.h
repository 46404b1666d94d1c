/*
 * Holds the hero rows of the MantisHero table, keyed by the text Id. Lookup by id ignores
 * ReleaseMethod, so it also finds heroes that the random draw by quality leaves out. The pointers
 * and the container reference lead to the table's own rows: Init replaces those rows and DeInit
 * clears them, so nothing taken from here may be kept across either call.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_MantisHero_t {
    std::string Id;
    std::string Name;
    std::string Icon;
    int32_t CareerTendency = 0;
    int32_t HP = 0;
    int32_t ATK = 0;
    int32_t Quality = 0;
    std::string Mod;
    std::string SkillUpMaterial;
    int32_t SkillUpMaterialValue = 0;
    std::string StarUpMaterial;
    int64_t StarUpMaterialNum = 0;
    int32_t ReleaseMethod = 0;
    std::string GetInstruction;
    std::string SuperSkill;
    std::string NormalAttack;

    TABLE_COLUMNS(Id, Name, Icon, CareerTendency, HP, ATK, Quality, Mod, SkillUpMaterial,
                  SkillUpMaterialValue, StarUpMaterial, StarUpMaterialNum, ReleaseMethod, GetInstruction,
                  SuperSkill, NormalAttack)
};

class StaticMantisHero : public StaticTable<Static_MantisHero_t, &Static_MantisHero_t::Id> {
  public:
    StaticMantisHero() : StaticTable("MantisHero") {}
    const Static_MantisHero_t* GetMantisHero(const std::string& id) const { return Find(id); }
    const Container& GetAllHeroMantisDatas() const { return mDatas; }
    // A uniform pick among the drawable heroes (ReleaseMethod 0) of that quality; null when none.
    const Static_MantisHero_t* GetRandomMantisHeroByQuality(int quality) const;
};
