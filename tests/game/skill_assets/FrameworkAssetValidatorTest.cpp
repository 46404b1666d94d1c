/*
 * Runs the asset validators over small folders and looks for the expected lines in the report.
 * SoundFolder supplies files that must pass; a test replaces one or more of them in its own copy,
 * and Check writes the result to a new folder, fills a catalogue and returns the report. Errors
 * and warnings are kept in separate lists, and only errors make a report fail. The validator also
 * reads the static tables, which SetUp puts into a known state before each test.
 */
#include "skill_assets/combat/FrameworkAssetValidator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "skill_assets/SkillAssetValidator.h"
#include "skill_assets/combat/DamageRangeConfig.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

namespace fs = std::filesystem;
using Vorn::Combat::SkillAssetValidator;

// Matches part of a line, so a case passes when its problem is among the reported lines, even if
// the same breakage causes further lines.
bool ValidatorLinesHave(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const std::string& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

// A sound fixture folder of framework assets; each case breaks one file of a fresh copy.
class FrameworkAssetValidatorTest : public testing_support::EngineTest {
  protected:
    // The clearing has to follow UseShippedTables, or the rows it brings in would remain. With
    // these five tables empty, their rows cannot add skill users to a report; a test that needs
    // such a row puts in its own.
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::UseShippedTables();
        using SDI = StaticDataInterface;
        SDI::CareerAttrTemplate.mDatas.clear();
        SDI::Enemy.mDatas.clear();
        SDI::MantisHero.mDatas.clear();
        SDI::MantisType.mDatas.clear();
        SDI::Talent.mDatas.clear();
    }
    // Returns a new map on each call, so a case can overwrite entries without touching the next
    // one. The files refer to each other: Guard uses GuardHit and Aura, and GuardHit uses Stun.
    // Renaming a key here means changing the references to it as well.
    static std::map<std::string, std::string> SoundFolder() {
        return {
            {"Common/Data/Unit/Unit_Guard.asset",
             R"({"Id": "Guard", "mUnitAttributeList": [{"AttributeType": "MaxHPBase", "Value": 200}],
                 "DefaultNormalAttack": "Common/Data/Skill/Skill_GuardHit.asset",
                 "BuffList": ["Common/Data/Buff/Buff_Aura.asset"]})"},
            {"Common/Data/Skill/Skill_GuardHit.asset",
             R"({"Id": "GuardHit", "ChildBuffs": ["Common/Data/Buff/Buff_Stun.asset"],
                 "SkillTemplateConfig": {"class": "Vorn.Combat.SkillConfig_ActionList"}})"},
            {"Common/Data/Buff/Buff_Aura.asset",
             R"({"Id": "Aura", "EventDataList": [{"EventExecType": "Interval", "ExecInterval": 1,
                 "ActionList": [{"class": "ActionTag", "Tag": "A"}, {"class": "Action_WaitTime", "mWaitTime": 0.5}]}]})"},
            {"Common/Data/Buff/Buff_Stun.asset",
             R"({"Id": "Stun", "DefaultContinueTime": 2, "StatusType": ["MoveForbid", "AttackForbid"],
                 "EventDataList": [{"ActionList": [{"class": "Action_WaitTime", "mWaitTime": 3}]}]})"},
        };
    }
    // Writes the files to a folder of their own and validates them through a local catalogue.
    // Numbered folders, assets1, assets2 and so on, keep files of an earlier case from being found
    // by a later one within the same test.
    SkillAssetValidator::Report Check(const std::map<std::string, std::string>& files) {
        const fs::path root = fs::path(mDataDir) / ("assets" + std::to_string(++mFolders));
        fs::create_directories(root);
        // The index on disk lists nothing; it is there for Open to read, and the entries are added
        // one by one below.
        std::ofstream(root / "AssetIndex.json") << R"({"assets": []})";
        engine::AssetCatalogue catalogue;
        // The ASSERT macros need a function that returns void, so a failure here is recorded and
        // the function carries on.
        EXPECT_TRUE(catalogue.Open(root.string()));
        for (const auto& [key, text] : files) {
            fs::create_directories((root / key).parent_path());
            std::ofstream(root / key) << text;
            catalogue.Add({key, key, {}});
        }
        return SkillAssetValidator::CheckAll(catalogue);
    }

    // Counts the folders made by this test. GoogleTest builds a new fixture object for each test,
    // so it starts from 0 again.
    int mFolders = 0;
};

TEST_F(FrameworkAssetValidatorTest, SoundFolderPasses) {
    const SkillAssetValidator::Report report = Check(SoundFolder());
    // Adds one failure per error, so the output lists each of them and not just a count.
    for (const std::string& error : report.errors) ADD_FAILURE() << error;
    EXPECT_TRUE(report.warnings.empty());
}

// Each case replaces one file of the sound folder, so the expected line can be traced to that
// file. The context still counts: the battle template in Skill_GuardHit is an error because
// Unit_Guard, left unchanged, uses that skill.
TEST_F(FrameworkAssetValidatorTest, EachBreakageIsReported) {
    struct Case {
        const char* name;
        const char* key;
        const char* text;
        const char* problem;
        // True for a problem that must be reported without failing the report. The one such case
        // is a script run at intervals whose third action jumps back to the tag in its first.
        bool warning = false;
    };
    const std::vector<Case> cases = {
        {"a class of the wrong kind", "Common/Data/Buff/Buff_Stun.asset",
         R"({"EventDataList": [{"ActionList": [{"class": "AICondition_TargetNull"}]}]})", "此处应为动作"},
        {"a missing reference", "Common/Data/Unit/Unit_Guard.asset",
         R"({"SkillList": ["Common/Data/Skill/Skill_No.asset"]})", "引用的资源不存在"},
        {"a child-buff cycle", "Common/Data/Buff/Buff_Stun.asset",
         R"({"ChildBuffList": ["Common/Data/Buff/Buff_Stun.asset"]})", "子Buff成环"},
        {"a repeated action id", "Common/Data/Buff/Buff_Aura.asset",
         R"({"EventDataList": [{"ActionList": [{"class": "ActionTag", "UniqueId": 3}, {"class": "ActionTag", "UniqueId": 3}]}]})",
         "动作编号重复"},
        {"a jump to a tag of no script", "Common/Data/Buff/Buff_Aura.asset",
         R"({"EventDataList": [{"ActionList": [{"class": "ActionGotoTag", "Tag": "B"}]}]})",
         "跳转的标签不在本脚本中：B"},
        {"an interval of 0", "Common/Data/Buff/Buff_Aura.asset",
         R"({"EventDataList": [{"EventExecType": "Interval", "ExecInterval": 0}]})",
         "间隔执行的间隔必须大于0"},
        {"an expansion listed", "Common/Data/Buff/Buff_Aura.asset",
         R"({"BuffExpandAbilityList": [{"class": "ActionTag"}]})", "此处应为Buff扩展"},
        {"an attribute key that is Max", "Common/Data/Buff/Buff_Aura.asset",
         R"({"AttributeModifyList": [{"NumericType": 10000, "OperatorType": "Increase", "Value": 1}]})",
         "不是属性键 10000"},
        {"a unit attribute that is no base part", "Common/Data/Unit/Unit_Guard.asset",
         R"({"mUnitAttributeList": [{"AttributeType": "AttackPower", "Value": 5}]})",
         "单位资源只能设置基础属性 AttackPower"},
        {"a framework unit's skill with a battle template", "Common/Data/Skill/Skill_GuardHit.asset",
         R"({"SkillTemplateConfig": {"class": "SkillConfig_Common"}})",
         "战斗框架单位的技能不能使用战斗技能模板"},
        {"a repeating script jumping back", "Common/Data/Buff/Buff_Aura.asset",
         R"({"EventDataList": [{"EventExecType": "Interval", "ActionList": [{"class": "ActionTag", "Tag": "A"},
             {"class": "ActionDelayTime", "DelayTime": 1}, {"class": "ActionGotoTag", "Tag": "A"}]}]})",
         "重复执行的脚本向回跳转", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> files = SoundFolder();
        // Each key already exists in the sound folder, so this replaces a file and does not add
        // one.
        files[c.key] = c.text;
        const SkillAssetValidator::Report report = Check(files);
        EXPECT_TRUE(ValidatorLinesHave(c.warning ? report.warnings : report.errors, c.problem));
        if (c.warning) {
            // A warning alone must leave the report passing; this also shows that the altered file
            // causes no error.
            EXPECT_TRUE(report.Ok());
        }
    }
}

// The same skill is named by a career row on the table side and by Unit_Guard on the framework
// side. The row must be in the table before Check runs. It stays there after the test, and SetUp
// clears it for the next test of this fixture.
TEST_F(FrameworkAssetValidatorTest, ASkillReachedFromBothSidesIsAnError) {
    Static_CareerAttrTemplate_t career;
    career.Career = 1;
    career.NormalAttack = "SharedHit";
    StaticDataInterface::CareerAttrTemplate.mDatas[1] = career;
    std::map<std::string, std::string> files = SoundFolder();
    const std::string id = career.NormalAttack;
    // The id is spliced into both the reference and the file name, so the unit is sure to name the
    // very skill the career row uses.
    files["Common/Data/Unit/Unit_Guard.asset"] =
        R"({"DefaultNormalAttack": "Common/Data/Skill/Skill_)" + id + R"(.asset"})";
    files["Common/Data/Skill/Skill_" + id + ".asset"] =
        R"({"SkillTemplateConfig": {"class": "SkillConfig_Common"}})";
    const SkillAssetValidator::Report report = Check(files);
    EXPECT_TRUE(ValidatorLinesHave(report.errors, "既被战斗表使用又被战斗框架单位使用"));
}

// Calls the range check directly, without a folder. The lower bound is exclusive and the upper one
// inclusive: 90 and 360 pass, while 0, -10 and 361 are refused.
TEST_F(FrameworkAssetValidatorTest, SectorOpeningsAboveZeroAndAtMostAFullTurn) {
    Vorn::Combat::DamageRangeConfig sector;
    sector.mDamageRangeType = Vorn::Combat::DamageRangeType::Sector;
    for (float angle : {0.f, -10.f, 361.f, 90.f, 360.f}) {
        sector.mAngel = angle;
        // A new report for each angle, since an error left from 0 would make the later 90 look
        // refused.
        SkillAssetValidator::Report report;
        Vorn::Combat::FrameworkAssetValidator::CheckDamageRange("range", sector, report);
        EXPECT_EQ(report.Ok(), angle > 0 && angle <= 360) << angle;
    }
}

}  // namespace
