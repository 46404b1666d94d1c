/*
 * Checks how reported task events move the main task, the challenge tasks and the achievements
 * forward, and where a jump from a task takes the player. A test writes rows into the static task
 * table, puts the same ids into the model as pending, fires GameFunction::ExecTaskEvent,
 * ApiHelper::UpLevelStrength or Own, and reads back the model together with the recorded routes,
 * banners and log. The jump tests call GameFunction::TaskJump instead and read the recorded
 * dialogs and tips and the code given to the callback. The row must be in the table before the
 * event or jump that needs it, since both look tasks up by id.
 */
#include <gtest/gtest.h>

#include "RulesTestBase.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"

namespace {

class TaskProgressTest : public RulesTestBase {
  protected:
    // Writes one task row, replacing a row that has the same id. Des repeats the id, so a banner
    // or log line can be matched by the id a test chose. The tests pass -1 as condition where the
    // task type needs no further qualifier.
    static void TaskRow(const std::string& id, TaskKind kind, TaskType type, int condition, int target,
                        const std::string& next = "", int completeType = 0) {
        Static_Task_t row;
        row.ID = id;
        row.TaskKind = static_cast<int>(kind);
        row.TaskType = static_cast<int>(type);
        row.FinishCondition = condition;
        row.CompleteNumber = target;
        row.CompleteType = completeType;
        row.TaskNext = next;
        row.Des = id;
        StaticDataInterface::Task.mDatas.insert_or_assign(id, row);
    }
    // Points the model at a task and clears its progress, so one test can run several main tasks
    // in a row. The id isn't checked against the table, which lets a test name a task that has no
    // row.
    static void MainTask(const std::string& id) {
        Model().mMainTaskID = id;
        Model().mMainTaskTimes = 0;
        Model().mMainTaskStatus = TaskStatus::Pending;
    }
    static void Achievement(const std::string& id) {
        Model().mAchievementInfos.insert_or_assign(id, TaskInfo{id, 0, TaskStatus::Pending});
    }
    static void Challenge(const std::string& id) {
        Model().mAllChallengeTaskInfos.insert_or_assign(id, TaskInfo{id, 0, TaskStatus::Pending});
    }
};

// RouteCount adds up over the whole test, so the second report brings the count to 2. The
// exec-task message goes out even when no task moves, while the refresh message stays at 0 because
// the main task's count didn't change.
TEST_F(TaskProgressTest, EveryReportAnnouncesItselfAndAnUnusedTypeChangesNothing) {
    Model();
    Model().mDataIsChanged = false;
    MainTask("MainTask1");
    GameFunction::ExecTaskEvent(TaskType::PickUpOnce, 1, -1);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TASK), 1);
    EXPECT_EQ(Model().mMainTaskTimes, 0);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK), 0);
    GameFunction::ExecTaskEvent(static_cast<TaskType>(77), 1, -1);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TASK), 2);
}

TEST_F(TaskProgressTest, AnAddTaskCompletesAtItsTargetWithABanner) {
    TaskRow("Sell3", TaskKind::MainGuide, TaskType::SellOnce, -1, 3, "Next");
    MainTask("Sell3");
    // One report more than the target of 3. The third completes the task, and the fourth must
    // leave the count at 3 and send neither a second banner nor a fourth refresh.
    for (int i = 0; i < 4; ++i) GameFunction::ExecTaskEvent(TaskType::SellOnce, 1, -1);
    EXPECT_EQ(Model().mMainTaskStatus, TaskStatus::Completed);
    EXPECT_EQ(Model().mMainTaskTimes, 3);
    EXPECT_EQ(mBanners, std::vector<std::string>{"完成主线：Sell3"});
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK), 3);
    EXPECT_TRUE(LogContains("Sell3"));
}

// The condition is a level that has to be behind the player: with condition 1005 the task is still
// pending at chapter 1005 and completes at 1006. The amount in the event isn't added up here, so
// the first report leaves no progress and sends no refresh.
TEST_F(TaskProgressTest, ALevelTaskCompletesOnlyOnceTheLadderHasPassedIt) {
    TaskRow("Level", TaskKind::MainGuide, TaskType::GameLevelID, 1005, 1);
    MainTask("Level");
    Model().mChapterID = 1005;
    GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
    EXPECT_EQ(Model().mMainTaskStatus, TaskStatus::Pending);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK), 0);
    Model().mChapterID = 1006;
    GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
    EXPECT_EQ(Model().mMainTaskStatus, TaskStatus::Completed);
}

// Claiming moves the model to TaskNext and evaluates that task straight away against what the
// model already holds. Without this, Collect2 would wait for another collection event although its
// target of 2 is met.
TEST_F(TaskProgressTest, ClaimingATaskWhoseNextIsAlreadyMetCompletesTheNextAtOnce) {
    TaskRow("Sell1", TaskKind::MainGuide, TaskType::SellOnce, -1, 1, "Collect2");
    TaskRow("Collect2", TaskKind::MainGuide, TaskType::SampleCount, -1, 2, "Gone");
    MainTask("Sell1");
    GameFunction::ExecTaskEvent(TaskType::SellOnce, 1, -1);
    Model().ReceiveMainTaskReward();
    EXPECT_EQ(Model().mMainTaskID, "Collect2");
    EXPECT_EQ(Model().mMainTaskStatus, TaskStatus::Completed);  // two types collected already
    Model().ReceiveMainTaskReward();
    // "Gone" has no row of its own, yet the claim still moves on to it and leaves it pending
    // instead of failing.
    EXPECT_EQ(Model().mMainTaskID, "Gone");
    EXPECT_EQ(Model().mMainTaskStatus, TaskStatus::Pending);
}

// These types read their progress from the model instead of adding the event's amount. Condition 6
// selects the BreedSlot upgrade, so one upgrade meets the target of 1.
TEST_F(TaskProgressTest, UpgradeAndQualityTasksCountWhatTheModelHolds) {
    TaskRow("Slot", TaskKind::MainGuide, TaskType::StrengthUpLevelID, 6, 1);
    MainTask("Slot");
    ApiHelper::UpLevelStrength(StrengthType::BreedSlot);
    EXPECT_EQ(Model().mMainTaskStatus, TaskStatus::Completed);

    TaskRow("Quality", TaskKind::MainGuide, TaskType::HasQualityMantisCount, 101, 3);
    MainTask("Quality");
    // M3 is above quality 101 and doesn't count itself, but adding it triggers a recount that
    // finds the two starting mantises, so the count goes from 0 to 2 in one step. Another M2 then
    // makes 3, which shows that a second mantis of the same species counts too.
    Own("M3");
    EXPECT_EQ(Model().mMainTaskTimes, 2);  // M1 and M2 are at or below 101
    Own("M2");
    EXPECT_EQ(Model().mMainTaskStatus, TaskStatus::Completed);
}

// Both ids belong to day 3, the first digit of 301 and 302; they differ in CompleteType. On day 2
// the plain task ignores the event, while the one with CompleteType 1 already counts it.
TEST_F(TaskProgressTest, AChallengeTaskCountsFromItsDayUnlessItCountsAnyDay) {
    TaskRow("C_1_301", TaskKind::Challenge, TaskType::FeedOnce, -1, 5);
    TaskRow("C_1_302", TaskKind::Challenge, TaskType::FeedOnce, -1, 5, "", 1);
    Challenge("C_1_301");
    Challenge("C_1_302");
    Model().mChallengeTaskDayIndex = 2;
    GameFunction::ExecTaskEvent(TaskType::FeedOnce, 1, -1);
    EXPECT_EQ(Model().mAllChallengeTaskInfos.at("C_1_301").times, 0);
    EXPECT_EQ(Model().mAllChallengeTaskInfos.at("C_1_302").times, 1);
    Model().mChallengeTaskDayIndex = 3;
    // An amount of 9 against a target of 5 is cut to 5, so the count doesn't run past the target.
    GameFunction::ExecTaskEvent(TaskType::FeedOnce, 9, -1);
    EXPECT_EQ(Model().mAllChallengeTaskInfos.at("C_1_301").times, 5);
    EXPECT_EQ(Model().mAllChallengeTaskInfos.at("C_1_301").taskStatus, TaskStatus::Completed);
    // The count is set to 2, below the target of 5, so that only the Received status can be what
    // stops the next event from adding to it.
    Model().mAllChallengeTaskInfos.at("C_1_302").taskStatus = TaskStatus::Received;
    Model().mAllChallengeTaskInfos.at("C_1_302").times = 2;
    GameFunction::ExecTaskEvent(TaskType::FeedOnce, 1, -1);
    EXPECT_EQ(Model().mAllChallengeTaskInfos.at("C_1_302").times, 2);
}

// A_Other comes first both by insertion and by name. If the scan ended at the first achievement
// whose condition doesn't match the upgraded item, A_Slot would stay pending and the banner would
// be missing.
TEST_F(TaskProgressTest, AnAchievementForAnotherUpgradeIsSkippedAndTheScanGoesOn) {
    TaskRow("A_Other", TaskKind::Achievement, TaskType::StrengthUpLevelID, 7, 1);
    TaskRow("A_Slot", TaskKind::Achievement, TaskType::StrengthUpLevelID, 6, 1);
    Achievement("A_Other");
    Achievement("A_Slot");
    ApiHelper::UpLevelStrength(StrengthType::BreedSlot);
    EXPECT_EQ(Model().mAchievementInfos.at("A_Other").taskStatus, TaskStatus::Pending);
    EXPECT_EQ(Model().mAchievementInfos.at("A_Slot").taskStatus, TaskStatus::Completed);
    EXPECT_EQ(mBanners, std::vector<std::string>{"达成成就：A_Slot"});
}

// RewardIDs and RewardCount are parallel lists split at semicolons. The points sum the counts at
// each 7DayPoint position, 10 + 5 = 15, and pass over the 99 that belongs to Gold.
TEST_F(TaskProgressTest, SevenDayPointsOfReceivedTasks) {
    TaskRow("C_1_101", TaskKind::Challenge, TaskType::FeedOnce, -1, 1);
    StaticDataInterface::Task.mDatas["C_1_101"].RewardIDs = "7DayPoint;Gold;7DayPoint";
    StaticDataInterface::Task.mDatas["C_1_101"].RewardCount = "10;99;5";
    Model().mAllChallengeTaskInfos.insert_or_assign("C_1_101", TaskInfo{"C_1_101", 1, TaskStatus::Received});
    EXPECT_EQ(GameFunction::GetFinishSevenTaskPoint(), 15);
}

// No row is written for this id. The error has to end up in the log and not leave ExecTaskEvent as
// an exception, which would fail the test before the log check.
TEST_F(TaskProgressTest, AFailingStepIsLoggedAndTheCallerGoesOn) {
    MainTask("NoSuchTask");
    GameFunction::ExecTaskEvent(TaskType::HasHeroManitsLvCount, 1, -1);
    EXPECT_TRUE(LogContains("执行任务报错：14"));
}

// ---- task jump ------------------------------------------------------------------------------------------

struct JumpCase {
    TaskType type;
    const char* dialog;  // empty: none
    // The answer that TaskJump hands to its callback.
    int code;
};

// WithParamInterface adds GetParam without bringing in a second testing::Test base, so the
// fixture's row helpers stay usable here.
class TaskJumpTest : public TaskProgressTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(TaskJumpTest, EachTaskTypeTakesThePlayerToItsPlace) {
    const JumpCase& c = GetParam();
    // Opens the gates the jumps ask about, so that a case tests the destination and not a lock.
    for (const char* key : {"MysteryCocoonUnlock", "HeroMantisUnlock", "HerbariumUnlock", "SanXianUnlock",
                            "EatTalentUnlock", "DuelUnlock", "OccupyUnlock", "StrengthenLevelTab_1"})
        Gate(key, 0);
    TaskRow("T", TaskKind::MainGuide, c.type, 6, 1);
    // Starts at -1, so a case that expects -1 passes both when the callback gets -1 and when it
    // isn't called.
    int code = -1;
    GameFunction::TaskJump("T", [&](int answer) { code = answer; });
    EXPECT_EQ(code, c.code);
    // Tests the first character, so a case without a dialog must give an empty string and not a
    // null pointer.
    if (*c.dialog) {
        ASSERT_EQ(mDialogs.size(), 1u);
        EXPECT_EQ(mDialogs[0].path, c.dialog);
    } else {
        EXPECT_TRUE(mDialogs.empty());
    }
}

// An empty dialog doesn't mean failure: three of these types answer 0 without opening one. The
// last case, a bare 30, expects neither a dialog nor a success code.
INSTANTIATE_TEST_SUITE_P(
    Types, TaskJumpTest,
    ::testing::Values(JumpCase{TaskType::GameLevelID, Constant::ChapterMapDialog, 0},
                      JumpCase{TaskType::BreedOnce, "", 0},
                      JumpCase{TaskType::SampleCount, Constant::MantisHandbookDialog, 0},
                      JumpCase{TaskType::StrengthUpLevelID, Constant::EnvironmentalUPDialog, 0},
                      JumpCase{TaskType::OnHookOnce, Constant::HangUpDialog, 0},
                      JumpCase{TaskType::OpenDardCardCount, "", 0},
                      JumpCase{TaskType::FinishSpecimentCount, Constant::MantisSpecimenDialog, 0},
                      JumpCase{TaskType::FinishedSanYuanCount, Constant::SanYuanGuiDongDialog, 0},
                      JumpCase{TaskType::TalentInheritCount, Constant::TalentCanteenDialog, 0},
                      JumpCase{TaskType::OneByOnePassChapter, Constant::OneByOneDialog, 0},
                      JumpCase{TaskType::OccupyChapter, Constant::ChapterMapDialog, 0},
                      JumpCase{TaskType::GetButterflyExpCount, "", 0},
                      JumpCase{static_cast<TaskType>(30), "", -1}));

TEST_F(TaskProgressTest, JumpParametersGuideRoutesAndClosedGates) {
    Gate("OccupyUnlock", 0);
    Gate("StrengthenLevelTab_1", 0);
    Gate("MysteryCocoonUnlock", 2);
    TaskRow("Land", TaskKind::MainGuide, TaskType::OccupyChapter, -1, 1);
    TaskRow("Page", TaskKind::MainGuide, TaskType::StrengthUpLevelID, 6, 1);
    TaskRow("Hidden", TaskKind::MainGuide, TaskType::StrengthUpLevelID, 7, 1);
    TaskRow("Card", TaskKind::MainGuide, TaskType::OpenDardCardCount, -1, 1);
    TaskRow("Sell", TaskKind::MainGuide, TaskType::SellOnce, -1, 1);
    // Moves the TreeHoleSlot upgrade to page 3, whose tab gate this test doesn't open; the gate
    // opened above is that of tab 1, the page the BreedSlot jump lands on.
    StaticDataInterface::StrengthenLevel.EditRows([](auto& rows) {
        for (auto& row : rows)
            if (row.Id == static_cast<int>(StrengthType::TreeHoleSlot)) row.PageType = 3;  // a closed page
    });
    // Collects the answers in call order. Six jumps give five codes, so not every jump calls back.
    std::vector<int> codes;
    const auto into = [&](int code) { codes.push_back(code); };
    GameFunction::TaskJump("Land", into);
    EXPECT_TRUE(Param<bool>(mDialogs.back(), "IsLand"));
    GameFunction::TaskJump("Page", into);
    EXPECT_EQ(Param<int>(mDialogs.back(), "page"), 1);
    GameFunction::TaskJump("Hidden", into);
    GameFunction::TaskJump("Card", into);
    GameFunction::TaskJump("Sell", into);
    GameFunction::TaskJump("Nope", into);
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 10, 0, 10}));
    // The two tips come from the locked upgrade page and from the cocoon gate that was set to 2
    // above.
    EXPECT_EQ(mTips, (std::vector<std::string>{"该升级项还未解锁", "通过第二关解锁"}));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP), 1);
}

TEST_F(TaskProgressTest, TheHeroJumpsMoveTheFarmCameraToTheTreeHole) {
    Gate("HeroMantisUnlock", 0);
    TaskRow("Talent", TaskKind::MainGuide, TaskType::StrengthMantisTalentCount, -1, 1);
    // The farm scene must exist before the jump, because the jump switches this very component to
    // the tree hole view and its flag is what the test reads.
    BreedScene* farm =
        engine::World::Instance().GetActiveScene().CreateObject("Farm")->AddComponent<BreedScene>();
    int code = -1;
    GameFunction::TaskJump("Talent", [&](int c) { code = c; });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(farm->mIsInShenPin);
    EXPECT_EQ(RouteCount(Constant::MSG_REFRESH_SCENE_UI), 1);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD), 1);
}

}  // namespace
