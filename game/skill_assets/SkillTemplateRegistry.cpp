/*
 * Holds the fixed table that ties each skill template's class name to its editor label, its
 * execution class and a factory for its settings. MakeEntries builds the table once, on the first
 * call of All, and both Find and EditorOrder work on that one copy. Find serves lookups by class
 * name, while EditorOrder gives the sequence in which SkillDataObject offers the labels and
 * searches them. Both hand out pointers into the table, which callers must not delete.
 */
#include "skill_assets/SkillTemplateRegistry.h"

#include <algorithm>

#include "skill_assets/SkillConfig_ActionList.h"
#include "skill_assets/SkillConfig_Common.h"
#include "skill_assets/SkillConfig_CommonBuff.h"
#include "skill_assets/SkillConfig_CommonSummon.h"
#include "skill_assets/SkillConfig_ElementMastery.h"
#include "skill_assets/SkillConfig_NormalAttack.h"
#include "skill_assets/named/SkillConfig_BianPao.h"
#include "skill_assets/named/SkillConfig_BladeSystemBurst.h"
#include "skill_assets/named/SkillConfig_BladeSystemScatter.h"
#include "skill_assets/named/SkillConfig_BladeSystemSuRenZhan.h"
#include "skill_assets/named/SkillConfig_ContagionSystem.h"
#include "skill_assets/named/SkillConfig_Dihuo.h"
#include "skill_assets/named/SkillConfig_FeiShi.h"
#include "skill_assets/named/SkillConfig_FireSystemBianPao.h"
#include "skill_assets/named/SkillConfig_FireSystemDragon.h"
#include "skill_assets/named/SkillConfig_FireSystemYouTong.h"
#include "skill_assets/named/SkillConfig_JianQi.h"
#include "skill_assets/named/SkillConfig_LeiQiu.h"
#include "skill_assets/named/SkillConfig_LeiTingWanJun.h"
#include "skill_assets/named/SkillConfig_LeiZhan.h"
#include "skill_assets/named/SkillConfig_MiJianJueYing.h"
#include "skill_assets/named/SkillConfig_MiaoMiaoBaoDan.h"
#include "skill_assets/named/SkillConfig_SanHun.h"
#include "skill_assets/named/SkillConfig_ShanowMagic.h"
#include "skill_assets/named/SkillConfig_SpiritSystem.h"
#include "skill_assets/named/SkillConfig_SurroundSystem.h"
#include "skill_assets/named/SkillConfig_ThunderSystemBenLeiZhan.h"
#include "skill_assets/named/SkillConfig_ThunderSystemJingHun.h"
#include "skill_assets/named/SkillConfig_ThunderSystemLeiTing.h"
#include "skill_assets/named/SkillConfig_TurretSystem.h"
#include "skill_assets/named/SkillConfig_WindSystemBlade.h"
#include "skill_assets/named/SkillConfig_WindSystemConfusion.h"
#include "skill_assets/named/SkillConfig_WindSystemCyclone.h"
#include "skill_assets/named/SkillConfig_XuanFeng.h"
#include "skill_assets/named/SkillConfig_XuanFengLuanWu.h"
#include "skill_assets/named/SkillConfig_YouTong.h"
#include "skill_assets/named/SkillConfig_ZaDi.h"

namespace Vorn::Combat {

namespace {

using Entry = SkillTemplateRegistry::Entry;

// Wraps the construction of one settings class so that entries of different classes can share a
// single function type. Each call makes a new, default-constructed object owned by the caller.
// Config must be default-constructible and derive from SkillConfigBase, or the conversion of the
// returned pointer does not compile.
template <typename Config>
std::function<std::unique_ptr<SkillConfigBase>()> ConfigOf() {
    return [] { return std::make_unique<Config>(); };
}

// A battle template: its settings class, its editor label and the battle execution class that runs
// each use of it.
template <typename Config>
Entry Battle(const char* label, const char* execution) {
    // className is only a view, so it relies on kClassName being a string that lives as long as
    // the program. For SkillConfig_NormalAttack the entry gets the name
    // "SkillConfig_NormalAttack", the label "近战普攻", order 2, the execution
    // "BattleCommonActionExecution" and the battle flag set.
    return Entry{Config::kClassName, SkillAttribute{label, 2, execution}, true, ConfigOf<Config>()};
}

std::vector<Entry> MakeEntries() {
    // The sequence matters: All exposes it as the type order, and EditorOrder keeps it among equal
    // orders, so moving a row also moves its label in the editor. Labels must stay unique, because
    // CreateSkillConfig stops at the first one that matches. Execution names are spelled out since
    // they do not follow from the class names: SkillConfig_Common goes with BattleSkillExecution.
    std::vector<Entry> entries = {
        Battle<SkillConfig_Common>("通用技能", "BattleSkillExecution"),
        Battle<SkillConfig_NormalAttack>("近战普攻", "BattleCommonActionExecution"),
        Battle<SkillConfig_CommonBuff>("通用增益", "BattleCommonBuffExecution"),
        Battle<SkillConfig_CommonSummon>("通用召唤", "BattleCommonSummonExecution"),
        Battle<SkillConfig_ElementMastery>("元素精通", "BattleElementMasteryExecution"),
        Battle<SkillConfig_BianPao>("鞭炮技能配置", "BattleBianPaoExecution"),
        Battle<SkillConfig_BladeSystemBurst>("刃系爆裂刃技能配置", "BattleBladeSystemBurstExecution"),
        Battle<SkillConfig_BladeSystemScatter>("刃系散刃技能配置", "BattleBladeSystemScatterExecution"),
        Battle<SkillConfig_BladeSystemSuRenZhan>("刃系碎刃斩技能配置", "BattleBladeSystemSuRenZhanExecution"),
        Battle<SkillConfig_ContagionSystem>("传染体系技能配置", "BattleContagionSystemExecution"),
        Battle<SkillConfig_Dihuo>("地火技能配置", "BattleDiHuoExecution"),
        Battle<SkillConfig_FeiShi>("飞石技能配置", "BattleFeiShiExecution"),
        Battle<SkillConfig_FireSystemBianPao>("火系鞭炮技能配置", "BattleFireSystemBianPaoExecution"),
        Battle<SkillConfig_FireSystemDragon>("火系炎龙技能配置", "BattleFireSystemDragonExecution"),
        Battle<SkillConfig_FireSystemYouTong>("火系油桶技能配置", "BattleFireSystemYouTongExecution"),
        Battle<SkillConfig_JianQi>("剑罡斩技能配置", "BattleJianQiExecution"),
        Battle<SkillConfig_LeiQiu>("雷球斩技能配置", "BattleLeiQiuExecution"),
        Battle<SkillConfig_LeiTingWanJun>("必杀雷霆万钧技能配置", "BattleLeiTingWanJunExecution"),
        Battle<SkillConfig_LeiZhan>("雷斩技能配置", "BattleLeiZhanExecution"),
        Battle<SkillConfig_MiJianJueYing>("必杀秘剑绝影技能配置", "BattleMiJianJueYingExecution"),
        Battle<SkillConfig_MiaoMiaoBaoDan>("必杀喵喵爆弹技能配置", "BattleMiaoMiaoBaoDanExecution"),
        Battle<SkillConfig_SanHun>("散魂技能配置", "BattleSanHunExecution"),
        Battle<SkillConfig_ShanowMagic>("残影施法技能配置", "BattleShanowMagicExecution"),
        Battle<SkillConfig_SpiritSystem>("精灵体系技能配置", "BattleSpiritSystemExecution"),
        Battle<SkillConfig_SurroundSystem>("环绕系统技能配置", "BattleSurroundSystemExecution"),
        Battle<SkillConfig_ThunderSystemBenLeiZhan>("雷系奔雷斩技能配置",
                                                    "BattleThunderSystemBenLeiZhanExecution"),
        Battle<SkillConfig_ThunderSystemJingHun>("雷系净魂之雷技能配置",
                                                 "BattleThunderSystemJingHunExecution"),
        Battle<SkillConfig_ThunderSystemLeiTing>("雷系雷霆招来技能配置",
                                                 "BattleThunderSystemLeiTingExecution"),
        Battle<SkillConfig_TurretSystem>("炮塔体系技能配置", "BattleTurretSystemExecution"),
        Battle<SkillConfig_WindSystemBlade>("风系飓风斩技能配置", "BattleWindSystemBladeExecution"),
        Battle<SkillConfig_WindSystemConfusion>("风系乱风斩技能配置", "BattleWindSystemConfusionExecution"),
        Battle<SkillConfig_WindSystemCyclone>("风系旋风斩技能配置", "BattleWindSystemCycloneExecution"),
        Battle<SkillConfig_XuanFeng>("旋风技能配置", "BattleXuanFengExecution"),
        Battle<SkillConfig_XuanFengLuanWu>("必杀旋风乱舞技能配置", "BattleXuanFengLuanWuExecution"),
        Battle<SkillConfig_YouTong>("油桶技能配置", "BattleYouTongExecution"),
        Battle<SkillConfig_ZaDi>("砸地技能配置", "BattleZaDiExecution"),
    };
    // Written out by hand because Battle would set isBattleTemplate to true. It has order 2 like
    // the rows above and is added last, so it also comes last in the editor's list.
    entries.push_back(Entry{SkillConfig_ActionList::kClassName,
                            SkillAttribute{"自定义通用技能", 2, "Vorn.Combat.SkillExecution_ActionList"},
                            false, ConfigOf<SkillConfig_ActionList>()});
    return entries;
}

}  // namespace

const std::vector<Entry>& SkillTemplateRegistry::All() {
    // A local static is initialised once, even when several threads make the first call. The
    // vector is const and never grows afterwards, which keeps the Entry pointers given out by Find
    // and EditorOrder valid until the program shuts down.
    static const std::vector<Entry> entries = MakeEntries();
    return entries;
}

// Compares whole names, case included, and returns null for a name that is not in the table, so
// callers have to check the result before using it.
const Entry* SkillTemplateRegistry::Find(std::string_view className) {
    for (const Entry& entry : All())
        if (entry.className == className) return &entry;
    return nullptr;
}

std::vector<const Entry*> SkillTemplateRegistry::EditorOrder() {
    std::vector<const Entry*> order;
    for (const Entry& entry : All()) order.push_back(&entry);
    // All entries currently have order 2, so the result equals the type order. That holds only
    // because the sort is stable; std::sort could shuffle equal entries. An entry given order 1
    // would move ahead of all of them.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->attribute.Order < b->attribute.Order; });
    return order;
}

}  // namespace Vorn::Combat
