/*
 * Turns hits, misses and skill names into floating texts at a unit's position. Each override only
 * picks the words, colour, size and height, and Float places the text under the battle root;
 * without a unit or a battle nothing is shown.
 */
#include "combat_framework/demo/CombatDemoBattleInfo.h"

#include <string>

#include "combat_framework/BattleContext.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/demo/CombatDemoFloatingText.h"
#include "skill_assets/SkillDataObject.h"

namespace Vorn::Combat {

void CombatDemoBattleInfo::_showDamage(UnitEntity* unitEntity, int damage, bool crit) {
    if (crit) return Float(unitEntity, std::to_string(damage), {1, 0.86f, 0.2f, 1}, 46, 1.7f);
    Float(unitEntity, std::to_string(damage), {1, 1, 1, 1}, 32, 1.6f);
}

void CombatDemoBattleInfo::_showMiss(UnitEntity* unitEntity) {
    Float(unitEntity, "闪避", {0.75f, 0.85f, 1, 1}, 30, 1.6f);
}

void CombatDemoBattleInfo::_showSkillName(UnitEntity* unitEntity, const SkillDataObject* skillData) {
    if (skillData) Float(unitEntity, skillData->Name, {0.55f, 0.95f, 1, 1}, 34, 2.1f);
}

void CombatDemoBattleInfo::Float(UnitEntity* unitEntity, const std::string& text, engine::Color colour,
                                 float fontSize, float lift) {
    if (!unitEntity || !BattleContext::Instance) return;
    // The lift is added to the unit's height: at y 0 a normal hit starts at 1.6 and a skill name
    // at 2.1, so the two start apart.
    const engine::Vector3 at = unitEntity->mPosition();
    CombatDemoFloatingText::Show(BattleContext::Instance->mBattleRoot.Get(), {at.x, at.y + lift, -1}, text,
                                 colour, fontSize);
}

}  // namespace Vorn::Combat
