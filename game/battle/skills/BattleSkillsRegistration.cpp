/*
 * Enters each skill execution class under a string key, the generic ones directly and the named
 * ones through NamedSkillsRegistration.
 */
#include "battle/skills/BattleSkillsRegistration.h"

#include "battle/skills/BattleCommonActionExecution.h"
#include "battle/skills/BattleCommonBuffExecution.h"
#include "battle/skills/BattleCommonSummonExecution.h"
#include "battle/skills/BattleElementMasteryExecution.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/skills/named/NamedSkillsRegistration.h"

void BattleSkillsRegistration::Register() {
    // The key is the class name a skill template gives, so it must stay as the templates write it
    // even if the C++ class is renamed.
    BattleSkillExecution::Register<BattleSkillExecution>("BattleSkillExecution");
    BattleSkillExecution::Register<BattleCommonActionExecution>("BattleCommonActionExecution");
    BattleSkillExecution::Register<BattleCommonBuffExecution>("BattleCommonBuffExecution");
    BattleSkillExecution::Register<BattleCommonSummonExecution>("BattleCommonSummonExecution");
    BattleSkillExecution::Register<BattleElementMasteryExecution>("BattleElementMasteryExecution");
    NamedSkillsRegistration::Register();
}
