/*
 * Seeds the shared game model, opens a screen on it, takes a named shot and compares one pixel per
 * probed object with an expected colour. The model has to be filled before the dialog opens,
 * because the screen is built from it. Shoot answers its pixels in the order of the objects
 * passed, so an index into the result belongs to the same position in that list. Where a colour
 * can't tell which picture is drawn, the tests compare sprite names or text instead.
 */
#include "HandbookScreenTest.h"
#include "screens/main/GoodsItem.h"
#include "screens/mantis/MantisHandbookDialog.h"
#include "screens/mantis/MantisHandbookInfoDialog.h"
#include "screens/mantis/MantisHandbookItem.h"
#include "screens/mantis/MantisSepcimentMakeFinishedDialog.h"
#include "screens/mantis/MantisSpecimenDialog.h"
#include "screens/mantis/MantisSpecimenItem.h"
#include "screens/mantis/ProductionStageItem.h"
#include "screens/mantis/QulityTab.h"
#include "screens/mantis/SpecimenQulityTab.h"
#include "support/WindowShotTest.h"

namespace {

using HandbookPixel = testing_support::ScreenPixel;

// The handbook and specimen screens in a real window over the shipped farm, probed where their key
// pictures are drawn. Frames step at the fixed 1/60 s, so a shot shows the same on any machine.
class HandbookWindowTest : public testing_support::WindowShotTest<HandbookScreenTest> {
  protected:
    HandbookWindowTest() : WindowShotTest("handbook-shots") {}
    // The failure result carries the pixel's own channels, so a mismatch shows what was drawn
    // there. Under EXPECT_FALSE the unwanted result is a success, which has no message.
    static ::testing::AssertionResult Matches(const HandbookPixel& p, int r, int g, int b) {
        if (Near(p, r, g, b)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << p.r << "," << p.g << "," << p.b;
    }
};

TEST_F(HandbookWindowTest, TheHandbookGradeWithCollectedAndUncollectedSpecies) {
    Collect("Mantis1");
    Collect("Mantis2");
    Model().mSampleMantisTypeRewards.push_back("Mantis2");
    // One shard of each kind goes into the props, and the worn statue set is then worked out from
    // them. Both must happen before the dialog opens, as its status slots are checked against that
    // set below.
    for (const char* shard : {"Shard_1_1", "Shard_2_2"}) Model().mProps.insert_or_assign(shard, 1);
    RunningManager::Instance()->mMantisStaues = GameFunction::GetStatueShardID();
    auto* book = Open<MantisHandbookDialog>(Constant::MantisHandbookDialog, {{"isSpecail", false}});
    ASSERT_TRUE(book);
    ASSERT_TRUE(Tap(book, "Panel/Tabs/Q100"));
    MantisHandbookItem* first = nullptr;
    // Cells can be without data, so _Data is tested before its Id is read.
    for (const auto& cell : book->_MantisLists)
        if (cell->_Data && cell->_Data->Id == "Mantis1") first = cell.Get();
    ASSERT_TRUE(first);
    // The fourth probe is the parent of the third status picture, since that slot holds no shard
    // and its backing is what should be seen.
    const auto pixels = Shoot(
        "handbook_grade100.png",
        {first->mRewardGetObj.Get(), first->mHaveFinishedObj.Get(), book->_QulityTabs[0]->RewardSign.Get(),
         book->statusUiObj->mMantisStatusSpriteRenders[2]->GetGameObject()->GetParent()});
    EXPECT_TRUE(Matches(pixels[0], 0xF0, 0x4A, 0x3A));  // the cell's reward mark
    // A margin between green and red is compared rather than an exact colour, so shading within
    // the mark doesn't matter.
    EXPECT_GT(pixels[1].g, pixels[1].r + 30);           // the green collected mark
    EXPECT_TRUE(Matches(pixels[2], 0xF0, 0x4A, 0x3A));  // the tab's mark
    EXPECT_TRUE(Draws(book->statusUiObj->mMantisStatusSpriteRenders[0], "Icon_Shard_1_1.png"));
    EXPECT_TRUE(Matches(pixels[3], 0x2A, 0x1E, 0x12));  // an empty slot
}

TEST_F(HandbookWindowTest, TheSpeciesDialogOfACollectedSpecies) {
    Collect("Mantis1");
    auto* dialog = Open<MantisHandbookInfoDialog>(Constant::MantisHandbookInfoDialog,
                                                  {{"MantisHandbookInfo", std::string("Mantis1")}});
    ASSERT_TRUE(dialog);
    const auto pixels =
        Shoot("handbook_species.png", {dialog->CanReward[0].Get(), dialog->_MantiCareer->GetGameObject()});
    EXPECT_TRUE(Matches(pixels[0], 0xF0, 0x4A, 0x3A));   // the claimable reward's mark
    // Being different from the panel colour proves that something is drawn there, not which icon
    // it is.
    EXPECT_FALSE(Matches(pixels[1], 0xFF, 0xF6, 0xE0));  // the career icon over the panel
    EXPECT_TRUE(Draws(dialog->mGetTitleImg, "txt_tujian_tujianshuxing2.png"));
}

TEST_F(HandbookWindowTest, TheSpecimenScreenWithARunningAndAFinishedBench) {
    Collect("Mantis1");
    Collect("Mantis2");
    Model().mSpecimenInfos.insert_or_assign("Mantis1", std::vector<MantisPartType>{MantisPartType::Head});
    // A bench in Use with time left is running, and one in Use with 0 left is finished. Bench 3
    // keeps the Lock from SetUp, which gives the three looks probed below. Stage items count from
    // 0, so bench 1 is item 0.
    SetBench(1, SpecimenSlotStatue::Use, "Mantis1", 3725);
    SetBench(2, SpecimenSlotStatue::Use, "Mantis2", 0);
    auto* screen = Open<MantisSpecimenDialog>(Constant::MantisSpecimenDialog);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Tap(screen, "Panel/Tabs/Q100"));
    const auto pixels = Shoot("specimen_benches.png",
                              {screen->mProductionStageItems[1]->mFinishedObj.Get(),
                               screen->mProductionStageItems[2]->mAdUnlockObj.Get(),
                               screen->mProductionStageItems[0]->mAdFinisheObj.Get()->GetChildren().front()});
    EXPECT_TRUE(Matches(pixels[0], 0x3A, 0x9A, 0x4A));  // the finished bench's green specimen
    EXPECT_TRUE(Matches(pixels[1], 0x6A, 0x5A, 0x40));  // the locked bench's lock
    EXPECT_TRUE(Matches(pixels[2], 0xFF, 0xFF, 0xFF));  // the play sign of the skip-wait button's ad mark
    // 3725 s is 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
    EXPECT_EQ(TextOf(screen->mProductionStageItems[0]->mDownTimeTxt), "01:02:05");
}

TEST_F(HandbookWindowTest, TheRouletteStoppedOnTheClawAndTheClaimDialog) {
    Collect("Mantis1");
    SetBench(1, SpecimenSlotStatue::Use, "Mantis1", 0);
    auto* roulette = Open<MantisSpecimentSuccessDialog>(Constant::MantisSpecimentSuccessDialog,
                                                        {{"slotIndex", 1},
                                                         {"mantisId", std::string("Mantis1")},
                                                         {"mantisPartType", MantisPartType::Claw},
                                                         {"isGet", false}});
    ASSERT_TRUE(roulette);
    // The roll has to end before the shot: the highlight moves until then, and a click on Closer
    // has no effect earlier.
    RunRoulette(*roulette);
    ASSERT_TRUE(roulette->mIsCanClose);
    // Part objects count from 0 (head, claw, body), so the claw is index 1.
    const auto stopped = Shoot("specimen_roulette_stopped.png",
                               {roulette->mMantisPartObjs[1].Get(), roulette->mIsNewSignObj.Get()});
    EXPECT_FALSE(Matches(stopped[0], 0xFF, 0xF6, 0xE0));  // the claw's pictures over the panel
    EXPECT_TRUE(Matches(stopped[1], 0xF0, 0x4A, 0x3A));   // NEW
    ASSERT_TRUE(Tap(roulette, "Closer"));
    auto* claim = dynamic_cast<MantisSepcimentMakeFinishedDialog*>(
        DialogAt(Constant::MantisSepcimentMakeFinishedDialog));
    ASSERT_TRUE(claim);
    // Thirty frames are half a second at the fixed 1/60 s, run before the newly opened claim
    // dialog is shot.
    Step(30);
    const auto pixels = Shoot("specimen_claim.png", {claim->mMantisTypeImg->GetGameObject(),
                                                     claim->mRewardItems[0]->GetGameObject()});
    EXPECT_TRUE(Matches(pixels[0], 0xC0, 0x30, 0x5A));   // the claw label
    EXPECT_FALSE(Matches(pixels[1], 0xF7, 0xE6, 0xC0));  // a reward cell over the panel
}

}  // namespace
