/*
 * Checks what the static tables answer when asked: task descriptions, achievement chains,
 * challenge rounds, sign-in days, ad milestones, weighted picks and guide groups. Each test hands
 * its CSV text to Load and then calls InitTables, which gives the remaining tables filler content
 * and parses them all; the queries then go to the tables held by StaticDataInterface. Load has to
 * come before InitTables, since a table without text by then gets a filler row instead. Much of
 * what is pinned here is behaviour at the edges: unknown IDs, rounds past the last one, day 0 and
 * zero weights.
 */
#include "tables/StaticTask.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "engine/core/Random.h"

namespace {

using table_test::Csv;

// Cells are matched to columns by position, so their order must follow the header list in SetUp.
// Csv joins cells without quoting, so an ASCII comma in des would shift the cells after it; the
// descriptions here use the full-width one.
std::vector<std::string> TaskRow(const std::string& id, int kind, int group, int type, int condition,
                                 int number, const std::string& des) {
    return {id,
            "",
            "0",
            std::to_string(kind),
            std::to_string(group),
            std::to_string(type),
            std::to_string(condition),
            std::to_string(number),
            "0",
            des,
            "1",
            "Gold",
            "10"};
}

class StaticTaskTest : public table_test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // A1 and A2 share group 7 but have four rows of group 0 between them, so the chain test
        // shows that rows of other groups are passed over.
        Load("Task",
             Csv({"ID", "TaskNext", "IsDiscard", "TaskKind", "TaskGroup", "TaskType", "FinishCondition",
                  "CompleteNumber", "CompleteType", "Des", "GoodsType", "RewardIDs", "RewardCount"},
                 {TaskRow("A1", 3, 7, 2, 0, 10, "繁育<number>只，共<number>只"),
                  TaskRow("Up", 4, 0, 9, 13, 1, "升级<condition>"),
                  TaskRow("UpMissing", 4, 0, 9, 5, 1, "升级<condition>"),
                  TaskRow("Q", 4, 0, 13, 99, 2, "拥有<number>只<condition>螳螂"),
                  TaskRow("Level", 4, 0, 1, 10500, 1, "占领<condition>"),
                  TaskRow("A2", 3, 7, 2, 0, 50, "繁育<number>只"),
                  TaskRow("C_1_101", 9, 0, 5, 3, 1, "喂食<condition>"), TaskRow("C_1_201", 9, 0, 5, 0, 1, ""),
                  TaskRow("C_2_101", 9, 0, 5, 0, 1, "")}));
        // The single row has Id 13, the condition of task Up. Task UpMissing asks for 5, which has
        // no row here.
        Load("StrengthenLevel",
             Csv({"Id", "Name", "Sort", "Level", "Build", "ATRValue", "ATRType", "Condition", "AddString",
                  "ConsumeProp", "ConsumeNum", "ChapterUnlock", "PageType", "Describe"},
                 {{"13", "金币掉落", "1", "1", "1", "5", "", "1", "", "", "", "", "1", ""}}));
        InitTables();
    }
    const StaticTask& mTask = StaticDataInterface::Task;
};

TEST_F(StaticTaskTest, DescriptionsFillTheirPlaceholders) {
    // The text holds <number> twice, and both places are filled with 10.
    EXPECT_EQ(mTask.GetDiscription("A1"), "繁育10只，共10只");
    EXPECT_EQ(mTask.GetDiscription("Up"), "升级金币掉落");
    // When the condition's row is missing the whole description comes back empty, not just the
    // placeholder.
    EXPECT_EQ(mTask.GetDiscription("UpMissing"), "");
    // Here the number is filled in while <condition> stays as written, unlike the empty text for
    // UpMissing.
    EXPECT_EQ(mTask.GetDiscription("Q"), "拥有2只<condition>螳螂");
    // For this task type the condition value itself, 3, goes into the text, with no name looked
    // up.
    EXPECT_EQ(mTask.GetDiscription("C_1_101"), "喂食3");
    EXPECT_EQ(mTask.GetDiscription("Nobody"), "");
}

TEST_F(StaticTaskTest, AchievementChainsFollowFileOrderWithinTheirGroup) {
    EXPECT_EQ(mTask.GetNextTaskByGroup("A1", 7)->ID, "A2");
    // The last task of a chain is its own successor, so a null result means an unknown ID and not
    // the end of the chain.
    EXPECT_EQ(mTask.GetNextTaskByGroup("A2", 7)->ID, "A2");
    // A1 is not in group 8, and the task itself is returned again.
    EXPECT_EQ(mTask.GetNextTaskByGroup("A1", 8)->ID, "A1");
    EXPECT_EQ(mTask.GetNextTaskByGroup("Nobody", 7), nullptr);
}

TEST_F(StaticTaskTest, ChallengeTasksByRoundAndDay) {
    auto ids = [&](int round, int day) {
        std::vector<std::string> out;
        for (const Static_Task_t* task : mTask.GetChallengeTaskByRound(round, day)) out.push_back(task->ID);
        return out;
    };
    // No task has round 5, so the last round present, 2, answers. A day of -1 asks for the whole
    // round.
    EXPECT_EQ(ids(5, -1), (std::vector<std::string>{"C_2_101"}));
    // The ID carries both keys: in C_1_201 the 1 is the round and the leading 2 of 201 is the day.
    EXPECT_EQ(ids(1, 2), (std::vector<std::string>{"C_1_201"}));
    EXPECT_EQ(ids(1, -1), (std::vector<std::string>{"C_1_101", "C_1_201"}));
    EXPECT_EQ(mTask.GetTasksByKind(TaskKind::Achievement).size(), 2u);
}

// Adds no tables of its own, so each test loads what it needs and calls InitTables itself.
class RewardTablesTest : public table_test::TableTest {};

TEST_F(RewardTablesTest, SignInWrapsAroundTheCalendar) {
    std::vector<std::vector<std::string>> days;
    for (int d = 1; d <= 7; ++d) days.push_back({std::to_string(d), "1", "Gold", std::to_string(d * 100)});
    Load("SignIn", Csv({"DayIndex", "GoodsType", "GoodsID", "GoodsCount"}, days));
    InitTables();
    const StaticSignIn& signIn = StaticDataInterface::SignIn;
    // Days count from 1 over seven rows: 8 wraps to 1, while 14 gives 7 and not 0. Day 0 also
    // lands on row 7, but a negative day gives null.
    for (const auto& [day, row] : std::vector<std::pair<int, int>>{{7, 7}, {8, 1}, {14, 7}, {0, 7}, {3, 3}})
        EXPECT_EQ(signIn.GetSignInData(day)->DayIndex, row) << day;
    EXPECT_EQ(signIn.GetSignInData(-1), nullptr);
}

TEST_F(RewardTablesTest, AdMilestonesAndRoundRewards) {
    Load("AdsCountReward", Csv({"Count"}, {{"5"}, {"10"}, {"20"}}));
    Load("SevenDayTaskReward",
         Csv({"Id", "Round", "RequirePoint", "RewardType", "RewardId", "RewardNum", "Des"},
             {{"a", "1", "30", "1", "Gold", "1", ""},
              {"b", "1", "60", "1", "Gold", "1", ""},
              {"c", "2", "90", "1", "Gold", "1", ""}}));
    InitTables();
    const StaticAdsCountReward& ads = StaticDataInterface::AdsCountReward;
    // The next milestone is strictly greater than the count: 10 leads to 20, and 20, the last one,
    // to -1.
    EXPECT_EQ(ads.GetNextTimes(10), 20);
    EXPECT_EQ(ads.GetNextTimes(20), -1);
    EXPECT_EQ(ads.GetNextTimes(0), 5);
    // A count must equal a milestone; 11 has passed 10 but does not match.
    EXPECT_TRUE(ads.IsHasTimes(10));
    EXPECT_FALSE(ads.IsHasTimes(11));
    const StaticSevenDayTaskReward& rewards = StaticDataInterface::SevenDayTaskReward;
    EXPECT_EQ(rewards.GetTaskRewardByRound(1).size(), 2u);
    // Round 9 has no rows, so the rewards of the last round, 2, are returned.
    EXPECT_EQ(rewards.GetTaskRewardByRound(9).front()->Id, "c");
    EXPECT_EQ(rewards.GetMaxPoint(), 90);
}

TEST_F(RewardTablesTest, WeightedRoundPickSkipsZeroWeights) {
    Load("MiniGameSanXian", Csv({"Count", "RewardType", "RewardID", "RewardCount", "RewardWeight",
                                 "ExchangeNum", "ExchangeSpeed", "Weight", "ActionWeight", "Remark"},
                                {{"1", "", "", "", "", "4", "0.5", "0", "", ""},
                                 {"2", "", "", "", "", "6", "0.4", "3", "", ""},
                                 {"3", "", "", "", "", "8", "0.3", "1", "", ""}}));
    InitTables();
    const StaticMiniGameSanXian& game = StaticDataInterface::MiniGameSanXian;
    // The draw a runs from 0 to the weight sum 4, both included.
    for (const auto& [draw, count] : std::vector<std::pair<double, int>>{{0, 2}, {3, 2}, {4, 3}}) {
        // The running sums of the weights 0, 3 and 1 are 0, 3 and 4. Draw 0 must not stop at the
        // first row although its sum is already 0, and draw 3 still belongs to the second row.
        engine::Random::Instance().Script({draw});
        EXPECT_EQ(game.GetRandomMiniGameDataByWeight(-1)->Count, count) << draw;
    }
    // A count other than -1 names the row directly, so even the row of weight 0 can be had; an
    // unknown count gives null.
    EXPECT_EQ(game.GetRandomMiniGameDataByWeight(1)->Count, 1);
    EXPECT_EQ(game.GetRandomMiniGameDataByWeight(9), nullptr);
    // This lookup falls back to the nearest end of the table: 0 gives the first row and 7 the
    // last.
    EXPECT_EQ(game.GetMiniGameData(0)->Count, 1);
    EXPECT_EQ(game.GetMiniGameData(7)->Count, 3);
}

TEST_F(RewardTablesTest, GuideGroupsAndTheStartGroup) {
    const std::vector<std::string> columns = {
        "GuideID",          "ID",          "Index",        "IsBegin", "ReleaseOperation",
        "Remark",           "Tip",         "RequireStage", "OpenMod", "RequireGuideGroupID",
        "SkipGuideGroupID", "SkipStageID", "RequireLevel"};
    auto step = [](const std::string& id, int group, int index) {
        return std::vector<std::string>{
            id, std::to_string(group), std::to_string(index), "", "", "", "", "", "", "", "", "", ""};
    };
    // Group 3 stands first in the file, yet group 2 is expected as the start group, so the first
    // row does not decide it.
    Load("Guide", Csv(columns, {step("g3", 3, 1), step("g2a", 2, 1), step("g2b", 2, 2)}));
    InitTables();
    const StaticGuide& guide = StaticDataInterface::Guide;
    EXPECT_EQ(guide.GetStartGuideGroupID(), 2);
    EXPECT_FALSE(guide.IsFinishGuide(2, 1));
    // Index 2 is the last of group 2, which makes the group finished; a group without rows, such
    // as 8, counts as finished too.
    EXPECT_TRUE(guide.IsFinishGuide(2, 2));
    EXPECT_TRUE(guide.IsFinishGuide(8, 0));
    EXPECT_EQ(guide.GetGuideData(2, 2)->GuideID, "g2b");
    EXPECT_EQ(guide.GetGuideGroup(2).size(), 2u);
}

}  // namespace
