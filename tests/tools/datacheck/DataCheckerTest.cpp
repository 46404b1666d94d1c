/*
 * Runs the design-table checker on the shipped tables and on copies with one thing broken, and
 * compares the problem lines it returns. The shipped folders must give an empty list, and a broken
 * copy must give a line with the expected text. Copies go below mDataDir, so the shipped assets
 * are not written to. The checker loads into the static tables of StaticDataInterface, so what a
 * test reads from them afterwards belongs to the folder checked last.
 */
#include "DataChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

class DataCheckerTest : public testing_support::EngineTest {
  protected:
    // A copy of the shipped tables to break.
    std::filesystem::path CopyShipped() {
        // Keeps the layout CheckFolder expects: the tables lie in root/CSV, so root is passed as
        // the asset root and "CSV" as the folder.
        const std::filesystem::path root = std::filesystem::path(mDataDir) / "Game";
        // With no overwrite option the copy throws when a file is already there, so an earlier
        // copy must be removed before this runs again in the same test.
        std::filesystem::copy(MANTIS_ASSET_DIR "/Resources", root, std::filesystem::copy_options::recursive);
        return root;
    }
    // Replaces the first occurrence of from; an empty from keeps only the three header lines.
    static void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
        // Binary mode for reading and writing keeps the bytes, line ends included, so the edit is
        // the one difference from the shipped file.
        std::stringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        std::string content = text.str();
        if (from.empty()) {
            size_t end = 0;
            // Each round moves end just past the next line break, so after three rounds it is the
            // offset of line four. The file must have three line breaks: otherwise find gives
            // npos, and adding 1 wraps that to 0.
            for (int line = 0; line < 3; ++line) end = content.find('\n', end) + 1;
            std::ofstream(file, std::ios::binary | std::ios::trunc) << content.substr(0, end) << to;
            return;
        }
        const size_t at = content.find(from);
        // ASSERT leaves Replace alone, not the test that called it, so the caller has to ask
        // HasFatalFailure.
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        content.replace(at, from.size(), to);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    }
    // Matches part of a line, so a case can quote just the words that identify its rule.
    static bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
        for (const std::string& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(DataCheckerTest, ShippedTablesLoadAndCheckInEveryFolder) {
    for (const std::string folder : {"CSV", "CSV_Test_1"}) {
        // CheckFolder leaves the folder's tables loaded, which the lookups below depend on.
        EXPECT_EQ(DataChecker::CheckFolder(MANTIS_ASSET_DIR "/Resources", folder), std::vector<std::string>())
            << folder;
        EXPECT_EQ(StaticDataInterface::Chapter.GetChapter(1)->LevelId, 1);
        EXPECT_FALSE(StaticDataInterface::MantisType
                         .GetMantisTypeByQuality(107, MantisKind::None, MantisReleaseType::Breed)
                         .empty());
    }
    // After the loop the tables of CSV_Test_1 are loaded. StartGold is 1000 in CSV, so 3000 shows
    // that the group folder's own Config was read and not the fallback.
    EXPECT_EQ(StaticDataInterface::Configs.GetLongDataById("StartGold"), 3000);
    EXPECT_EQ(StaticDataInterface::Task.GetDiscription("MainTask1"), "通关青草坡-1");
}

// Each breakage of a copy of the shipped tables is reported with the rule it breaks.
TEST_F(DataCheckerTest, BrokenCopiesAreReported) {
    // One edit of one table: from becomes to in CSV/file, and reported is a piece of a line the
    // checker must then return.
    struct Breakage {
        const char* file;
        std::string from, to;
        std::string reported;
    };
    // Some numbers sit on the edge of their rule. A drain of -300 with food 100 gives -300 + 3 *
    // 100 = 0 a minute, so an idle mantis never gets hungry; food 60 lies below 400 / 6 = 66.7. A
    // from text must be the first match in its table, since Replace leaves later ones alone.
    const std::vector<Breakage> cases = {
        {"Config.csv", "HungerTimeDecrease,-400,", "HungerTimeDecrease,0.5,", "must be negative"},
        {"Config.csv", "HungerTimeDecrease,-400,", "HungerTimeDecrease,-300,", "within 6 minutes"},
        {"Config.csv", "HungerFoodRecover,100,", "HungerFoodRecover,60,", "outweigh an eating trip"},
        {"Config.csv", "HungerBreedDecrease,-100,", "HungerBreedDecrease,20,", "must not be positive"},
        {"Config.csv", "MaxHunger,1000,", "MaxHunger,100,", "above the eating mark"},
        {"Unlock.csv", "IntruderUnlock,1,2,", "IntruderUnlock,1,0,", "no intruder is unlocked"},
        {"TalentGroup.csv", "TG_None,", "TG_Bad,T9999\nTG_None,", "T9999"},
        {"StrengthenLevel.csv", "1,生命强化,1,1,1,0.05,1,100,%,Gold,-165,",
         "1,生命强化,1,1,1,0.05,1,100,%,Gold,165,", "cost \"165\" must be negative"},
        {"Quality.csv", "100,普通,450,0,300,", "100,普通,450,150,300,",
         "quality 100: LastAptitudeMin must lie below"},
        {"Task.csv", "MainTask2,MainTask3,0,4,0,5,-1,", "MainTask2,MainTask3,0,4,0,5,0,",
         "Task \"MainTask2\": FinishCondition must be -1"},
        {"Unlock.csv", "ADGoldInsufficient,", "ADGoldShortage,",
         "Unlock: key \"ADGoldInsufficient\" missing"},
        {"Unlock.csv", "StrengthenLevelTab_4,", "StrengthenLevelTab_9,",
         "key \"StrengthenLevelTab_4\" missing"},
        {"MantisType.csv", ",Mantis1;Mantis4,", ",Mantis17;Mantis4,", "contains the id \"Mantis1\""},
        {"Guide.csv", "", "", "the start guide group 999 has no steps"},
        {"MantisHero.csv", "刀锋螳螂王,Hero_H1001,1,787,118,1,", "刀锋螳螂王,Hero_H1001,1,787,118,103,",
         "MantisHero \"H1001\": hero quality must lie in 1 to 4"},
        {"Prop.csv", "HeroSui_H1006,雷神螳螂王碎片,301,100,", "HeroSui_H1006,雷神螳螂王碎片,301,106,",
         "\"HeroSui_H1006\" needs goods quality 100"},
        {"CareerAttrTemplate.csv", ",NormalAttack2", ",Attack_Guard",
         "CareerAttrTemplate \"2\": base attack \"Attack_Guard\" is not one of the skills every battle "
         "preloads"},
        {"Enemy.csv", "Boss2,蜥蜴头领,Enemy_Boss2,Enemy_Boss2,NormalAttack_Monkey",
         "Boss2,蜥蜴头领,Enemy_Boss2,Enemy_Boss2,Attack_Boss",
         "Enemy \"Boss2\": base attack \"Attack_Boss\""},
        {"MantisHero.csv", "抽卡获得,T3001,", "抽卡获得,T3001,NormalAttack_1v1",
         "MantisHero \"H1001\": base attack \"NormalAttack_1v1\""},
        {"ChapterParagraph.csv", "2,小溪边,1,1,2,1,", "2,小溪边,1,1,2,5,",
         "SeatPoint outside the map's seats"},
        {"ChapterParagraph.csv", "2,小溪边,1,1,2,1,", "2,小溪边,1,1,2,0,",
         "SeatPoint used twice on its page"},
        {"ChapterParagraph.csv", "2,小溪边,1,1,", "2,小溪边,1,2,", "Line must be 0 or 1"},
        {"Chapter.csv", "1,0,2,2,青草坡-2,0,2,", "1,0,2,2,青草坡-2,0,4,",
         "LevelPosition outside the route's slots"},
        {"Chapter.csv", "1,0,2,2,青草坡-2,0,2,", "1,0,2,2,青草坡-2,0,1,",
         "LevelPosition used twice in its paragraph"},
        {"Formation.csv", "F_10,2&0&1001", "F_10,2&0&1000", "Chapter 10: enemy index 1000 is neither"},
        {"Formation.csv", "F_10,2&0&1001", "F_10,2&0&1002",
         "Chapter 10: no TalentGroup entry for enemy 1002"},
        {"MantisEvent.csv", "5,3,20,1,1,1.5,0.3,", "5,3,20,1,1,500,100,",
         "MantisEvent \"5\": RewardValue1 is a factor of an hour's ad reward"},
        {"MantisEvent.csv", "7,3,15,4,7,1.5,0.3,", "7,3,15,4,7,1.5,10,",
         "MantisEvent \"7\": RewardValue2 is a factor"},
        {"Prop.csv", "Gold,金币,1,100,0,0,0,0,Icon_Gold,UpIcon_Gold,通用货币，用于升级、开蛋,",
         "Gold,金币,1,100,0,0,0,0,Icon_Gold,UpIcon_Gold,通用货币，用于升级、开蛋",
         "CSV/Prop line 4: 11 cells where the header names 12 columns"},
        {"Chapter.csv", "1,0,2,2,青草坡-2,", "1,0,2,2,青草坡-2,,",
         "CSV/Chapter line 5: 38 cells where the header names 37 columns"},
        {"Prop.csv", "Diamond,钻石,", "  \nDiamond,钻石,",
         "CSV/Prop line 5: a data line of only white space"},
        {"Config.csv", "StartGold,1000,", "StartGold,3.99,",
         "Config \"StartGold\": \"3.99\" is not a 64-bit integer"},
        {"Talent.csv", "{4%/8%/12%/16%/20%}", "{4%/8%/12%/16%}",
         "Talent \"T1001\" Describe: a placeholder has no value for level 5"},
        {"Talent.csv", "{20%/25%/30%/35%/40%}", "{/25%}",
         "Talent \"T3002\" Describe: a placeholder has no value for level 1"},
        {"Talent.csv", "{3%/5%/7%/9%/11%}", "{3%/5%/7%/9%/11%",
         "Talent \"T1005\" Describe: a brace without its partner is never filled"},
        {"Talent.csv", "每道造成150%攻击的伤害", "每道造成{150%}攻击的伤害}",
         "Talent \"T3001\" Describe: a brace without its partner"},
    };
    for (const Breakage& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        const std::filesystem::path root = CopyShipped();
        Replace(root / "CSV" / c.file, c.from, c.to);
        // If the edit could not be made, the copy is still intact and checking it would say
        // nothing about the rule.
        if (HasFatalFailure()) return;
        const std::vector<std::string> problems = DataChecker::CheckFolder(root.string(), "CSV");
        // Other lines may come along, since one edit can break a rule several times: "{/25%}"
        // lacks a value for level 1 and also for levels 3 to 5.
        EXPECT_TRUE(Mentions(problems, c.reported)) << ::testing::PrintToString(problems);
        // The next CopyShipped needs the folder gone.
        std::filesystem::remove_all(root);
    }
}

TEST_F(DataCheckerTest, AFolderWithoutTablesIsOneProblem) {
    // The tables lie one level down in Resources, so from here CheckFolder returns before it
    // touches the loader.
    const std::vector<std::string> problems = DataChecker::CheckFolder(MANTIS_ASSET_DIR, "CSV");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "no design tables in " MANTIS_ASSET_DIR "/CSV");
    EXPECT_FALSE(DataChecker::HasTables(MANTIS_ASSET_DIR));
    EXPECT_TRUE(DataChecker::HasTables(MANTIS_ASSET_DIR "/Resources"));
}

TEST_F(DataCheckerTest, ACellThatIsNotUtf8IsReportedWithFileLineAndColumn) {
    const std::filesystem::path root = std::filesystem::path(mDataDir) / "Game";
    std::filesystem::copy(MANTIS_ASSET_DIR "/Resources", root, std::filesystem::copy_options::recursive);
    // C0 AF is an overlong form of "/", which UTF-8 forbids. Appending makes the bad row the last
    // line, and the temporary stream is closed at the end of the statement, before the file is
    // read again.
    std::ofstream(root / "CSV" / "TalentGroup.csv", std::ios::app) << "TG_Bad,\xC0\xAF\n";
    std::ifstream file(root / "CSV" / "TalentGroup.csv");
    int lines = 0;
    // The bad row ends in a line break, so the final count is its line number, counted from 1.
    for (std::string line; std::getline(file, line);) ++lines;
    const std::vector<std::string> problems = DataChecker::CheckFolder(root.string(), "CSV");
    // A problem found while loading makes CheckFolder return before the rules run, so the bad cell
    // has no follow-up lines.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("CSV/TalentGroup line " + std::to_string(lines)), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[0].find("column \"TalentGroup\": not valid UTF-8"), std::string::npos) << problems[0];
}

TEST_F(DataCheckerTest, GuideStepsNumberedWithoutGapsOpeningTheirGroupNamingGroupsAndChaptersThatExist) {
    struct Case {
        const char* row;
        const char* problem;
    };
    // Field 2 is the group, 3 the index, 4 the begin flag, 8 RequireStage, 10 RequireGuideGroupID,
    // 11 SkipGuideGroupID and 12 SkipStageID. G7_2 alone gives the indexes {2}, which do not start
    // at 1; G7_1 with G7_3 gives {1, 3}, whose largest exceeds the count of 2. In the third case
    // {1, 2} is complete, but the first row is G7_2, neither step 1 nor a begin step. Group 55 and
    // chapter 99999 must stay unused in the shipped tables.
    const Case cases[] = {
        {"G7_2,7,2,FALSE,0,r,t,0,,0,0,0,0", "group 7 is not numbered from 1"},
        {"G7_1,7,1,TRUE,0,r,t,0,,0,0,0,0\nG7_3,7,3,FALSE,0,r,t,0,,0,0,0,0", "group 7 is not numbered from 1"},
        {"G7_2,7,2,FALSE,0,r,t,0,,0,0,0,0\nG7_1,7,1,FALSE,0,r,t,0,,0,0,0,0", "group 7 opens with G7_2"},
        {"G7_1,7,1,TRUE,0,r,t,0,,7,0,0,0", "RequireGuideGroupID names its own group"},
        {"G7_1,7,1,TRUE,0,r,t,0,,55,0,0,0", "RequireGuideGroupID names no group"},
        {"G7_1,7,1,TRUE,0,r,t,0,,0,55,0,0", "SkipGuideGroupID names no group"},
        {"G7_1,7,1,TRUE,0,r,t,99999,,0,0,0,0", "RequireStage names no chapter"},
        {"G7_1,7,1,TRUE,0,r,t,0,,0,0,99999,0", "SkipStageID names no chapter"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        const std::filesystem::path root = std::filesystem::path(mDataDir) / "Guide";
        // Clears the previous case's copy; on the first pass there is nothing to remove and the
        // call does nothing.
        std::filesystem::remove_all(root);
        std::filesystem::copy(MANTIS_ASSET_DIR "/Resources", root, std::filesystem::copy_options::recursive);
        std::ofstream(root / "CSV" / "Guide.csv", std::ios::app) << test.row << "\n";
        const std::vector<std::string> problems = DataChecker::CheckFolder(root.string(), "CSV");
        // One fault must give one line: a numbering gap silences the opening rule for that group,
        // and a step that waits for its own group does name a group that exists.
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(test.problem), std::string::npos) << problems[0];
    }
}

}  // namespace
