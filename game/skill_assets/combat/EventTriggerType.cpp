/*
 * Maps combat event values to their names through a table searched from front to back.
 * ReadEventTrigger compares the same names with the text in asset JSON, so renaming an entry
 * changes which assets load.
 */
#include "skill_assets/combat/EventTriggerType.h"

#include <array>
#include <utility>

namespace Vorn::Combat {

namespace {

using E = EventTriggerType;
// Has to list each enum member: one left out would have no name and could not be given by name in
// an asset.
constexpr std::array<std::pair<E, std::string_view>, 23> kNames{{
    {E::PreCauseDamage, "PreCauseDamage"},
    {E::PreReceiveDamage, "PreReceiveDamage"},
    {E::PostCauseDamage, "PostCauseDamage"},
    {E::PostReceiveDamage, "PostReceiveDamage"},
    {E::PreGiveAttack, "PreGiveAttack"},
    {E::PostGiveAttack, "PostGiveAttack"},
    {E::PreReceiveAttack, "PreReceiveAttack"},
    {E::PostReceiveAttack, "PostReceiveAttack"},
    {E::PostGiveFall, "PostGiveFall"},
    {E::PostReceiveFall, "PostReceiveFall"},
    {E::PreGiveSkillRelease, "PreGiveSkillRelease"},
    {E::PostGiveSkillRelease, "PostGiveSkillRelease"},
    {E::PreReceiveSkillRelease, "PreReceiveSkillRelease"},
    {E::PostReceiveSkillRelease, "PostReceiveSkillRelease"},
    {E::PostGiveCrit, "PostGiveCrit"},
    {E::PostReceiveCrit, "PostReceiveCrit"},
    {E::PostSelfStand, "PostSelfStand"},
    {E::PostEnemyStand, "PostEnemyStand"},
    {E::PreCauseSkillDamage, "PreCauseSkillDamage"},
    {E::PreReceiveSkillDamage, "PreReceiveSkillDamage"},
    {E::PostCauseSkillDamage, "PostCauseSkillDamage"},
    {E::PostReceiveSkillDamage, "PostReceiveSkillDamage"},
    {E::Max, "Max"},
}};

}  // namespace

std::string_view EventTriggerTypeName(EventTriggerType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) return name;
    }
    // Reached for values such as 0, the default in EventData, or 6, which combines 2 and 4.
    return {};
}

}  // namespace Vorn::Combat
