#include "battle/units/SkillTemplateRegistry.h"

#include <algorithm>

#include "battle/skills/BattleCommonActionExecution.h"
#include "battle/skills/BattleCommonBuffExecution.h"
#include "battle/skills/BattleCommonSummonExecution.h"
#include "battle/skills/BattleElementMasteryExecution.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/skills/SkillConfig_Common.h"
#include "battle/skills/SkillConfig_CommonBuff.h"
#include "battle/skills/SkillConfig_CommonSummon.h"
#include "battle/skills/SkillConfig_ElementMastery.h"
#include "battle/skills/SkillConfig_NormalAttack.h"
#include "battle/skills/named/BattleBladeSystemBurstExecution.h"
#include "battle/skills/named/BattleDiHuoExecution.h"
#include "battle/skills/named/BattleFireSystemDragonExecution.h"
#include "battle/skills/named/BattleJianQiExecution.h"
#include "battle/skills/named/BattleLeiTingWanJunExecution.h"
#include "battle/skills/named/BattleThunderSystemBenLeiZhanExecution.h"
#include "battle/skills/named/SkillConfig_BladeSystemBurst.h"
#include "battle/skills/named/SkillConfig_Dihuo.h"
#include "battle/skills/named/SkillConfig_FireSystemDragon.h"
#include "battle/skills/named/SkillConfig_JianQi.h"
#include "battle/skills/named/SkillConfig_LeiTingWanJun.h"
#include "battle/skills/named/SkillConfig_ThunderSystemBenLeiZhan.h"
#include "battle/units/SkillConfig_ActionList.h"

namespace Vorn::Combat {

namespace {

using Entry = SkillTemplateRegistry::Entry;

template <typename Config>
std::function<std::unique_ptr<SkillConfigBase>()> ConfigOf() {
    return [] { return std::make_unique<Config>(); };
}

Entry Battle(std::string_view className, const char* label, const char* execution) {
    return Entry{className, SkillAttribute{label, 2, execution, nullptr}, true, nullptr};
}

// A battle template whose settings and execution are part of the runtime.
template <typename Config, typename Execution>
Entry Runnable(const char* label, const char* execution) {
    return Entry{Config::kClassName,
                 SkillAttribute{label, 2, execution, [] { return std::make_unique<Execution>(); }}, true,
                 ConfigOf<Config>()};
}

std::vector<Entry> MakeEntries() {
    std::vector<Entry> entries = {
        Runnable<SkillConfig_Common, BattleSkillExecution>("通用技能", "BattleSkillExecution"),
        Runnable<SkillConfig_NormalAttack, BattleCommonActionExecution>("近战普攻",
                                                                        "BattleCommonActionExecution"),
        Runnable<SkillConfig_CommonBuff, BattleCommonBuffExecution>("通用增益", "BattleCommonBuffExecution"),
        Runnable<SkillConfig_CommonSummon, BattleCommonSummonExecution>("通用召唤",
                                                                        "BattleCommonSummonExecution"),
        Runnable<SkillConfig_ElementMastery, BattleElementMasteryExecution>("元素精通",
                                                                            "BattleElementMasteryExecution"),
        Battle("SkillConfig_BianPao", "鞭炮", "BattleBianPaoExecution"),
        Runnable<SkillConfig_BladeSystemBurst, BattleBladeSystemBurstExecution>(
            "刃系爆裂刃技能配置", "BattleBladeSystemBurstExecution"),
        Battle("SkillConfig_BladeSystemScatter", "刃系-散射", "BattleBladeSystemScatterExecution"),
        Battle("SkillConfig_BladeSystemSuRenZhan", "刃系-碎刃斩", "BattleBladeSystemSuRenZhanExecution"),
        Battle("SkillConfig_ContagionSystem", "传染系", "BattleContagionSystemExecution"),
        Runnable<SkillConfig_Dihuo, BattleDiHuoExecution>("地火技能配置", "BattleDiHuoExecution"),
        Battle("SkillConfig_FeiShi", "飞石", "BattleFeiShiExecution"),
        Battle("SkillConfig_FireSystemBianPao", "火系-鞭炮", "BattleFireSystemBianPaoExecution"),
        Runnable<SkillConfig_FireSystemDragon, BattleFireSystemDragonExecution>(
            "火系炎龙技能配置", "BattleFireSystemDragonExecution"),
        Battle("SkillConfig_FireSystemYouTong", "火系-油桶", "BattleFireSystemYouTongExecution"),
        Runnable<SkillConfig_JianQi, BattleJianQiExecution>("剑罡斩技能配置", "BattleJianQiExecution"),
        Battle("SkillConfig_LeiQiu", "雷球", "BattleLeiQiuExecution"),
        Runnable<SkillConfig_LeiTingWanJun, BattleLeiTingWanJunExecution>("必杀雷霆万钧技能配置",
                                                                          "BattleLeiTingWanJunExecution"),
        Battle("SkillConfig_LeiZhan", "雷斩", "BattleLeiZhanExecution"),
        Battle("SkillConfig_MiJianJueYing", "秘剑绝影", "BattleMiJianJueYingExecution"),
        Battle("SkillConfig_MiaoMiaoBaoDan", "喵喵爆弹", "BattleMiaoMiaoBaoDanExecution"),
        Battle("SkillConfig_SanHun", "散魂", "BattleSanHunExecution"),
        Battle("SkillConfig_ShanowMagic", "影魔法", "BattleShanowMagicExecution"),
        Battle("SkillConfig_SpiritSystem", "精灵系", "BattleSpiritSystemExecution"),
        Battle("SkillConfig_SurroundSystem", "环绕系", "BattleSurroundSystemExecution"),
        Runnable<SkillConfig_ThunderSystemBenLeiZhan, BattleThunderSystemBenLeiZhanExecution>(
            "雷系奔雷斩技能配置", "BattleThunderSystemBenLeiZhanExecution"),
        Battle("SkillConfig_ThunderSystemJingHun", "雷系-惊魂", "BattleThunderSystemJingHunExecution"),
        Battle("SkillConfig_ThunderSystemLeiTing", "雷系-雷霆", "BattleThunderSystemLeiTingExecution"),
        Battle("SkillConfig_TurretSystem", "炮台系", "BattleTurretSystemExecution"),
        Battle("SkillConfig_WindSystemBlade", "风系-风刃", "BattleWindSystemBladeExecution"),
        Battle("SkillConfig_WindSystemConfusion", "风系-迷乱", "BattleWindSystemConfusionExecution"),
        Battle("SkillConfig_WindSystemCyclone", "风系-旋风", "BattleWindSystemCycloneExecution"),
        Battle("SkillConfig_XuanFeng", "旋风", "BattleXuanFengExecution"),
        Battle("SkillConfig_XuanFengLuanWu", "旋风乱舞", "BattleXuanFengLuanWuExecution"),
        Battle("SkillConfig_YouTong", "油桶", "BattleYouTongExecution"),
        Battle("SkillConfig_ZaDi", "砸地", "BattleZaDiExecution"),
    };
    entries.push_back(
        Entry{SkillConfig_ActionList::kClassName,
              SkillAttribute{"自定义通用技能", 2, "Vorn.Combat.SkillExecution_ActionList", nullptr}, false,
              ConfigOf<SkillConfig_ActionList>()});
    return entries;
}

}  // namespace

const std::vector<Entry>& SkillTemplateRegistry::All() {
    static const std::vector<Entry> entries = MakeEntries();
    return entries;
}

const Entry* SkillTemplateRegistry::Find(std::string_view className) {
    for (const Entry& entry : All())
        if (entry.className == className) return &entry;
    return nullptr;
}

std::vector<const Entry*> SkillTemplateRegistry::EditorOrder() {
    std::vector<const Entry*> order;
    for (const Entry& entry : All()) order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->attribute.Order < b->attribute.Order; });
    return order;
}

}  // namespace Vorn::Combat
