#include "DataChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

class DataCheckerTest : public testing_support::EngineTest {};

TEST_F(DataCheckerTest, ShippedTablesLoadAndCheckInEveryFolder) {
    for (const std::string folder : {"CSV", "CSV_Test_1"}) {
        EXPECT_EQ(DataChecker::CheckFolder(MANTIS_ASSET_DIR "/Resources", folder), std::vector<std::string>())
            << folder;
        EXPECT_EQ(StaticDataInterface::Chapter.GetChapter(1)->LevelId, 1);
        EXPECT_FALSE(StaticDataInterface::MantisType
                         .GetMantisTypeByQuality(107, MantisKind::None, MantisReleaseType::Breed)
                         .empty());
    }
    EXPECT_EQ(StaticDataInterface::Configs.GetLongDataById("StartGold"), 3000);
    EXPECT_EQ(StaticDataInterface::Task.GetDiscription("MainTask1"), "通关青草坡-1");
}

TEST_F(DataCheckerTest, BrokenCopyIsReported) {
    const std::filesystem::path root = std::filesystem::path(mDataDir) / "Game";
    std::filesystem::copy(MANTIS_ASSET_DIR "/Resources", root, std::filesystem::copy_options::recursive);
    std::ofstream(root / "CSV" / "TalentGroup.csv", std::ios::app) << "TG_Bad,T9999\n";
    const std::vector<std::string> problems = DataChecker::CheckFolder(root.string(), "CSV");
    auto mentions = [&](const std::string& text) {
        for (const std::string& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("T9999")) << ::testing::PrintToString(problems);
}

TEST_F(DataCheckerTest, GuideStepsNumberedWithoutGapsNamingGroupsAndChaptersThatExist) {
    struct Case {
        const char* row;
        const char* problem;
    };
    const Case cases[] = {
        {"G7_2,7,2,FALSE,0,r,t,0,,0,0,0,0", "group 7 is not numbered from 1"},
        {"G7_1,7,1,TRUE,0,r,t,0,,0,0,0,0\nG7_3,7,3,FALSE,0,r,t,0,,0,0,0,0", "group 7 is not numbered from 1"},
        {"G7_1,7,1,TRUE,0,r,t,0,,55,0,0,0", "RequireGuideGroupID names no group"},
        {"G7_1,7,1,TRUE,0,r,t,0,,0,55,0,0", "SkipGuideGroupID names no group"},
        {"G7_1,7,1,TRUE,0,r,t,99999,,0,0,0,0", "RequireStage names no chapter"},
        {"G7_1,7,1,TRUE,0,r,t,0,,0,0,99999,0", "SkipStageID names no chapter"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        const std::filesystem::path root = std::filesystem::path(mDataDir) / "Guide";
        std::filesystem::remove_all(root);
        std::filesystem::copy(MANTIS_ASSET_DIR "/Resources", root, std::filesystem::copy_options::recursive);
        std::ofstream(root / "CSV" / "Guide.csv", std::ios::app) << test.row << "\n";
        const std::vector<std::string> problems = DataChecker::CheckFolder(root.string(), "CSV");
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(test.problem), std::string::npos) << problems[0];
    }
}

}  // namespace
