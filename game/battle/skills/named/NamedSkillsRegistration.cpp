/*
 * Connects the class names that skill templates carry to the execution classes that run them.
 * Register makes one call per class, pairing the type with its name as a string. The calls run in
 * the same order as the includes, and none uses the result of another. A template's name has to be
 * registered before it can be matched to its class, so this belongs ahead of the first use of
 * these skills.
 */
#include "battle/skills/named/NamedSkillsRegistration.h"

#include "battle/skills/named/BattleBianPaoExecution.h"
#include "battle/skills/named/BattleBladeSystemBurstExecution.h"
#include "battle/skills/named/BattleBladeSystemScatterExecution.h"
#include "battle/skills/named/BattleBladeSystemSuRenZhanExecution.h"
#include "battle/skills/named/BattleContagionSystemExecution.h"
#include "battle/skills/named/BattleDiHuoExecution.h"
#include "battle/skills/named/BattleFeiShiExecution.h"
#include "battle/skills/named/BattleFireSystemBianPaoExecution.h"
#include "battle/skills/named/BattleFireSystemDragonExecution.h"
#include "battle/skills/named/BattleFireSystemYouTongExecution.h"
#include "battle/skills/named/BattleJianQiExecution.h"
#include "battle/skills/named/BattleLeiQiuExecution.h"
#include "battle/skills/named/BattleLeiTingWanJunExecution.h"
#include "battle/skills/named/BattleLeiZhanExecution.h"
#include "battle/skills/named/BattleMiJianJueYingExecution.h"
#include "battle/skills/named/BattleMiaoMiaoBaoDanExecution.h"
#include "battle/skills/named/BattleSanHunExecution.h"
#include "battle/skills/named/BattleShanowMagicExecution.h"
#include "battle/skills/named/BattleSpiritSystemExecution.h"
#include "battle/skills/named/BattleSurroundSystemExecution.h"
#include "battle/skills/named/BattleThunderSystemBenLeiZhanExecution.h"
#include "battle/skills/named/BattleThunderSystemJingHunExecution.h"
#include "battle/skills/named/BattleThunderSystemLeiTingExecution.h"
#include "battle/skills/named/BattleTurretSystemExecution.h"
#include "battle/skills/named/BattleWindSystemBladeExecution.h"
#include "battle/skills/named/BattleWindSystemConfusionExecution.h"
#include "battle/skills/named/BattleWindSystemCycloneExecution.h"
#include "battle/skills/named/BattleXuanFengExecution.h"
#include "battle/skills/named/BattleXuanFengLuanWuExecution.h"
#include "battle/skills/named/BattleYouTongExecution.h"
#include "battle/skills/named/BattleZaDiExecution.h"

// To add a named skill, include its header above and add a call here. The compiler checks the type
// but not the string, so a misspelt name still builds and simply fails to match the template.
// Renaming a class means changing the template's name too, or keeping the old string.
void NamedSkillsRegistration::Register() {
    BattleSkillExecution::Register<BattleBianPaoExecution>("BattleBianPaoExecution");
    BattleSkillExecution::Register<BattleBladeSystemBurstExecution>("BattleBladeSystemBurstExecution");
    BattleSkillExecution::Register<BattleBladeSystemScatterExecution>("BattleBladeSystemScatterExecution");
    // The type and the string must stay the same pair when a long call is wrapped over two lines.
    BattleSkillExecution::Register<BattleBladeSystemSuRenZhanExecution>(
        "BattleBladeSystemSuRenZhanExecution");
    BattleSkillExecution::Register<BattleContagionSystemExecution>("BattleContagionSystemExecution");
    BattleSkillExecution::Register<BattleDiHuoExecution>("BattleDiHuoExecution");
    BattleSkillExecution::Register<BattleFeiShiExecution>("BattleFeiShiExecution");
    BattleSkillExecution::Register<BattleFireSystemBianPaoExecution>("BattleFireSystemBianPaoExecution");
    BattleSkillExecution::Register<BattleFireSystemDragonExecution>("BattleFireSystemDragonExecution");
    // This class and BattleYouTongExecution are separate skills, so the full name, including the
    // system part, is what tells them apart.
    BattleSkillExecution::Register<BattleFireSystemYouTongExecution>("BattleFireSystemYouTongExecution");
    BattleSkillExecution::Register<BattleJianQiExecution>("BattleJianQiExecution");
    BattleSkillExecution::Register<BattleLeiQiuExecution>("BattleLeiQiuExecution");
    // Another near match: BattleThunderSystemLeiTingExecution below is a different class with its
    // own entry.
    BattleSkillExecution::Register<BattleLeiTingWanJunExecution>("BattleLeiTingWanJunExecution");
    BattleSkillExecution::Register<BattleLeiZhanExecution>("BattleLeiZhanExecution");
    BattleSkillExecution::Register<BattleMiJianJueYingExecution>("BattleMiJianJueYingExecution");
    BattleSkillExecution::Register<BattleMiaoMiaoBaoDanExecution>("BattleMiaoMiaoBaoDanExecution");
    BattleSkillExecution::Register<BattleSanHunExecution>("BattleSanHunExecution");
    // The spelling Shanow is part of the key. Correcting it in the string alone would break the
    // match with templates that use this name.
    BattleSkillExecution::Register<BattleShanowMagicExecution>("BattleShanowMagicExecution");
    BattleSkillExecution::Register<BattleSpiritSystemExecution>("BattleSpiritSystemExecution");
    BattleSkillExecution::Register<BattleSurroundSystemExecution>("BattleSurroundSystemExecution");
    BattleSkillExecution::Register<BattleThunderSystemBenLeiZhanExecution>(
        "BattleThunderSystemBenLeiZhanExecution");
    BattleSkillExecution::Register<BattleThunderSystemJingHunExecution>(
        "BattleThunderSystemJingHunExecution");
    BattleSkillExecution::Register<BattleThunderSystemLeiTingExecution>(
        "BattleThunderSystemLeiTingExecution");
    BattleSkillExecution::Register<BattleTurretSystemExecution>("BattleTurretSystemExecution");
    // The wind system has three executions, each registered on its own because they share a base
    // class but build different firings.
    BattleSkillExecution::Register<BattleWindSystemBladeExecution>("BattleWindSystemBladeExecution");
    BattleSkillExecution::Register<BattleWindSystemConfusionExecution>("BattleWindSystemConfusionExecution");
    BattleSkillExecution::Register<BattleWindSystemCycloneExecution>("BattleWindSystemCycloneExecution");
    BattleSkillExecution::Register<BattleXuanFengExecution>("BattleXuanFengExecution");
    // This name begins like the one before it, yet the two differ in firing: the plain whirlwind
    // has satellites, this one a timed burst.
    BattleSkillExecution::Register<BattleXuanFengLuanWuExecution>("BattleXuanFengLuanWuExecution");
    BattleSkillExecution::Register<BattleYouTongExecution>("BattleYouTongExecution");
    BattleSkillExecution::Register<BattleZaDiExecution>("BattleZaDiExecution");
}
