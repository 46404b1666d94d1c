#include "TutorialTest.h"
#include "battle/units/BattleUnitObjectData.h"
#include "farm/BreedManager.h"
#include "screens/collection/TalentCanteenDialog.h"

namespace {

// Later groups and the guide's memory of a group under way.
class TutorialGroupsTest : public TutorialTest {
  protected:
    static void FinishGroups(std::initializer_list<int> groups) {
        for (int group : groups) Model().mFinishedGuideGroupList.push_back(group);
    }
    static TalentCanteenDialog* Canteen() {
        BaseDialog* dialog = DialogManager::Instance()->GetDialog(Constant::TalentCanteenDialog);
        return dialog ? dynamic_cast<TalentCanteenDialog*>(dialog) : nullptr;
    }
};

TEST_F(TutorialGroupsTest, TheCanteenGroupReachesStartFeedsWithBothSlotsFilled) {
    Model().mFinishedGuideGroupList.clear();
    FinishGroups({1, 101, 102, 103, 13, 104, 105, 107, 108});
    const int64_t own = Own("Mantis1");
    BuildMain();
    ASSERT_TRUE(WaitForStep("G106_1"));  // the tree's hole
    ui.Tap(HoleCentre());
    ASSERT_TRUE(WaitForStep("G106_2"));
    ASSERT_TRUE(Canteen());
    TapDialogue();
    ASSERT_TRUE(WaitForStep("G106_3"));
    ui.Tap(HoleCentre());  // the main slot's card opens the chooser
    ASSERT_TRUE(WaitForStep("G106_4"));
    ASSERT_TRUE(IsOpen(Constant::MyMantisDialog));
    ui.Tap(HoleCentre());  // the first cell of the list
    ASSERT_TRUE(WaitForStep("G106_5"));
    ui.Tap(HoleCentre());  // "Choose"
    ASSERT_TRUE(WaitForStep("G106_6"));
    EXPECT_FALSE(IsOpen(Constant::MyMantisDialog));
    // The guide mantis joins the sub slot as the last step shows, after the guided pick, so the
    // chooser never offered it.
    const std::vector<int64_t> slots = *Canteen()->mChooseMantisUids;
    EXPECT_EQ(slots[0], own);
    EXPECT_NE(slots[1], -1);
    EXPECT_NE(slots[1], own);
    EXPECT_EQ(Mantis(slots[1]).ID, StaticDataInterface::Configs.GetDataById("Guide_TunShi"));
    EXPECT_TRUE(Canteen()->mIsGuide);
    EXPECT_EQ(Guide().GetCurGuideItem()->mClickImage->GetGameObject()->GetName(), "StartFeeds");
}

TEST_F(TutorialGroupsTest, TheFirstIntruderFreezesTheFarmUntilItIsTappedThroughTheGuide) {
    Model().mFinishedGuideGroupList.clear();
    FinishGroups({1, 101, 102, 103, 13, 105, 106, 107, 108});
    Model().mChapterID = 5;  // intruders come from chapter 3
    Own("Mantis1");
    Own("Mantis2");
    BuildMain();
    BreedManager& farm = BreedManager::Instance();
    farm.StartIntrusion();
    ASSERT_TRUE(WaitForStep("G104_1"));
    EXPECT_EQ(farm.mBattleTimeRate, 0);
    TapDialogue();
    ASSERT_TRUE(WaitForStep("G104_2"));
    ASSERT_NE(farm.mIntruder, nullptr);
    const engine::Vector3 at = farm.mIntruder->Pos();
    ui.TapWorld({at.x, at.y + 0.6f, 0});
    Step();
    EXPECT_EQ(CurrentStep(), "");
    EXPECT_TRUE(Finished(104));
    EXPECT_EQ(farm.mBattleTimeRate, 1);
}

TEST_F(TutorialGroupsTest, DecliningTheSellTipOpensTheSellingLessonBesideTheFarmsSellingHint) {
    Model().mFinishedGuideGroupList.clear();
    FinishGroups({1, 101, 102, 103, 13, 104, 106, 107, 108});
    BuildMain();
    GameUi::CreateDialog(Constant::SellMantisTipDialog);
    Step(30);
    ASSERT_TRUE(Tap(DialogManager::Instance()->GetDialog(Constant::SellMantisTipDialog), "Panel/cancle"));
    ASSERT_TRUE(WaitForStep("G105_1"));
    TapDialogue();
    EXPECT_TRUE(Finished(105));
    EXPECT_TRUE(Shown(BreedManager::Instance().mScene->mNeedSellObject.Get()));
}

TEST_F(TutorialGroupsTest, TheShellGameGroupPlaysTheGuidePlayToAChosenBowl) {
    Model().mFinishedGuideGroupList.clear();
    FinishGroups({1, 101, 102, 103, 13, 104, 105, 106, 108});
    BuildMain();
    GameUi::CreateDialog(Constant::SanYuanGuiDongDialog);
    ASSERT_TRUE(WaitForStep("G107_1"));
    ui.Tap(HoleCentre());  // "StartOnce": the free play, as the guide play
    ASSERT_TRUE(WaitForStep("G107_2"));
    ui.Tap(HoleCentre());  // "StartGame": the bowls turn down and shuffle
    ASSERT_TRUE(WaitForStep("G107_3", 8));
    ui.Tap(HoleCentre());  // a bowl, once the shuffle has ended
    Advance(3);
    EXPECT_TRUE(Finished(107));
    // The first opening is done: the skip button offers the second.
    BaseDialog* shell = DialogManager::Instance()->GetDialog(Constant::SanYuanGuiDongDialog);
    ASSERT_TRUE(shell);
    EXPECT_TRUE(Shown(shell->GetGameObject()->Find("Panel/Pass")));
}

TEST_F(TutorialGroupsTest, TheHeroDrawGroupLeadsThroughTheHeroAreaToTheChrysalis) {
    Model().mFinishedGuideGroupList.clear();
    FinishGroups({1, 101, 102, 103, 13, 104, 105, 106, 107});
    Model().mChapterID = 15;  // the mysterious cocoon opens after chapter 14
    BuildMain();
    ASSERT_TRUE(WaitForStep("G108_1"));
    ui.Tap(HoleCentre());  // the bottom bar's hero button: the camera goes to the tree hole
    ASSERT_TRUE(WaitForStep("G108_2"));
    EXPECT_TRUE(HudShown("Hero"));
    ui.Tap(HoleCentre());  // the chrysalis in the hole
    Step(30);
    EXPECT_TRUE(Finished(108));
    EXPECT_TRUE(IsOpen(Constant::DrawCardDialog));
}

TEST_F(TutorialGroupsTest, AMainSceneEnteredMidGroupResumesAtTheSavedStep) {
    StartNewGame();
    FinishGroups({1});
    // Left after the first pairing step (the position the guide saved), the farm is entered again.
    Model().mGuideGroupID = 101;
    Model().mGuideIndexID = 2;
    BuildMain();
    ASSERT_TRUE(WaitForStep("G101_2"));
    EXPECT_TRUE(BreedManager::Instance().mIsGuideMoveTogether);
}

TEST_F(TutorialGroupsTest, AfterARestartTheGroupUnderWayStartsAgainFromItsFirstStep) {
    StartNewGame();
    FinishGroups({1});
    Model().mGuideGroupID = 101;
    Model().mGuideIndexID = 3;
    Model().Init();  // a new run forgets the position, keeps the finished groups
    BuildMain();
    EXPECT_TRUE(WaitForStep("G101_1"));
}

TEST_F(TutorialGroupsTest, AGroupWhoseSkipStageIsPassedNeverShowsAndIsMarkedFinished) {
    StartNewGame();
    FinishGroups({1});
    Model().mChapterID = 4;  // past the pairing group's chapter 3
    BuildMain();
    Advance(3);
    EXPECT_NE(CurrentStep().rfind("G101_", 0), 0u) << CurrentStep();
    EXPECT_TRUE(Finished(101));
    EXPECT_TRUE(Finished(102));
}

}  // namespace
