#include "TutorialTest.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"

namespace {

class TutorialWalkTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        StartNewGame();
        BuildMain();
    }
    // The egg the pairing laid hatches: its countdown is what the game clock would run down.
    static bool HatchLaidEgg() {
        auto& eggs = Model().mMantisEggInfos;
        if (eggs.begin() == eggs.end()) return false;
        for (auto& [slot, egg] : eggs) egg.downTime = 0;
        return true;
    }
    static engine::GameObject* FarmArea(const std::string& name) {
        return engine::World::Instance().Find("BreedScene")->Find("FarmCanvas/GuideAreas/" + name);
    }
};

TEST_F(TutorialWalkTest, ANewGameIsLedThroughWelcomePairingGoldAndTheFirstEggByTouchAlone) {
    // 1: the welcome; the game saves from its end on.
    ASSERT_TRUE(WaitForStep("G1_1"));
    SaveNow();
    EXPECT_FALSE(Saved());
    TapDialogue();
    ASSERT_TRUE(WaitForStep("G1_2"));
    TapDialogue();
    EXPECT_TRUE(Finished(1));
    SaveNow();
    EXPECT_TRUE(Saved());

    // 101: the two mantises are placed and paired by a drag from one to the other.
    ASSERT_TRUE(WaitForStep("G101_1"));
    TapDialogue();
    ASSERT_TRUE(WaitForStep("G101_2"));
    EXPECT_TRUE(BreedManager::Instance().mIsGuideMoveTogether);
    ui.Drag(CentreOf(FarmArea("MoveFrom")), CentreOf(FarmArea("MoveTo")), 12);
    ASSERT_TRUE(WaitForStep("G101_3"));
    EXPECT_FALSE(FarmArea("MoveFrom")->IsActiveSelf());

    // The pairing ends in an egg; its end event starts the gold group through OpenEgg.
    ASSERT_TRUE(WaitForStep("G102_1", 60)) << "the pairing never finished";
    EXPECT_TRUE(Finished(101));
    ASSERT_FALSE(Model().mMantisEggInfos.empty());
    TapDialogue();

    // 102: the coin dropped at the origin is tapped through the hole.
    ASSERT_TRUE(WaitForStep("G102_2"));
    const int64_t gold = Model().mProps.at(Constant::Gold_ID);
    ui.Tap(HoleCentre());
    Step(60);
    EXPECT_TRUE(Finished(102));
    EXPECT_GT(Model().mProps.at(Constant::Gold_ID), gold);

    // 103: the ready egg's nest, the egg screen's open button, the new mantis's dialog.
    const size_t owned = Model().mMyMantisInfos.size();
    ASSERT_TRUE(HatchLaidEgg());
    ASSERT_TRUE(WaitForStep("G103_1"));
    ui.Tap(HoleCentre());
    ASSERT_TRUE(WaitForStep("G103_2"));
    EXPECT_TRUE(IsOpen(Constant::CocoonBreakDialog));
    ui.Tap(HoleCentre());
    ASSERT_TRUE(WaitForStep("G103_3", 10));
    ui.Tap(HoleCentre());
    Step(60);
    EXPECT_TRUE(Finished(103));
    EXPECT_EQ(Model().mMyMantisInfos.size(), owned + 1);
    EXPECT_EQ(Model().mGuideGroupID, 0);

    // Next the bottom bar leads to the first battle, once the new mantis's reward dialog over it is
    // confirmed.
    EXPECT_FALSE(WaitForStep("G13_1", 1));
    ASSERT_TRUE(Tap(DialogManager::Instance()->GetDialog(Constant::ShowRewardMantisDialog), "Panel/Ok"));
    EXPECT_TRUE(WaitForStep("G13_1"));
}

}  // namespace
