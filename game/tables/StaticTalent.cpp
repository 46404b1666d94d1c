/*
 * Picks talents from the loaded table and renders their descriptions, whose "{a/b/c}" groups hold
 * one value per level. Both description methods share ReplaceGroups and differ only in the
 * function that turns a group's values into text. DescriptionGroups reads the same groups without
 * replacing them and is stricter about braces.
 */
#include "tables/StaticTalent.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/RandomHelper.h"
#include "framework/Utils.h"

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains from is not
// replaced again. from must not be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The braces of the first "{...}" group at or after from; none when the first brace there has no
// partner after it.
std::optional<std::pair<size_t, size_t>> NextGroup(const std::string& text, size_t from) {
    const size_t open = text.find('{', from);
    const size_t close = text.find('}', from);
    if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
    return std::pair{open, close};
}

// Cuts the braces off before splitting: in "{10/20/30}" they sit at 0 and 9, so the 8 characters
// from 1 on are split.
std::vector<std::string> GroupValues(const std::string& text, std::pair<size_t, size_t> braces) {
    return Utils::ParseStrings(text.substr(braces.first + 1, braces.second - braces.first - 1), '/');
}

// Replaces every "{...}" group, first group first, with what render makes of its values.
std::string ReplaceGroups(std::string text,
                          const std::function<std::string(const std::vector<std::string>&)>& render) {
    // Each turn searches from the start again, because a replacement changes the text's length and
    // makes earlier positions stale.
    while (const auto braces = NextGroup(text, 0)) {
        const std::string group = text.substr(braces->first, braces->second - braces->first + 1);
        // Replaces identical groups in one go. The values are read before ReplaceAll changes the
        // text, while braces still fits it.
        ReplaceAll(text, group, render(GroupValues(text, *braces)));
    }
    return text;
}

}  // namespace

std::vector<const Static_Talent_t*> StaticTalent::GetAllTalent() const {
    std::vector<const Static_Talent_t*> talents;
    for (const auto& [id, talent] : mDatas) talents.push_back(&talent);
    return talents;
}

const Static_Talent_t* StaticTalent::GetRandomTalent(
    const std::vector<std::string>& notIncludeTalentIDs) const {
    std::vector<const Static_Talent_t*> talents;
    for (const auto& [id, talent] : mDatas) {
        const bool rollable = talent.IsRandom == 1 && (talent.SkillType == 1 || talent.SkillType == 2);
        const bool excluded = std::find(notIncludeTalentIDs.begin(), notIncludeTalentIDs.end(), id) !=
                              notIncludeTalentIDs.end();
        if (rollable && !excluded) talents.push_back(&talent);
    }
    // With every rollable talent excluded the list is empty, and RandomItem decides the result.
    return RandomHelper::RandomItem(talents);
}

std::string StaticTalent::GetTalentDescription(const std::string& talentID, int level) const {
    const Static_Talent_t* talent = Find(talentID);
    if (!talent) return "";
    return ReplaceGroups(talent->Describe, [level](const std::vector<std::string>& values) {
        std::string shown;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) shown += "/";
            // Levels count from 1, indexes from 0: for "{5/10/15}" at level 2, index 1 (10) is
            // bright. A level outside the group leaves all values grey.
            const bool current = static_cast<int>(i) == level - 1;
            shown += std::string("<color=#") + (current ? "20F27E" : "808080") + ">" + values[i] + "</color>";
        }
        return shown;
    });
}

std::string StaticTalent::GetTalentDescriptionEx(const std::string& talentID, int level) const {
    const Static_Talent_t* talent = Find(talentID);
    if (!talent) return "";
    return ReplaceGroups(talent->Describe, [level](const std::vector<std::string>& values) {
        // Checked before indexing: "{5/10/15}" gives "10" at level 2 and nothing at level 0 or 4.
        const bool inRange = level >= 1 && level <= static_cast<int>(values.size());
        return inRange ? values[level - 1] : std::string();
    });
}

std::optional<std::vector<std::vector<std::string>>> StaticTalent::DescriptionGroups(
    const std::string& describe) {
    std::vector<std::vector<std::string>> groups;
    size_t from = 0;
    while (const auto braces = NextGroup(describe, from)) {
        // A second '{' before the closing brace means nesting, as in "{a{b}". When no further '{'
        // exists, find gives npos, which is never below the closing position.
        if (describe.find('{', braces->first + 1) < braces->second) return std::nullopt;
        groups.push_back(GroupValues(describe, *braces));
        from = braces->second + 1;
    }
    // Any brace left behind the last group is unpaired. Text without braces passes and gives an
    // empty list, not none.
    if (describe.find_first_of("{}", from) != std::string::npos) return std::nullopt;
    return groups;
}
