/*
 * Loads the skill assets of a catalogue one after another and gathers what is wrong with them as
 * text in a single Report. CheckAll drives the work: the framework check runs first, because the
 * set of skills it fills decides which template rule an asset is held to, and each asset that
 * loads then passes through the template, projectile, summon and resource checks. A last step goes
 * the other way, from the ids in the design tables to the assets. The tables are read through
 * StaticDataInterface, so they must be loaded before CheckAll is called.
 */
#include "skill_assets/SkillAssetValidator.h"

#include <set>

#include "engine/assets/AssetCatalogue.h"
#include "skill_assets/BulletTemplateCheck.h"
#include "skill_assets/ChapterFixedSkills.h"
#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillConfig_Common.h"
#include "skill_assets/SkillConfig_CommonSummon.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/SkillTemplateRegistry.h"
#include "skill_assets/combat/FrameworkAssetReader.h"
#include "skill_assets/combat/FrameworkAssetValidator.h"
#include "tables/StaticDataInterface.h"

namespace Vorn::Combat {

namespace {

// Searching backwards from position 0 can match at the start only, so this is a prefix test that
// does not scan the whole key. "Common/Data/Skill/a.asset" passes, as does a key in a subfolder,
// while "Common/Data/Skill/a.png" fails on the suffix.
bool IsSkillAssetKey(const std::string& key) {
    return key.rfind(SkillAssetValidator::kSkillFolder, 0) == 0 && key.ends_with(".asset");
}

// A talent without a skill names it "" or "0".
bool NamesNoSkill(const std::string& id) {
    return id.empty() || id == "0";
}

// The base-attack ids of the tables, each with the table that names it.
std::vector<std::pair<std::string, std::string>> TableBaseAttacks() {
    using SDI = StaticDataInterface;
    // Duplicates are kept: an id named by two tables appears twice, each time with its own table.
    // TableSkillKeys merges them in a set, and CheckTableSkillIds reports the first one, so the
    // order of the loops below decides which table an error names.
    std::vector<std::pair<std::string, std::string>> ids;
    auto add = [&ids](const std::string& id, const std::string& table) {
        // A row without a base attack is dropped here, so the callers never build an asset path
        // from an empty id.
        if (!id.empty()) ids.emplace_back(id, table);
    };
    for (const auto& [key, row] : SDI::CareerAttrTemplate.mDatas) add(row.NormalAttack, "CareerAttrTemplate");
    for (const auto& [key, row] : SDI::Enemy.mDatas) add(row.NormalAttack, "Enemy");
    for (const auto& [key, row] : SDI::MantisHero.mDatas) add(row.NormalAttack, "MantisHero");
    for (const auto& [key, row] : SDI::MantisType.mDatas) add(row.NormalAttack, "MantisType");
    return ids;
}

// The asset keys of every skill a chapter battle can reach: its fixed skills, the tables' base
// attacks and the talents' skills.
std::set<std::string> TableSkillKeys() {
    // Holds asset paths rather than ids, so that CheckAll can look up a catalogue key in it
    // directly. The set also merges a skill that is named by several sources.
    std::set<std::string> keys;
    for (const std::string& id : kChapterFixedSkillIds) keys.insert(SkillDataObject::AssetPath(id));
    for (const auto& [id, table] : TableBaseAttacks()) keys.insert(SkillDataObject::AssetPath(id));
    for (const auto& [key, row] : StaticDataInterface::Talent.mDatas)
        if (!NamesNoSkill(row.SkillConfig)) keys.insert(SkillDataObject::AssetPath(row.SkillConfig));
    return keys;
}

// Framework references are read straight from the checked catalogue while the checks run.
struct ReadFramework {
    // The reader's source is shared static state, so it is tied to the lifetime of this object.
    // The catalogue is held by pointer and must outlive it.
    explicit ReadFramework(const engine::AssetCatalogue& catalogue) {
        FrameworkAssetReader::ReadFrom(&catalogue);
    }
    // Runs on every way out of the scope, exceptions included, so the reader is not left pointing
    // at a catalogue that may be gone. It sets null instead of the earlier source, so two of these
    // objects must not overlap.
    ~ReadFramework() { FrameworkAssetReader::ReadFrom(nullptr); }
};

}  // namespace

std::vector<std::string> SkillAssetValidator::SkillAssetKeys(const engine::AssetCatalogue& catalogue) {
    std::vector<std::string> keys;
    // The result follows the iteration order of Entries(), and so do the messages CheckAll
    // produces per asset.
    for (const auto& [key, entry] : catalogue.Entries())
        if (IsSkillAssetKey(key)) keys.push_back(key);
    return keys;
}

SkillAssetValidator::Report SkillAssetValidator::CheckAll(const engine::AssetCatalogue& catalogue) {
    Report report;
    // Must come before the framework check and stay alive through the loop, since loading an asset
    // can read framework data too. As a named local it lasts until CheckAll returns; an unnamed
    // temporary would reset the source at the end of this statement.
    const ReadFramework readFramework(catalogue);
    std::set<std::string> frameworkSkills;
    // Fills frameworkSkills, which the loop queries by asset key, so this call cannot move below
    // the loop.
    FrameworkAssetValidator::CheckAll(catalogue, frameworkSkills, report);
    const std::set<std::string> tableSkills = TableSkillKeys();
    for (const std::string& key : SkillAssetKeys(catalogue)) {
        const std::optional<std::string> text = catalogue.ReadText(key);
        // An unreadable asset costs one error and the run goes on, so a single call can report
        // problems in many assets.
        if (!text) {
            report.errors.push_back("技能资源无法读取：" + key);
            continue;
        }
        // A fresh list for each asset: a shared one would report an earlier asset's resources
        // again under this key.
        SkillAssetReader::ResourceList resources;
        const std::shared_ptr<SkillDataObject> asset = CheckLoads(key, *text, resources, report);
        // CheckLoads has already recorded the error when it returns null, and the checks below
        // dereference the asset.
        if (!asset) continue;
        CheckTemplateSide(key, *asset, frameworkSkills.contains(key), tableSkills.contains(key), report);
        CheckBullets(key, *asset, report);
        CheckBulletTemplates(key, *asset, report);
        CheckSummons(key, *asset, report);
        CheckResources(key, resources, catalogue, report);
    }
    // Runs once, after the loop, because it starts from table ids and not from assets. It asks
    // only whether the catalogue has the key, so an asset that is present but failed to load is
    // not also reported as missing.
    CheckTableSkillIds(catalogue, report);
    return report;
}

std::shared_ptr<SkillDataObject> SkillAssetValidator::CheckLoads(const std::string& key,
                                                                 const std::string& text,
                                                                 SkillAssetReader::ResourceList& resources,
                                                                 Report& report) {
    // Turns the loader's exception into a report line. Only SkillAssetError is handled; an
    // exception of another type leaves CheckAll and ends the run. The message is stored as thrown,
    // without the key being added here.
    try {
        return SkillDataObject::Load(key, text, &resources);
    } catch (const SkillAssetError& e) {
        report.errors.push_back(e.what());
        return nullptr;
    }
}

void SkillAssetValidator::CheckTemplateSide(const std::string& key, const SkillDataObject& asset,
                                            bool reachedByFramework, bool namedByTables, Report& report) {
    // Without a framework user the battle rule applies, whether or not a table names the skill.
    // With one, being named by a table is an error in itself, and the framework template is still
    // checked, so one asset can yield both messages.
    if (!reachedByFramework) return CheckBattleTemplate(key, asset, report);
    if (namedByTables) report.errors.push_back(key + "：技能既被战斗表使用又被战斗框架单位使用");
    FrameworkAssetValidator::CheckFrameworkTemplate(key, asset, report);
}

void SkillAssetValidator::CheckBattleTemplate(const std::string& key, const SkillDataObject& asset,
                                              Report& report) {
    const SkillConfigBase* config = asset.SkillTemplateConfig.get();
    // The class name can only be asked of an existing template, so a missing one is reported and
    // ends this check.
    if (!config) {
        report.errors.push_back(key + "：没有技能模板");
        return;
    }
    const SkillTemplateRegistry::Entry* entry = SkillTemplateRegistry::Find(config->ClassName());
    // A class the registry does not know and a registered class that is not for battle get the
    // same message. The null test must stay first, since the second test reads the entry.
    if (!entry || !entry->isBattleTemplate)
        report.errors.push_back(key + "：模板 " + config->ClassName() + " 不是战斗技能模板");
}

void SkillAssetValidator::CheckBullets(const std::string& key, const SkillDataObject& asset, Report& report) {
    const auto* config = dynamic_cast<const SkillConfig_Common*>(asset.SkillTemplateConfig.get());
    // The cast gives null for a missing template and for one outside the SkillConfig_Common
    // family, and neither is reported here. The name comparison then leaves out the generic class
    // itself, which may have an empty list. Wrapping one side in string_view compares the
    // characters; two bare const char* would compare addresses.
    if (!config || std::string_view(config->ClassName()) == SkillConfig_Common::kClassName) return;
    if (config->mBullets.empty()) {
        report.errors.push_back(key + "：模板 " + config->ClassName() +
                                " 的 mBullets 为空，没有可复制的子弹模板");
        // The test further down takes the first element, so an empty list must not get that far.
        return;
    }
    // The members that rebuild their projectiles' children copy the first child of the first template.
    static const std::set<std::string_view> kRebuildingChildren = {"SkillConfig_FeiShi",
                                                                   "SkillConfig_FireSystemBianPao",
                                                                   "SkillConfig_FireSystemDragon",
                                                                   "SkillConfig_FireSystemYouTong",
                                                                   "SkillConfig_LeiQiu",
                                                                   "SkillConfig_ThunderSystemBenLeiZhan",
                                                                   "SkillConfig_ThunderSystemJingHun",
                                                                   "SkillConfig_ThunderSystemLeiTing",
                                                                   "SkillConfig_WindSystemConfusion",
                                                                   "SkillConfig_WindSystemCyclone",
                                                                   "SkillConfig_XuanFeng",
                                                                   "SkillConfig_YouTong"};
    // Only the first template counts: with two templates, the first lacking children and the
    // second having some, the asset is still an error. Classes outside the set pass with a
    // childless first template. The set holds class names as text, so renaming a listed class
    // means changing it here too.
    if (kRebuildingChildren.contains(config->ClassName()) && config->mBullets.front()->mBullets->empty())
        report.errors.push_back(key + "：模板 " + config->ClassName() +
                                " 的第一个子弹模板没有子弹模板（mBullets[0].mBullets 为空），无法复制子弹");
}

void SkillAssetValidator::CheckBulletTemplates(const std::string& key, const SkillDataObject& asset,
                                               Report& report) {
    // Unlike CheckBullets, this keeps the generic class in, so its projectile templates are
    // examined as well.
    const auto* config = dynamic_cast<const SkillConfig_Common*>(asset.SkillTemplateConfig.get());
    if (!config) return;
    for (const BulletTemplateCheck::Finding& finding : BulletTemplateCheck::Check(*config)) {
        // The finding's path is relative to the template, so the prefix makes it a path from the
        // asset's root: "mBullets[0]" would become "SkillTemplateConfig.mBullets[0]".
        const std::string line = key + " 字段 SkillTemplateConfig." + finding.path + "：" + finding.message;
        (finding.isError ? report.errors : report.warnings).push_back(line);
    }
}

void SkillAssetValidator::CheckSummons(const std::string& key, const SkillDataObject& asset, Report& report) {
    const auto* config = dynamic_cast<const SkillConfig_CommonSummon*>(asset.SkillTemplateConfig.get());
    if (!config) return;
    // An empty list is an error in random mode only; otherwise the loop below simply has nothing
    // to check.
    if (config->mIsRandomSummonMode && config->mSummons.empty())
        report.errors.push_back(key + "：随机召唤的 mSummons 为空，没有可召唤的单位");
    // Every entry is looked up, in random mode too. An entry whose asset gives no mEnemyId is
    // checked with the default of CommonSummonConfig, "gou1".
    for (const CommonSummonConfig& summon : config->mSummons)
        if (!StaticDataInterface::Enemy.GetEnemy(summon.mEnemyId))
            report.errors.push_back(key + "：召唤的敌人在 Enemy 表中不存在：" + summon.mEnemyId);
}

void SkillAssetValidator::CheckResources(const std::string& key,
                                         const SkillAssetReader::ResourceList& resources,
                                         const engine::AssetCatalogue& catalogue, Report& report) {
    // Repeats are not merged: a missing key used by two fields gives two errors, each naming its
    // field.
    for (const SkillAssetReader::ResourceReference& resource : resources)
        if (!catalogue.Contains(resource.key))
            report.errors.push_back(key + " 字段 " + resource.field + "：资源不在索引中 " + resource.key);
}

void SkillAssetValidator::CheckTableSkillIds(const engine::AssetCatalogue& catalogue, Report& report) {
    const auto shipped = [&catalogue](const std::string& id) {
        return catalogue.Contains(SkillDataObject::AssetPath(id));
    };
    // Shared by both loops, so a missing id is reported once. If CareerAttrTemplate and Enemy name
    // the same missing skill, only CareerAttrTemplate gets an error, and a talent naming it adds
    // no warning. Base attacks go first so that the error wins over the warning.
    std::set<std::string> told;
    // The shipped test comes before the insert, so the set holds missing ids only.
    for (const auto& [id, table] : TableBaseAttacks())
        if (!shipped(id) && told.insert(id).second)
            report.errors.push_back(table + " 的普攻技能没有技能资源：" + id);
    // These go to warnings, which Report::Ok() ignores, so a talent without its asset does not
    // fail the check.
    for (const auto& [key, row] : StaticDataInterface::Talent.mDatas)
        if (!NamesNoSkill(row.SkillConfig) && !shipped(row.SkillConfig) &&
            told.insert(row.SkillConfig).second)
            report.warnings.push_back("天赋 " + row.ID + " 的技能尚无技能资源：" + row.SkillConfig);
}

}  // namespace Vorn::Combat
