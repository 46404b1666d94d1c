/*
 * Drives the main quest dialog from the HUD and compares what it shows with the task state held in
 * the model. Each test puts the task's ID, count and status in place first, then opens the dialog,
 * because its text, reward cells, bar and buttons are checked against those three fields. Later
 * changes reach an open dialog through its own buttons or through another Init. Results are read
 * back from the dialog's fields, the model and DialogManager.
 */
#include "HudExtrasTest.h"
#include "engine/ui/RectTransform.h"
#include "screens/main/GoodsItem.h"

namespace {

class MainQuestDialogTest : public HudExtrasTest {
  protected:
    // A pending MainTask1 with nothing counted is the common start; tests that need another state
    // overwrite these fields before opening the dialog.
    void SetUp() override {
        HudExtrasTest::SetUp();
        Model().mMainTaskID = "MainTask1";
        Model().mMainTaskTimes = 0;
        Model().mMainTaskStatus = TaskStatus::Pending;
    }
    // Opens the dialog from the main screen's quest, as a finger does.
    MainQuestDialog* OpenFromHud() {
        BuildMain();
        // An ASSERT would need a void function, so a failed press is only recorded here and the
        // callers assert on the returned pointer instead.
        EXPECT_TRUE(PressHud("MainQuest"));
        return dynamic_cast<MainQuestDialog*>(
            DialogManager::Instance()->GetDialog(Constant::MainQuestDialog));
    }
    static float Width(const engine::Handle<engine::GameObject>& bar) {
        return engine::RectTransform::Of(bar.Get())->sizeDelta.x;
    }
    static int LiveCells(const MainQuestDialog& dialog) {
        int n = 0;
        // Adds 1 for a cell that still exists and carries a GoodsItem; the && stops at an empty
        // handle before GetComponent is reached.
        for (const auto& cell : dialog._PropList) n += cell && cell->GetComponent<GoodsItem>() != nullptr;
        return n;
    }
    static constexpr float kFullBar = 600;
};

TEST_F(MainQuestDialogTest, ThePendingTaskShowsItsTextRewardsProgressAndTheWayThere) {
    MainQuestDialog* dialog = OpenFromHud();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->_Task);
    EXPECT_EQ(dialog->_Task->ID, "MainTask1");
    EXPECT_EQ(TextOf(dialog->_QuestDes), StaticDataInterface::Task.GetDiscription("MainTask1"));
    EXPECT_EQ(TextOf(dialog->_QuestProgress), "0/1");
    EXPECT_FLOAT_EQ(Width(dialog->_Progress), 0);
    EXPECT_EQ(LiveCells(*dialog), 2);  // gold and diamonds
    EXPECT_TRUE(Shown(dialog->_GoButton.Get()));
    EXPECT_FALSE(Shown(dialog->_ReceiveButton.Get()));
}

TEST_F(MainQuestDialogTest, ReceivePaysTheRewardAndShowsTheNextTaskMeasuredFromTheFullBar) {
    Model().mMainTaskTimes = 1;
    // Count and status are separate fields, so both are set by hand; setting the count alone would
    // leave the status Pending.
    Model().mMainTaskStatus = TaskStatus::Completed;
    // Read before the dialog opens, so the later comparison isolates the 200 paid by Receive.
    const int64_t gold = Model().mProps["Gold"];
    MainQuestDialog* dialog = OpenFromHud();
    ASSERT_TRUE(dialog);
    EXPECT_FLOAT_EQ(Width(dialog->_Progress), kFullBar);
    EXPECT_FALSE(Shown(dialog->_GoButton.Get()));
    ASSERT_TRUE(Tap(dialog, "Receive"));
    EXPECT_EQ(Model().mProps["Gold"], gold + 200);
    EXPECT_TRUE(DialogManager::Instance()->GetDialog(Constant::MainQuestDialog));
    // The same pointer stays in use after Receive because the dialog is refilled for the next
    // task, not closed and reopened.
    ASSERT_TRUE(dialog->_Task);
    EXPECT_EQ(dialog->_Task->ID, "MainTask2");
    EXPECT_EQ(TextOf(dialog->_QuestDes), StaticDataInterface::Task.GetDiscription("MainTask2"));
    // Still two: the cells of the task just paid must not be counted along with those of the new
    // one.
    EXPECT_EQ(LiveCells(*dialog), 2);
    EXPECT_TRUE(Shown(dialog->_GoButton.Get()));
    EXPECT_FALSE(Shown(dialog->_ReceiveButton.Get()));
    // Progress on the next task fills the bar from the template's full width.
    Model().mMainTaskTimes = 1;
    Model().mMainTaskStatus = TaskStatus::Completed;
    // Fills the same dialog once more. Its bar has been resized by earlier fills, so reaching 600
    // again shows that the width is not scaled from whatever the bar had last.
    dialog->Init();
    EXPECT_FLOAT_EQ(Width(dialog->_Progress), kFullBar);
    EXPECT_EQ(TextOf(dialog->_QuestProgress), "1/1");
}

TEST_F(MainQuestDialogTest, GoTakesThePlayerToTheTaskAndCloses) {
    MainQuestDialog* dialog = OpenFromHud();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(Tap(dialog, "Go"));
    EXPECT_FALSE(DialogManager::Instance()->GetDialog(Constant::MainQuestDialog));
    EXPECT_TRUE(DialogManager::Instance()->GetDialog(Constant::ChapterMapDialog));
}

TEST_F(MainQuestDialogTest, CloseClosesAndAMissingTaskClosesAtOnce) {
    MainQuestDialog* dialog = OpenFromHud();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(Tap(dialog, "Close"));
    EXPECT_FALSE(DialogManager::Instance()->GetDialog(Constant::MainQuestDialog));
    Model().mMainTaskID = "NoSuchTask";
    DialogManager::Instance()->CreateDialog(Constant::MainQuestDialog, nullptr);
    // Gives the dialog 30 steps to be gone; the test does not pin down which step closes it.
    Step(30);
    EXPECT_FALSE(DialogManager::Instance()->GetDialog(Constant::MainQuestDialog));
}

TEST_F(MainQuestDialogTest, TheGmButtonCountsTenOfTheTasksKindOnlyWithTheGmSwitch) {
    Model().mMainTaskID = "MainTask2";  // feed the mantises once
    MainQuestDialog* dialog = OpenFromHud();
    ASSERT_TRUE(dialog);
    // The switch is flipped while one dialog stays open, so it has to be read at each click and
    // not when the dialog is built.
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    dialog->GMButtonClick("");
    EXPECT_EQ(Model().mMainTaskTimes, 0);
    EXPECT_FALSE(Tipped("完成一次任务，仅GM版本有"));
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    dialog->GMButtonClick("");
    EXPECT_TRUE(Tipped("完成一次任务，仅GM版本有"));
    EXPECT_EQ(Model().mMainTaskStatus, TaskStatus::Completed);
    // The target is 1, so a count beyond it still reads 1/1 and the bar stops at 600.
    EXPECT_EQ(TextOf(dialog->_QuestProgress), "1/1");
    EXPECT_FLOAT_EQ(Width(dialog->_Progress), kFullBar);
    EXPECT_TRUE(Shown(dialog->_ReceiveButton.Get()));
}

}  // namespace
