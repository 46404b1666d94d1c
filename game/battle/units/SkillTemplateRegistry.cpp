/*
 * Builds the table that ties a skill template's class name to its editor attribute, a factory for
 * its execution and a factory for its settings. MakeEntries fills it through Runnable for the
 * templates that have an execution and adds the action-list template by hand, without one. All
 * keeps a single static copy, built on first use; Find searches it by class name, and EditorOrder
 * returns pointers into it sorted by attribute. The table is const once built, so the pointers
 * handed out stay valid until the program's statics are destroyed.
 */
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
#include "battle/skills/named/SkillConfig_BianPao.h"
#include "battle/skills/named/SkillConfig_BladeSystemBurst.h"
#include "battle/skills/named/SkillConfig_BladeSystemScatter.h"
#include "battle/skills/named/SkillConfig_BladeSystemSuRenZhan.h"
#include "battle/skills/named/SkillConfig_ContagionSystem.h"
#include "battle/skills/named/SkillConfig_Dihuo.h"
#include "battle/skills/named/SkillConfig_FeiShi.h"
#include "battle/skills/named/SkillConfig_FireSystemBianPao.h"
#include "battle/skills/named/SkillConfig_FireSystemDragon.h"
#include "battle/skills/named/SkillConfig_FireSystemYouTong.h"
#include "battle/skills/named/SkillConfig_JianQi.h"
#include "battle/skills/named/SkillConfig_LeiQiu.h"
#include "battle/skills/named/SkillConfig_LeiTingWanJun.h"
#include "battle/skills/named/SkillConfig_LeiZhan.h"
#include "battle/skills/named/SkillConfig_MiJianJueYing.h"
#include "battle/skills/named/SkillConfig_MiaoMiaoBaoDan.h"
#include "battle/skills/named/SkillConfig_SanHun.h"
#include "battle/skills/named/SkillConfig_ShanowMagic.h"
#include "battle/skills/named/SkillConfig_SpiritSystem.h"
#include "battle/skills/named/SkillConfig_SurroundSystem.h"
#include "battle/skills/named/SkillConfig_ThunderSystemBenLeiZhan.h"
#include "battle/skills/named/SkillConfig_ThunderSystemJingHun.h"
#include "battle/skills/named/SkillConfig_ThunderSystemLeiTing.h"
#include "battle/skills/named/SkillConfig_TurretSystem.h"
#include "battle/skills/named/SkillConfig_WindSystemBlade.h"
#include "battle/skills/named/SkillConfig_WindSystemConfusion.h"
#include "battle/skills/named/SkillConfig_WindSystemCyclone.h"
#include "battle/skills/named/SkillConfig_XuanFeng.h"
#include "battle/skills/named/SkillConfig_XuanFengLuanWu.h"
#include "battle/skills/named/SkillConfig_YouTong.h"
#include "battle/skills/named/SkillConfig_ZaDi.h"
#include "battle/units/SkillConfig_ActionList.h"

namespace Vorn::Combat {

namespace {

using Entry = SkillTemplateRegistry::Entry;

// Returns a factory, not a settings object: each call of the result makes a new Config that the
// caller owns. Config needs a default constructor and must derive from SkillConfigBase, because
// its unique_ptr is converted to one of the base type.
template <typename Config>
std::function<std::unique_ptr<SkillConfigBase>()> ConfigOf() {
    return [] { return std::make_unique<Config>(); };
}

// A battle template whose settings and execution are part of the runtime.
template <typename Config, typename Execution>
Entry Runnable(const char* label, const char* execution) {
    // The key comes from Config::kClassName, so the settings class and the name Find looks for
    // cannot drift apart. The execution name is a plain string that the compiler does not compare
    // with Execution; when an execution class is renamed, the template argument and the string in
    // the list both have to change. Entries made here pass true after the attribute, where the
    // action-list entry, which has no execution factory, passes false.
    return Entry{Config::kClassName,
                 SkillAttribute{label, 2, execution, [] { return std::make_unique<Execution>(); }}, true,
                 ConfigOf<Config>()};
}

// The list order matters twice. Find returns the first entry with a given class name, so a second
// entry with the same name would appear in EditorOrder but could not be found by name. EditorOrder
// keeps the list order among entries of equal attribute order, which with the present values means
// the whole list.
std::vector<Entry> MakeEntries() {
    // The entries are copied out of an initializer list, so Entry has to stay copyable; a
    // move-only member would stop this from compiling. The two class names of a pair may differ in
    // spelling, as with SkillConfig_Dihuo and BattleDiHuoExecution, so one cannot be derived from
    // the other.
    std::vector<Entry> entries = {
        Runnable<SkillConfig_Common, BattleSkillExecution>("通用技能", "BattleSkillExecution"),
        Runnable<SkillConfig_NormalAttack, BattleCommonActionExecution>("近战普攻",
                                                                        "BattleCommonActionExecution"),
        Runnable<SkillConfig_CommonBuff, BattleCommonBuffExecution>("通用增益", "BattleCommonBuffExecution"),
        Runnable<SkillConfig_CommonSummon, BattleCommonSummonExecution>("通用召唤",
                                                                        "BattleCommonSummonExecution"),
        Runnable<SkillConfig_ElementMastery, BattleElementMasteryExecution>("元素精通",
                                                                            "BattleElementMasteryExecution"),
        Runnable<SkillConfig_BianPao, BattleBianPaoExecution>("鞭炮技能配置", "BattleBianPaoExecution"),
        Runnable<SkillConfig_BladeSystemBurst, BattleBladeSystemBurstExecution>(
            "刃系爆裂刃技能配置", "BattleBladeSystemBurstExecution"),
        Runnable<SkillConfig_BladeSystemScatter, BattleBladeSystemScatterExecution>(
            "刃系散刃技能配置", "BattleBladeSystemScatterExecution"),
        Runnable<SkillConfig_BladeSystemSuRenZhan, BattleBladeSystemSuRenZhanExecution>(
            "刃系碎刃斩技能配置", "BattleBladeSystemSuRenZhanExecution"),
        Runnable<SkillConfig_ContagionSystem, BattleContagionSystemExecution>(
            "传染体系技能配置", "BattleContagionSystemExecution"),
        Runnable<SkillConfig_Dihuo, BattleDiHuoExecution>("地火技能配置", "BattleDiHuoExecution"),
        Runnable<SkillConfig_FeiShi, BattleFeiShiExecution>("飞石技能配置", "BattleFeiShiExecution"),
        Runnable<SkillConfig_FireSystemBianPao, BattleFireSystemBianPaoExecution>(
            "火系鞭炮技能配置", "BattleFireSystemBianPaoExecution"),
        Runnable<SkillConfig_FireSystemDragon, BattleFireSystemDragonExecution>(
            "火系炎龙技能配置", "BattleFireSystemDragonExecution"),
        Runnable<SkillConfig_FireSystemYouTong, BattleFireSystemYouTongExecution>(
            "火系油桶技能配置", "BattleFireSystemYouTongExecution"),
        Runnable<SkillConfig_JianQi, BattleJianQiExecution>("剑罡斩技能配置", "BattleJianQiExecution"),
        Runnable<SkillConfig_LeiQiu, BattleLeiQiuExecution>("雷球斩技能配置", "BattleLeiQiuExecution"),
        Runnable<SkillConfig_LeiTingWanJun, BattleLeiTingWanJunExecution>("必杀雷霆万钧技能配置",
                                                                          "BattleLeiTingWanJunExecution"),
        Runnable<SkillConfig_LeiZhan, BattleLeiZhanExecution>("雷斩技能配置", "BattleLeiZhanExecution"),
        Runnable<SkillConfig_MiJianJueYing, BattleMiJianJueYingExecution>("必杀秘剑绝影技能配置",
                                                                          "BattleMiJianJueYingExecution"),
        Runnable<SkillConfig_MiaoMiaoBaoDan, BattleMiaoMiaoBaoDanExecution>("必杀喵喵爆弹技能配置",
                                                                            "BattleMiaoMiaoBaoDanExecution"),
        Runnable<SkillConfig_SanHun, BattleSanHunExecution>("散魂技能配置", "BattleSanHunExecution"),
        Runnable<SkillConfig_ShanowMagic, BattleShanowMagicExecution>("残影施法技能配置",
                                                                      "BattleShanowMagicExecution"),
        Runnable<SkillConfig_SpiritSystem, BattleSpiritSystemExecution>("精灵体系技能配置",
                                                                        "BattleSpiritSystemExecution"),
        Runnable<SkillConfig_SurroundSystem, BattleSurroundSystemExecution>("环绕系统技能配置",
                                                                            "BattleSurroundSystemExecution"),
        Runnable<SkillConfig_ThunderSystemBenLeiZhan, BattleThunderSystemBenLeiZhanExecution>(
            "雷系奔雷斩技能配置", "BattleThunderSystemBenLeiZhanExecution"),
        Runnable<SkillConfig_ThunderSystemJingHun, BattleThunderSystemJingHunExecution>(
            "雷系净魂之雷技能配置", "BattleThunderSystemJingHunExecution"),
        Runnable<SkillConfig_ThunderSystemLeiTing, BattleThunderSystemLeiTingExecution>(
            "雷系雷霆招来技能配置", "BattleThunderSystemLeiTingExecution"),
        Runnable<SkillConfig_TurretSystem, BattleTurretSystemExecution>("炮塔体系技能配置",
                                                                        "BattleTurretSystemExecution"),
        Runnable<SkillConfig_WindSystemBlade, BattleWindSystemBladeExecution>(
            "风系飓风斩技能配置", "BattleWindSystemBladeExecution"),
        Runnable<SkillConfig_WindSystemConfusion, BattleWindSystemConfusionExecution>(
            "风系乱风斩技能配置", "BattleWindSystemConfusionExecution"),
        Runnable<SkillConfig_WindSystemCyclone, BattleWindSystemCycloneExecution>(
            "风系旋风斩技能配置", "BattleWindSystemCycloneExecution"),
        Runnable<SkillConfig_XuanFeng, BattleXuanFengExecution>("旋风技能配置", "BattleXuanFengExecution"),
        Runnable<SkillConfig_XuanFengLuanWu, BattleXuanFengLuanWuExecution>("必杀旋风乱舞技能配置",
                                                                            "BattleXuanFengLuanWuExecution"),
        Runnable<SkillConfig_YouTong, BattleYouTongExecution>("油桶技能配置", "BattleYouTongExecution"),
        Runnable<SkillConfig_ZaDi, BattleZaDiExecution>("砸地技能配置", "BattleZaDiExecution"),
    };
    // Runnable does not fit here, as there is no execution type to construct. The attribute's
    // factory is null, so code that wants an execution has to test it before calling; the settings
    // factory is real, so the template can still be created and its fields read. Appended last,
    // the entry also comes last in EditorOrder as long as its order is not lower than the others.
    entries.push_back(
        Entry{SkillConfig_ActionList::kClassName,
              SkillAttribute{"自定义通用技能", 2, "Vorn.Combat.SkillExecution_ActionList", nullptr}, false,
              ConfigOf<SkillConfig_ActionList>()});
    return entries;
}

}  // namespace

// MakeEntries runs once, on the first call, and C++ makes a concurrent first call wait until the
// table is ready. Find and EditorOrder hand out addresses of this vector's elements, so All has to
// return a reference; with a copy those addresses would dangle.
const std::vector<Entry>& SkillTemplateRegistry::All() {
    static const std::vector<Entry> entries = MakeEntries();
    return entries;
}

// Scans from the front and compares the whole name, case included.
// "Vorn.Combat.SkillConfig_ActionList" finds the action-list entry, while "SkillConfig_ActionList"
// without the prefix does not match it.
const Entry* SkillTemplateRegistry::Find(std::string_view className) {
    // The loop variable must stay a reference: the address of a copy would point to an object that
    // is gone when the function returns.
    for (const Entry& entry : All())
        if (entry.className == className) return &entry;
    // An unknown name ends here, so callers have to check for null before they use the entry.
    return nullptr;
}

// Each call makes a new vector, so a caller may filter or reorder its own list without touching
// the table. The entries it points to are shared and const.
std::vector<const Entry*> SkillTemplateRegistry::EditorOrder() {
    std::vector<const Entry*> order;
    for (const Entry& entry : All()) order.push_back(&entry);
    // The sort has to be stable. Every entry built above has order 2, so the comparison finds no
    // pair to reorder and the list order survives; std::sort gives no such promise for equal
    // elements. An entry with order 1 would move to the front and one with order 3 to the end,
    // wherever they stand in the list.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->attribute.Order < b->attribute.Order; });
    return order;
}

}  // namespace Vorn::Combat
