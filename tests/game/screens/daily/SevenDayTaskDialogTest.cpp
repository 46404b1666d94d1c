/*
 * Tests the seven-day challenge dialog: its day tabs, the task list of the chosen day, the point
 * bar and the milestone rewards. The fixture starts the first round on day 3 with no points, and
 * tests change task states in the model before opening the dialog, since those edits send no
 * message. Claims and day changes then go through taps, and results are read from both the model
 * and the widgets. Some tests also add or edit table rows, because a task needs its table row as
 * well as its progress entry.
 */
#include "DailyScreenTest.h"
#include "framework/GameSettings.h"
#include "screens/daily/DayTabItem.h"
#include "screens/daily/SevenDayTaskDialog.h"
#include "screens/daily/SevenDayTaskItem.h"
#include "screens/daily/SevenRewardItem.h"

namespace {

// The first round of the shipped challenge, as a new game starts it.
class SevenDayTaskDialogTest : public DailyScreenTest {
  protected:
    void SetUp() override {
        DailyScreenTest::SetUp();
        Model().mAllChallengeTaskInfos.clear();
        Model().mChallengeTaskRoundRewards.clear();
        Model().mChallengeTaskRoundIndex = 1;
        Model().InitChallengeTaskData();
        // Written after the initialisation, so that cannot overwrite it. Day 3 leaves days 1 to 3
        // open and 4 to 7 locked.
        Model().mChallengeTaskDayIndex = 3;
        Model().mProps.insert_or_assign(Constant::ChallengeTaskRewardPoint, 0);
    }
    SevenDayTaskDialog* OpenChallenge() { return Open<SevenDayTaskDialog>(Constant::SevenDayTaskDialog); }
    // Changes the model directly and tells no one, so call it before the dialog opens. The id must
    // already exist, because at() throws for an unknown one; a task made by AddTask has to be
    // added first.
    static void Set(const std::string& id, TaskStatus status, int times = 0) {
        TaskInfo& info = Model().mAllChallengeTaskInfos.at(id);
        info.taskStatus = status;
        info.times = times;
    }
    // A further task of the first round on a day, copied from the day's first task.
    static void AddTask(const std::string& id) {
        // The copied row is C_1_101 whichever day the new id names. The day is worked out from the
        // id, so C_1_303 still lands on day 3.
        Static_Task_t row = *StaticDataInterface::Task.GetTask("C_1_101");
        row.ID = id;
        StaticDataInterface::Task.mDatas.insert_or_assign(id, row);
        Model().mAllChallengeTaskInfos.insert_or_assign(id, TaskInfo{id, 0, TaskStatus::Pending});
    }
    // Lists the ids in child order, which is the order on screen. Relies on each active child
    // being a row that already has its task.
    static std::vector<std::string> ShownIds(SevenDayTaskDialog& dialog) {
        std::vector<std::string> ids;
        for (engine::GameObject* child : dialog.mContentTran->GetChildren())
            if (child->IsActiveSelf())
                ids.push_back(child->GetComponent<SevenDayTaskItem>()->static_Task_T->ID);
        return ids;
    }
    // Looks at active rows alone, because rows left over from a longer day are kept hidden. Gives
    // null when the task is not on the shown day.
    static SevenDayTaskItem* Row(SevenDayTaskDialog& dialog, const std::string& id) {
        for (engine::GameObject* child : dialog.mContentTran->GetChildren())
            if (auto* item = child->GetComponent<SevenDayTaskItem>();
                child->IsActiveSelf() && item->static_Task_T && item->static_Task_T->ID == id)
                return item;
        return nullptr;
    }
};

// The third field is divided as a whole number: 305 gives 3, 1201 gives 12 and 99 gives 0. A field
// that is not a number, or is missing, also gives 0.
TEST_F(SevenDayTaskDialogTest, TheTaskDayIsTheThirdFieldDividedByAHundred) {
    for (const auto& [id, day] : std::vector<std::pair<std::string, int>>{
             {"C_1_305", 3}, {"C_2_701", 7}, {"C_1_99", 0}, {"C_1_x01", 0}, {"C_1", 0}, {"C_1_1201", 12}})
        EXPECT_EQ(DayTabItem::GetTaskDay(id), day) << id;
}

TEST_F(SevenDayTaskDialogTest, DaysBeyondTheChallengeDayAreLockedAndSayNotUnlocked) {
    Set("C_1_402", TaskStatus::Completed, 3);  // would show a dot if day 4 were open
    Set("C_1_202", TaskStatus::Completed, 3);
    SevenDayTaskDialog* dialog = OpenChallenge();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->mDayTabItems.size(), 7u);
    for (const auto& tab : dialog->mDayTabItems) {
        SCOPED_TRACE(tab->mDayId);
        const bool locked = tab->mDayId > 3;
        EXPECT_EQ(Shown(tab->mLockObj.Get()), locked);
        // A locked tab holds no tasks at all, so the completed task of day 4 cannot raise a dot,
        // while the one on day 2 does.
        EXPECT_EQ(tab->mSevenDayTaskDatas.empty(), locked);
        EXPECT_EQ(Shown(tab->mRedObj.Get()), tab->mDayId == 2);
        // The chosen day uses a different picture prefix, followed by the day number: day 3 draws
        // txt_richang_tianshuxuan3, day 1 draws txt_richang_tianshu1.
        EXPECT_TRUE(
            Draws(tab->mDayIconImg, (tab->mDayId == 3 ? "txt_richang_tianshuxuan" : "txt_richang_tianshu") +
                                        std::to_string(tab->mDayId)));
        EXPECT_TRUE(Draws(tab->mBgImg, tab->mDayId == 3 ? "img_richang_qiye1" : "img_richang_qiye2"));
    }
    EXPECT_EQ(dialog->mCurChooseDay, 3);
    // Kept so that the tap on locked day 5 can be shown to change neither the chosen day nor the
    // list.
    const std::vector<std::string> shown = ShownIds(*dialog);
    ASSERT_TRUE(Tap(dialog, "Day5"));
    EXPECT_TRUE(Tipped("未解锁"));
    EXPECT_EQ(dialog->mCurChooseDay, 3);
    EXPECT_EQ(ShownIds(*dialog), shown);
    ASSERT_TRUE(Tap(dialog, "Day2"));
    EXPECT_EQ(dialog->mCurChooseDay, 2);
    EXPECT_TRUE(Draws(dialog->mDayTabItems[1]->mDayIconImg, "txt_richang_tianshuxuan2"));
    EXPECT_TRUE(Draws(dialog->mDayTabItems[2]->mDayIconImg, "txt_richang_tianshu3"));
    // The completed C_1_202 comes before the pending C_1_201, so state outranks the id in the
    // order.
    EXPECT_EQ(ShownIds(*dialog), (std::vector<std::string>{"C_1_202", "C_1_201"}));
}

TEST_F(SevenDayTaskDialogTest, ADaysListShowsClaimableThenPendingThenClaimedAndGrowsItsRowsWhenNeeded) {
    AddTask("C_1_303");
    Set("C_1_301", TaskStatus::Received, 3);
    Set("C_1_303", TaskStatus::Completed, 10);
    // Builds two-digit endings, C_1_203 to C_1_209. With the two tasks already there, day 2 has
    // nine, more than the six rows the dialog starts with.
    for (int i = 3; i <= 9; ++i) AddTask("C_1_2" + std::to_string(i / 10) + std::to_string(i % 10));
    SevenDayTaskDialog* dialog = OpenChallenge();
    ASSERT_TRUE(dialog);
    // The order is the reverse of the ids, so it can only come from the states: completed, then
    // pending, then received.
    EXPECT_EQ(ShownIds(*dialog), (std::vector<std::string>{"C_1_303", "C_1_302", "C_1_301"}));
    EXPECT_EQ(dialog->mSevenDayTaskItems.size(), 6u);
    ASSERT_TRUE(Tap(dialog, "Day2"));
    EXPECT_EQ(ShownIds(*dialog).size(), 9u);
    EXPECT_EQ(dialog->mSevenDayTaskItems.size(), 9u);
    ASSERT_TRUE(Tap(dialog, "Day3"));
    EXPECT_EQ(ShownIds(*dialog).size(), 3u);
    EXPECT_EQ(dialog->mSevenDayTaskItems.size(), 9u);  // kept, hidden
    SevenDayTaskItem* claimed = Row(*dialog, "C_1_301");
    EXPECT_TRUE(Shown(claimed->mFinishedObj.Get()));
    EXPECT_TRUE(Shown(Row(*dialog, "C_1_302")->mToFinishObj.Get()));
    EXPECT_TRUE(Shown(Row(*dialog, "C_1_303")->mGetRewardObj.Get()));
}

TEST_F(SevenDayTaskDialogTest, ARowShowsItsCountUpToTheTargetAndItsRewards) {
    const Static_Task_t* task = StaticDataInterface::Task.GetTask("C_1_302");
    // The empty text marks the capped case. With five more than the target, the row must show the
    // target on both sides of the slash and a full bar; one step out of N gives a bar of 228 / N.
    for (const auto& [times, text, share] : std::vector<std::tuple<int, std::string, float>>{
             {0, "0/", 0.0f}, {1, "1/", 1.0f / task->CompleteNumber}, {task->CompleteNumber + 5, "", 1.0f}}) {
        SCOPED_TRACE(times);
        Set("C_1_302", times >= task->CompleteNumber ? TaskStatus::Completed : TaskStatus::Pending, times);
        SevenDayTaskDialog* dialog = OpenChallenge();
        SevenDayTaskItem* row = Row(*dialog, "C_1_302");
        ASSERT_TRUE(row);
        const std::string target = std::to_string(task->CompleteNumber);
        EXPECT_EQ(TextOf(row->mCountTxt), (text.empty() ? target + "/" : text) + target);
        EXPECT_NEAR(WidthOf(row->mFillRectTran.Get()), 228 * share, 0.01f);
        EXPECT_EQ(TextOf(row->mDesTxt), StaticDataInterface::Task.GetDiscription("C_1_302"));
        ASSERT_EQ(row->mGoodItems.size(), 3u);
        EXPECT_TRUE(ShownOf(row->mGoodItems[0]));
        EXPECT_TRUE(ShownOf(row->mGoodItems[1]));
        // The row has three reward cells but this task fills two, so the third must be hidden. The
        // first holds the challenge points.
        EXPECT_FALSE(ShownOf(row->mGoodItems[2]));
        EXPECT_EQ(row->mGoodItems[0]->mCurGoodInfo->ID, Constant::ChallengeTaskRewardPoint);
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
}

TEST_F(SevenDayTaskDialogTest, ClaimingATaskPaysItsPointsRefreshesTheBarAndTheTabsDot) {
    Set("C_1_302", TaskStatus::Completed, 3);
    SevenDayTaskDialog* dialog = OpenChallenge();
    ASSERT_TRUE(dialog);
    // C_1_302 is the one claimable task on day 3, so claiming it must also take the dot off that
    // tab.
    EXPECT_TRUE(Shown(dialog->mDayTabItems[2]->mRedObj.Get()));
    SevenDayTaskItem* row = Row(*dialog, "C_1_302");
    ASSERT_TRUE(ui.Press(row->GetGameObject(), "GetReward"));
    Step(30);
    EXPECT_EQ(Model().mAllChallengeTaskInfos.at("C_1_302").taskStatus, TaskStatus::Received);
    EXPECT_EQ(SevenRewardItem::HeldPoints(), 10);
    EXPECT_EQ(TextOf(dialog->mCurProcessTxt), "10");
    // The full bar is 399 wide and stands for the points of the last milestone, so 10 points fill
    // 399 * 10 / max.
    EXPECT_NEAR(WidthOf(dialog->mFillRectTran.Get()),
                399.0f * 10 / StaticDataInterface::SevenDayTaskReward.GetMaxPoint(), 0.01f);
    EXPECT_FALSE(Shown(dialog->mDayTabItems[2]->mRedObj.Get()));
    EXPECT_TRUE(Shown(row->mFinishedObj.Get()));
}

TEST_F(SevenDayTaskDialogTest, ThePointBarStaysFullPastTheLastMilestone) {
    const int max = StaticDataInterface::SevenDayTaskReward.GetMaxPoint();
    // Sixty points past the last milestone: both the bar and the number must stop at the maximum.
    Model().mProps.insert_or_assign(Constant::ChallengeTaskRewardPoint, max + 60);
    SevenDayTaskDialog* dialog = OpenChallenge();
    ASSERT_TRUE(dialog);
    EXPECT_FLOAT_EQ(WidthOf(dialog->mFillRectTran.Get()), 399);
    EXPECT_EQ(TextOf(dialog->mCurProcessTxt), std::to_string(max));
}

TEST_F(SevenDayTaskDialogTest, AMetMilestoneIsClaimedOnceThenSaysItWasReceived) {
    // With 70 points the first two milestones are met and the third, at 110, is not, so one
    // opening covers both kinds of cell.
    Model().mProps.insert_or_assign(Constant::ChallengeTaskRewardPoint, 70);
    SevenDayTaskDialog* dialog = OpenChallenge();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->mSevenRewardItems.size(), 4u);
    SevenRewardItem& first = *dialog->mSevenRewardItems[0];
    SevenRewardItem& third = *dialog->mSevenRewardItems[2];
    EXPECT_EQ(first.mSevendRewardId, "R1_1");
    EXPECT_TRUE(Shown(first.mRedObj.Get()) && Shown(first.mLight2Obj.Get()));
    EXPECT_TRUE(Shown(dialog->mSevenRewardItems[1]->mRedObj.Get()));
    EXPECT_FALSE(Shown(third.mRedObj.Get()));
    EXPECT_EQ(TextOf(third.mProcessTxt), "110");
    // Taken before the claim. The second tap must leave the gold at 2000 above this, which shows
    // that the reward is paid once.
    const int64_t gold = Model().mProps[Constant::Gold_ID];
    ASSERT_TRUE(Tap(dialog, "Reward0"));
    EXPECT_EQ(Model().mProps[Constant::Gold_ID], gold + 2000);
    EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
    EXPECT_TRUE(first.mIsGetReward);
    EXPECT_TRUE(Shown(first.mGetSignObj.Get()) && Shown(first.mMaskObj.Get()));
    EXPECT_FALSE(Shown(first.mRedObj.Get()) || Shown(first.mLight2Obj.Get()));
    DialogManager::Instance()->DestroyDialog(
        DialogManager::Instance()->GetDialog(Constant::ShowRewardPropsDialog));
    Step(30);
    ASSERT_TRUE(Tap(dialog, "Reward0"));
    EXPECT_TRUE(Tipped("已经领取过奖励"));
    EXPECT_EQ(Model().mProps[Constant::Gold_ID], gold + 2000);
    // Short of the requirement: the reward's detail.
    ASSERT_TRUE(Tap(dialog, "Reward2"));
    EXPECT_TRUE(IsOpen(Constant::PropMsgDialog));
    EXPECT_FALSE(third.mIsGetReward);
}

// The extra milestone copies R1_4 under a new id, giving five rewards for four cells. All five
// stay in the data, the fourth cell still shows R1_4, and the shortage is logged once.
TEST_F(SevenDayTaskDialogTest, MoreMilestonesThanCellsLeavesTheExtraOutAndEmptyDataDrawsAnEmptyBar) {
    Static_SevenDayTaskReward_t extra = *StaticDataInterface::SevenDayTaskReward.GetSevenTaskReward("R1_4");
    extra.Id = "R1_9";
    StaticDataInterface::SevenDayTaskReward.mDatas.insert_or_assign("R1_9", extra);
    Model().mChallengeTaskRoundRewards.insert_or_assign("R1_9", false);
    SevenDayTaskDialog* dialog = OpenChallenge();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->mSevenDayTaskRewardDatas.size(), 5u);
    EXPECT_EQ(dialog->mSevenRewardItems[3]->mSevendRewardId, "R1_4");
    EXPECT_EQ(LogCount("七日挑战奖励比格子多"), 1);
    DialogManager::Instance()->DestroyAllDialog();
    Step(30);
    // An empty milestone table and a task target of 0 leave both bars without a total to divide
    // by. The widths must be exactly 0; a float division of 0 by 0 would give NaN, which fails the
    // comparison.
    StaticDataInterface::SevenDayTaskReward.mDatas.clear();
    StaticDataInterface::Task.mDatas.at("C_1_302").CompleteNumber = 0;
    dialog = OpenChallenge();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(WidthOf(dialog->mFillRectTran.Get()), 0.0f);
    EXPECT_EQ(WidthOf(Row(*dialog, "C_1_302")->mFillRectTran.Get()), 0.0f);
}

TEST_F(SevenDayTaskDialogTest, EveryShippedRoundsMilestonesFitTheCells) {
    SevenDayTaskDialog* dialog = OpenChallenge();
    ASSERT_TRUE(dialog);
    // A set, so that each round is checked once however many milestones it has. This guards the
    // table data: a round with more milestones than cells would leave some of them undrawn.
    std::set<int> rounds;
    for (const auto& [id, row] : StaticDataInterface::SevenDayTaskReward.mDatas) rounds.insert(row.Round);
    for (int round : rounds)
        EXPECT_LE(StaticDataInterface::SevenDayTaskReward.GetTaskRewardByRound(round).size(),
                  dialog->mSevenRewardItems.size())
            << round;
}

TEST_F(SevenDayTaskDialogTest, GoingToATaskClosesTheDialogAndTheGmButtonCountsOnce) {
    SevenDayTaskDialog* dialog = OpenChallenge();
    ASSERT_TRUE(dialog);
    SevenDayTaskItem* row = Row(*dialog, "C_1_302");
    ASSERT_TRUE(row);
    const int before = Model().mAllChallengeTaskInfos.at("C_1_302").times;
    // Saved and restored around the click because the setting is shared with the other tests.
    const bool gm = GameSettings::Instance().GM_TOOL_ENBALE;
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    row->GMButtonClick("");
    GameSettings::Instance().GM_TOOL_ENBALE = gm;
    EXPECT_TRUE(Tipped("GM完成一次任务"));
    // One GM click adds a single completion to the task, not the whole target.
    EXPECT_EQ(Model().mAllChallengeTaskInfos.at("C_1_302").times, before + 1);
    // The task is still unfinished, so its row offers the button that leads to it, and pressing
    // that closes the challenge dialog.
    ASSERT_TRUE(ui.Press(row->GetGameObject(), "ToFinished"));
    Step(30);
    EXPECT_FALSE(IsOpen(Constant::SevenDayTaskDialog));
}

}  // namespace
