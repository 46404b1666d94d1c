/*
 * Checks the achievement list: which task of each group gets a row, how the rows are ordered, how
 * progress and reward are drawn, and what claiming or going to a task does. Tests write task
 * states into the game model first and open the dialog afterwards, since the rows are sorted on
 * opening and a claim does not sort them again. The helpers read the rows back from the dialog's
 * container in child order, so a row's index is its place in the list.
 */
#include "DailyScreenTest.h"

namespace {

class AchievementDialogTest : public DailyScreenTest {
  protected:
    // Every shipped achievement pending at 0, as a new game has them.
    void SetUp() override {
        // The base set-up empties the achievement map, so the fill has to come after it. Set looks
        // ids up with at() and therefore needs the entries to exist already.
        DailyScreenTest::SetUp();
        Model().InitAchievementInfo();
    }
    static void Set(const std::string& id, TaskStatus status, int times = 0) {
        TaskInfo& info = Model().mAchievementInfos.at(id);
        info.taskStatus = status;
        info.times = times;
    }
    AchievementDialog* OpenList(DialogParameters parameters = {}) {
        return Open<AchievementDialog>(Constant::AchievementDialog, std::move(parameters));
    }
    static std::vector<AchievementItem*> Rows(AchievementDialog& dialog) {
        std::vector<AchievementItem*> rows;
        // Children without an AchievementItem are skipped, so the indexes count rows only.
        for (engine::GameObject* child : dialog.mConteneTransform->GetChildren())
            if (auto* item = child->GetComponent<AchievementItem>()) rows.push_back(item);
        return rows;
    }
    static std::vector<std::string> Ids(AchievementDialog& dialog) {
        std::vector<std::string> ids;
        for (AchievementItem* row : Rows(dialog)) ids.push_back(row->mTaskData->ID);
        return ids;
    }
    // Gives the first row whose task belongs to the group, or null when no row does.
    static AchievementItem* RowOf(AchievementDialog& dialog, int group) {
        for (AchievementItem* row : Rows(dialog))
            if (row->mTaskData->TaskGroup == group) return row;
        return nullptr;
    }
};

TEST_F(AchievementDialogTest, EachGroupShowsItsFirstUnclaimedTaskCompletedFirstAndAllClaimedLast) {
    Set("Achieve_1_1", TaskStatus::Received);  // group 1: first claimed, second pending
    // Group 2 has no unclaimed task left, so it is expected to show its last one, Achieve_2_4, at
    // the very end.
    for (const char* id : {"Achieve_2_1", "Achieve_2_2", "Achieve_2_3", "Achieve_2_4"})
        Set(id, TaskStatus::Received);
    Set("Achieve_3_1", TaskStatus::Completed, 10);  // a later group, claimable
    AchievementDialog* dialog = OpenList();
    ASSERT_TRUE(dialog);
    const std::vector<std::string> ids = Ids(*dialog);
    // With fewer than three rows, the checks on the first, second and last would fall on the same
    // row.
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids.front(), "Achieve_3_1");
    // Pending rows come after the claimable one, in group order, and group 1 leads them with its
    // second task.
    EXPECT_EQ(ids[1], "Achieve_1_2");
    EXPECT_EQ(ids.back(), "Achieve_2_4");
    AchievementItem* claimed = RowOf(*dialog, 2);
    ASSERT_TRUE(claimed);
    EXPECT_TRUE(Shown(claimed->mFinishObject.Get()));
    EXPECT_FALSE(Shown(claimed->mToFinishButton.Get()));
    EXPECT_FALSE(Shown(claimed->mGetRewardButton.Get()));
    // Set left the count at 0, yet a claimed row shows its whole target.
    EXPECT_EQ(TextOf(claimed->PassNum), "500/500");
    AchievementItem* claimable = RowOf(*dialog, 3);
    EXPECT_TRUE(Shown(claimable->mGetRewardButton.Get()));
    EXPECT_FALSE(Shown(claimable->mToFinishButton.Get()));
    AchievementItem* pending = RowOf(*dialog, 1);
    EXPECT_TRUE(Shown(pending->mToFinishButton.Get()));
    EXPECT_EQ(TextOf(pending->mTaskDes), StaticDataInterface::Task.GetDiscription("Achieve_1_2"));
    ASSERT_TRUE(pending->mGoodsItem->mCurGoodInfo);
    EXPECT_EQ(pending->mGoodsItem->mCurGoodInfo->ID, "Diamond");
    // 80 is the raw reward; it goes through the number formatter because the label shows the
    // formatted form.
    EXPECT_EQ(TextOf(pending->mGoodsItem->mPropCountTxt), GameFunction::GetScienceNumber(80));
}

TEST_F(AchievementDialogTest, TheBarIsTheShareOfTheTargetAndFullOnceDone) {
    struct Case {
        TaskStatus status;
        int times;
        float share;
        const char* text;
    };
    // The target of Achieve_1_1 is 10. Pending with 3 gives 3/10, so 0.3 of the width. Pending
    // with 14 stops the bar at 1.0 while the text still says 14/10. Completed with only 4 shows a
    // full bar and 10/10: the state outranks the count.
    for (const Case& c :
         {Case{TaskStatus::Pending, 3, 0.3f, "3/10"}, Case{TaskStatus::Pending, 0, 0.0f, "0/10"},
          Case{TaskStatus::Pending, 14, 1.0f, "14/10"}, Case{TaskStatus::Completed, 4, 1.0f, "10/10"}}) {
        SCOPED_TRACE(c.text);
        Set("Achieve_1_1", c.status, c.times);
        AchievementDialog* dialog = OpenList();
        ASSERT_TRUE(dialog);
        AchievementItem* row = RowOf(*dialog, 1);
        ASSERT_TRUE(row);
        // With a full width of 0, every share would come out as 0 and the next check would prove
        // nothing.
        EXPECT_GT(row->mMaxFillWidth, 0);
        EXPECT_NEAR(WidthOf(row->mFillAmountRT.Get()), row->mMaxFillWidth * c.share, 0.01f);
        EXPECT_EQ(TextOf(row->PassNum), c.text);
        // The list is destroyed so that the next case opens a new one, filled from the values set
        // for it.
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
}

TEST_F(AchievementDialogTest, ATargetOfZeroDrawsAnEmptyBar) {
    // As a plain float division, 5 over 0 would be infinite; the bar must come out at width 0
    // instead.
    StaticDataInterface::Task.mDatas["Achieve_1_1"].CompleteNumber = 0;
    Set("Achieve_1_1", TaskStatus::Pending, 5);
    AchievementDialog* dialog = OpenList();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(WidthOf(RowOf(*dialog, 1)->mFillAmountRT.Get()), 0.0f);
}

TEST_F(AchievementDialogTest, AClaimShowsTheGroupsNextTaskInPlaceWithoutResorting) {
    // Groups 1 and 2 both start claimable so that a new sort would be noticed: after the claim
    // group 1 is pending, and sorting again would move group 2 to the front.
    Set("Achieve_1_1", TaskStatus::Completed, 10);
    // The next task already has progress of its own, so the refilled row must show 12/50 and not
    // the 10 of the claimed task.
    Set("Achieve_1_2", TaskStatus::Pending, 12);
    Set("Achieve_2_1", TaskStatus::Completed, 10);
    AchievementDialog* dialog = OpenList();
    ASSERT_TRUE(dialog);
    const std::vector<std::string> before = Ids(*dialog);
    ASSERT_EQ(before[0], "Achieve_1_1");
    ASSERT_EQ(before[1], "Achieve_2_1");
    const int64_t diamonds = Model().mProps[Constant::Diamond_ID];
    // The pointer is kept across the claim and read again below, which shows that this very row is
    // filled with the next task.
    AchievementItem* row = Rows(*dialog).front();
    ASSERT_TRUE(ui.Press(row->GetGameObject(), "GetReward"));
    Step(30);
    EXPECT_EQ(Model().mProps[Constant::Diamond_ID], diamonds + 20);
    EXPECT_EQ(Model().mAchievementInfos.at("Achieve_1_1").taskStatus, TaskStatus::Received);
    std::vector<std::string> after = Ids(*dialog);
    EXPECT_EQ(after[0], "Achieve_1_2");  // the same row, still first although now pending
    EXPECT_EQ(after[1], "Achieve_2_1");
    EXPECT_EQ(TextOf(row->PassNum), "12/50");
    EXPECT_TRUE(Shown(row->mToFinishButton.Get()));
}

TEST_F(AchievementDialogTest, ClaimingAGroupsLastTaskLeavesItShownAsClaimed) {
    // Only the fourth and last task is left to claim, so the group has no next task to move on to.
    for (const char* id : {"Achieve_1_1", "Achieve_1_2", "Achieve_1_3"}) Set(id, TaskStatus::Received);
    Set("Achieve_1_4", TaskStatus::Completed, 1000);
    AchievementDialog* dialog = OpenList();
    AchievementItem* row = RowOf(*dialog, 1);
    ASSERT_TRUE(row);
    ASSERT_TRUE(ui.Press(row->GetGameObject(), "GetReward"));
    Step(30);
    EXPECT_EQ(row->mTaskData->ID, "Achieve_1_4");
    EXPECT_TRUE(Shown(row->mFinishObject.Get()));
}

TEST_F(AchievementDialogTest, GoingToATaskClosesTheListAndRunsTheCallBack) {
    int calls = 0;
    // The lambda holds calls by reference, so the counter has to outlive the dialogs that carry
    // it.
    AchievementDialog* dialog = OpenList({{"callBack", std::function<void()>([&] { ++calls; })}});
    ASSERT_TRUE(dialog);
    AchievementItem* row = RowOf(*dialog, 1);
    ASSERT_TRUE(ui.Press(row->GetGameObject(), "ToFinish"));
    Step(30);
    // Exactly one call: pressing the button also closes the list, and the two together must not
    // run it twice.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsOpen(Constant::AchievementDialog));
    // The close button runs it as well.
    dialog = OpenList({{"callBack", std::function<void()>([&] { ++calls; })}});
    ASSERT_TRUE(Tap(dialog, "CloseBtn"));
    // The counter is not reset, so the second opening adds one to the first.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(IsOpen(Constant::AchievementDialog));
}

}  // namespace
