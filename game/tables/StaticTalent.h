#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Talent_t {
    std::string ID;
    std::string Name;
    std::string Icon;
    int32_t SkillType = 0;
    int32_t IsRandom = 0;
    std::string SkillConfig;
    std::string Describe;

    TABLE_COLUMNS(ID, Name, Icon, SkillType, IsRandom, SkillConfig, Describe)
};

class StaticTalent : public StaticTable<Static_Talent_t, &Static_Talent_t::ID> {
  public:
    StaticTalent() : StaticTable("Talent") {}
    const Static_Talent_t* GetTalentByID(const std::string& talentID) const { return Find(talentID); }
    std::vector<const Static_Talent_t*> GetAllTalent() const;
    // A uniform pick among the rollable talents (IsRandom 1, SkillType 1 or 2) not in the list.
    const Static_Talent_t* GetRandomTalent(const std::vector<std::string>& notIncludeTalentIDs) const;
    // Describe with each "{a/b/c}" group shown as its values, the level's one bright and the others grey.
    std::string GetTalentDescription(const std::string& talentID, int level) const;
    // Describe with each group replaced by the level's value alone (empty when the level has none).
    std::string GetTalentDescriptionEx(const std::string& talentID, int level) const;
    // The "{a/b/c}" groups of a description in order, each as its values; none when a brace has no
    // partner or groups nest (the descriptions then show such text as it stands).
    static std::optional<std::vector<std::vector<std::string>>> DescriptionGroups(
        const std::string& describe);
};
