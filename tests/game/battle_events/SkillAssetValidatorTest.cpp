/*
 * Runs the skill asset validator against small made-up asset folders and tables, then against the
 * shipped ones. A test writes an asset file, lists it in the catalogue and reads the report, in
 * which errors mean a broken asset or a missing required one and warnings are tolerated. The
 * projectile template rules are checked directly on objects built in memory. The fixture empties
 * the design tables that name skills, so a report contains only what the test put there.
 */
#include "skill_assets/SkillAssetValidator.h"
#include "skill_assets/named/SkillConfig_FireSystemDragon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "skill_assets/SkillConfig_Common.h"
#include "skill_assets/SkillDataObject.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

namespace fs = std::filesystem;
using Validator = Vorn::Combat::SkillAssetValidator;

// Matches a fragment of a line, so a test can check the telling part of a message without
// repeating all of it.
bool AnyContains(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const std::string& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

// A scratch asset folder of its own, and design tables that name no skill unless a test adds one.
class SkillAssetValidatorTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mRoot = fs::path(mDataDir) / "assets";
        fs::create_directories(mRoot);
        // An empty but valid index is enough for the catalogue to open; the tests add entries in
        // memory afterwards.
        std::ofstream(mRoot / "AssetIndex.json") << R"({"assets": []})";
        ASSERT_TRUE(mCatalogue.Open(mRoot.string()));
        // Entries map a key to a file. Here they differ, .mp3 against .wav, and skill assets refer
        // to the key.
        mCatalogue.Add({"Sound/Hit.mp3", "Sound/Hit.wav", {}});
        testing_support::UseShippedTables();
        using SDI = StaticDataInterface;
        // The shipped tables are loaded first and only these are emptied. Their rows name skills
        // that the scratch folder lacks, and each would add to the report.
        SDI::CareerAttrTemplate.mDatas.clear();
        SDI::Enemy.mDatas.clear();
        SDI::MantisHero.mDatas.clear();
        SDI::MantisType.mDatas.clear();
        SDI::Talent.mDatas.clear();
    }
    // Ships a skill asset with the text.
    void Ship(const std::string& id, const std::string& json) {
        // Writes the file and indexes it under its own key. The file alone would not be listed in
        // the catalogue, and an entry alone would have nothing to load.
        const std::string key = std::string(Validator::kSkillFolder) + "Skill_" + id + ".asset";
        fs::create_directories(mRoot / Validator::kSkillFolder);
        std::ofstream(mRoot / key) << json;
        mCatalogue.Add({key, key, {}});
    }
    Validator::Report Check() const { return Validator::CheckAll(mCatalogue); }

    fs::path mRoot;
    engine::AssetCatalogue mCatalogue;
};

TEST_F(SkillAssetValidatorTest, EachAssetMustLoadHoldABattleTemplateAndNameOnlyIndexedResources) {
    struct Case {
        const char* name;
        const char* json;
        const char* problem;  // empty: sound
    };
    // The cases go from loading (class, fields, types, syntax) to the kind of template and then to
    // resources. The framework template is a class the loader knows but no battle template, so it
    // has its own message. Resource messages carry the full path of the field, down to the index
    // within mBullets.
    const Case cases[] = {
        {"generic", R"({"SkillTemplateConfig": {"class": "SkillConfig_Common"}})", ""},
        {"melee with its sound",
         R"({"mSkillAudioClip": "Sound/Hit.mp3", "SkillTemplateConfig": {"class": "SkillConfig_NormalAttack"}})",
         ""},
        {"unknown class", R"({"SkillTemplateConfig": {"class": "SkillConfig_Nothing"}})", "未知的模板类"},
        {"unknown field", R"({"Cooldown": 3, "SkillTemplateConfig": {"class": "SkillConfig_Common"}})",
         "未知字段"},
        {"wrong type", R"({"ColdTime": "3", "SkillTemplateConfig": {"class": "SkillConfig_Common"}})",
         "应为数值"},
        {"not JSON", R"({"ColdTime": )", "不是有效的 JSON"},
        {"no template", R"({"ColdTime": 3})", "没有技能模板"},
        {"framework template", R"({"SkillTemplateConfig": {"class": "Vorn.Combat.SkillConfig_ActionList"}})",
         "不是战斗技能模板"},
        {"missing sound",
         R"({"mSkillAudioClip": "Sound/Nope.mp3", "SkillTemplateConfig": {"class": "SkillConfig_Common"}})",
         "字段 mSkillAudioClip：资源不在索引中 Sound/Nope.mp3"},
        {"projectile without a view",
         R"({"SkillTemplateConfig": {"class": "SkillConfig_Common", "mBullets": [{}]}})", "mBullets[0]"},
        {"missing release effect",
         R"({"mSkillReleaseEffect": {"EffectRes": "Common/Battle/Prefab/Nope.prefab"},
             "SkillTemplateConfig": {"class": "SkillConfig_Common"}})",
         "字段 mSkillReleaseEffect.EffectRes：资源不在索引中"},
        {"missing projectile view",
         R"({"SkillTemplateConfig": {"class": "SkillConfig_Common",
                                     "mBullets": [{"mBulletRes": "Common/Battle/Prefab/Nope.prefab"}]}})",
         "字段 SkillTemplateConfig.mBullets[0].mBulletRes：资源不在索引中"},
        {"missing melee hit effect",
         R"({"SkillTemplateConfig": {"class": "SkillConfig_NormalAttack",
                                     "mDefaultHitRes": "Common/Battle/Prefab/Nope.prefab"}})",
         "字段 SkillTemplateConfig.mDefaultHitRes：资源不在索引中"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's entry, so its error cannot be counted again. Its file stays on
        // disk but is no longer listed. Reopening gives the empty index, so the sound must be
        // added anew.
        mCatalogue.Clear();
        ASSERT_TRUE(mCatalogue.Open(mRoot.string()));
        mCatalogue.Add({"Sound/Hit.mp3", "Sound/Hit.wav", {}});
        const std::string id = "Case" + std::to_string(n++);
        Ship(id, c.json);
        const Validator::Report report = Check();
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(report.Ok()) << (report.errors.empty() ? "" : report.errors.front());
            continue;
        }
        // Exactly one error: a fault must not set off follow-up messages. The line must also name
        // the asset file, so that it can be found.
        ASSERT_EQ(report.errors.size(), 1u);
        EXPECT_TRUE(AnyContains(report.errors, c.problem)) << report.errors.front();
        EXPECT_TRUE(AnyContains(report.errors, "Skill_" + id + ".asset")) << report.errors.front();
    }
}

TEST_F(SkillAssetValidatorTest, BaseAttacksTheTablesNameNeedAssetsAndTalentSkillsAreOnlyWarnedAbout) {
    using SDI = StaticDataInterface;
    Static_CareerAttrTemplate_t career;
    career.Career = 1;
    career.NormalAttack = "NormalAttack";
    SDI::CareerAttrTemplate.mDatas.emplace(1, career);
    Static_Enemy_t boss;
    boss.Id = "Boss1";
    boss.NormalAttack = "NormalAttack_Monkey";
    SDI::Enemy.mDatas.emplace(boss.Id, boss);
    Static_MantisHero_t hero;
    hero.Id = "H1001";  // no attack of its own: it takes its career's
    SDI::MantisHero.mDatas.emplace(hero.Id, hero);
    // Just the first value names a skill. An empty string and "0" both mean a talent without one
    // and must not warn.
    for (const char* skill : {"Skill_3001", "", "0"}) {
        Static_Talent_t talent;
        talent.ID = std::string("T_") + skill;
        talent.SkillConfig = skill;
        SDI::Talent.mDatas.emplace(talent.ID, talent);
    }

    Validator::Report report = Check();
    // One error comes from the career row and one from the enemy row; the hero, with no attack of
    // its own, adds none.
    EXPECT_EQ(report.errors.size(), 2u);
    EXPECT_TRUE(AnyContains(report.errors, "CareerAttrTemplate 的普攻技能没有技能资源：NormalAttack"));
    EXPECT_TRUE(AnyContains(report.errors, "Enemy 的普攻技能没有技能资源：NormalAttack_Monkey"));
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_TRUE(AnyContains(report.warnings, "Skill_3001"));

    const std::string melee = R"({"SkillTemplateConfig": {"class": "SkillConfig_NormalAttack"}})";
    // The same tables are kept and the three assets are shipped, so their absence alone caused the
    // messages. The talent's id goes in whole, which makes its file Skill_Skill_3001.asset.
    for (const char* id : {"NormalAttack", "NormalAttack_Monkey", "Skill_3001"}) Ship(id, melee);
    report = Check();
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(report.warnings.empty());
}

// A named projectile skill's template, as the named skills derive theirs from the generic one.
class SkillConfig_ValidatorNamed : public SkillConfig_Common {
  public:
    // This name appears in the message, which tells the derived template from the generic one.
    const char* ClassName() const override { return "SkillConfig_ValidatorNamed"; }
};

TEST_F(SkillAssetValidatorTest, ANamedProjectileSkillNeedsAProjectileTemplateToCopy) {
    Vorn::Combat::SkillDataObject asset;
    Validator::Report report;
    asset.SkillTemplateConfig = std::make_unique<SkillConfig_Common>();
    // The generic template may have an empty mBullets; only a template class derived from it needs
    // an entry to copy.
    Validator::CheckBullets("generic", asset, report);
    EXPECT_TRUE(report.Ok());
    auto named = std::make_unique<SkillConfig_ValidatorNamed>();
    // The raw pointer stays valid after the move below, because the asset then owns the same
    // object. It lets the test add a projectile later.
    auto* config = named.get();
    asset.SkillTemplateConfig = std::move(named);
    Validator::CheckBullets("named", asset, report);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_TRUE(AnyContains(report.errors, "named：模板 SkillConfig_ValidatorNamed 的 mBullets 为空"));
    config->mBullets.push_back(std::make_shared<CommonBulletConfig>());
    // The report is emptied so that the earlier error does not make the second check fail.
    report = {};
    Validator::CheckBullets("named", asset, report);
    EXPECT_TRUE(report.Ok());
}

TEST_F(SkillAssetValidatorTest, MembersThatRebuildChildrenNeedAFirstChildTemplate) {
    Vorn::Combat::SkillDataObject asset;
    auto dragon = std::make_unique<SkillConfig_FireSystemDragon>();
    auto* config = dragon.get();
    // The first level is filled, so the rule about an empty mBullets is met and only the missing
    // child can be reported.
    config->mBullets.push_back(std::make_shared<CommonBulletConfig>());
    asset.SkillTemplateConfig = std::move(dragon);
    Validator::Report report;
    Validator::CheckBullets("dragon", asset, report);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_TRUE(
        AnyContains(report.errors, "dragon：模板 SkillConfig_FireSystemDragon 的第一个子弹模板没有子弹模板"));
    // The child goes into the first projectile's own list, the one this template needs an entry
    // in.
    config->mBullets.front()->mBullets->push_back(std::make_shared<CommonBulletConfig>());
    report = {};
    Validator::CheckBullets("dragon", asset, report);
    EXPECT_TRUE(report.Ok());
}

class SkillAssetValidatorShippedTest : public testing_support::EngineTest {};

// Loads the real tables and catalogue and gives each error its own failure, so one run lists them
// all. Warnings are left out and do not fail the test.
TEST_F(SkillAssetValidatorShippedTest, EveryShippedSkillAssetAndEverySkillTheShippedTablesNameChecksOut) {
    testing_support::UseShippedTables();
    engine::AssetCatalogue catalogue;
    ASSERT_TRUE(catalogue.Open(MANTIS_ASSET_DIR));
    const Validator::Report report = Validator::CheckAll(catalogue);
    for (const std::string& error : report.errors) ADD_FAILURE() << error;
}

}  // namespace
