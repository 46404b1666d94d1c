/*
 * Drives the specimen screen, the card that starts a specimen and the claim dialog, and checks
 * both what they show and what they write back to the model. The benches in the model link them:
 * starting puts a species and its time on a bench, a bench in Use with 0 left is finished and
 * opens the roulette, and claiming records the part and frees the bench. Tests seed species, parts
 * and benches before opening a screen. Changes made to the model later show up when a click or the
 * screen's timer reads it again.
 */
#include <memory>

#include "HandbookScreenTest.h"
#include "engine/ui/Image.h"
#include "screens/kit/ScreenLook.h"
#include "screens/main/GoodsItem.h"
#include "screens/mantis/BodyItem.h"
#include "screens/mantis/MantisSepcimentMakeFinishedDialog.h"
#include "screens/mantis/MantisSpecimenDialog.h"
#include "screens/mantis/MantisSpecimenDoingDialog.h"
#include "screens/mantis/MantisSpecimenItem.h"
#include "screens/mantis/ProductionStageItem.h"
#include "screens/mantis/SepcimentLineItem.h"
#include "screens/mantis/SpecimenQulityTab.h"

namespace {

class SpecimenScreenTest : public HandbookScreenTest {
  protected:
    MantisSpecimenDialog* OpenScreen() { return Open<MantisSpecimenDialog>(Constant::MantisSpecimenDialog); }
    // Rows are pooled and merely hidden when a grade needs fewer, so the list has to be filtered
    // by active state to know what the player sees.
    static std::vector<SepcimentLineItem*> ShownRows(const MantisSpecimenDialog& screen) {
        std::vector<SepcimentLineItem*> rows;
        for (const auto& row : screen.mMantisSpecimentItems)
            if (row->GetGameObject()->IsActiveSelf()) rows.push_back(row.Get());
        return rows;
    }
    // Searches the shown rows alone, so a species left in a hidden row isn't found. Don't pass an
    // empty id: the hidden second cell of an odd last row has one and would match. Answers null
    // when the species isn't listed.
    static MantisSpecimenItem* CellOf(const MantisSpecimenDialog& screen, const std::string& species) {
        for (SepcimentLineItem* row : ShownRows(screen))
            for (const auto* cell : {&row->mMantisSpecimentItem1, &row->mMantisSpecimentItem2})
                if (cell->Get()->mMantisID == species) return cell->Get();
        return nullptr;
    }
    // The cell of the species after choosing grade 100.
    MantisSpecimenItem* FirstGradeCell(MantisSpecimenDialog& screen, const std::string& species) {
        // Choosing the tab refills the pooled rows, so the cell is looked up after the change and
        // one frame. A cell pointer taken earlier may show another species by then.
        Tab(screen, 100)->Choose();
        Step();
        return CellOf(screen, species);
    }
    // Answers null for a grade without a tab; callers here pass grades that the screen has.
    static SpecimenQulityTab* Tab(const MantisSpecimenDialog& screen, int grade) {
        for (const auto& tab : screen.mQulityTabs)
            if (tab->mQulity == grade) return tab.Get();
        return nullptr;
    }
};

TEST_F(SpecimenScreenTest, GradeSevenLockedAtOpeningTipsAndListsNothing) {
    // At this chapter grade 107 is still locked while 104 is open. The screen opens on 107
    // regardless, which is how the tip and the empty list come about.
    Model().mChapterID = 12;
    MantisSpecimenDialog* screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->mDefaultQualityType, 107);
    EXPECT_TRUE(Tipped(ScreenLook::LockedGradeTip(107)));
    EXPECT_TRUE(ShownRows(*screen).empty());
    EXPECT_TRUE(Tab(*screen, 107)->mLockObj->IsActiveSelf());
    EXPECT_FALSE(Tab(*screen, 104)->mLockObj->IsActiveSelf());
    Tab(*screen, 104)->Choose();
    Step();
    // A row holds two cells, so three species need two rows.
    EXPECT_EQ(ShownRows(*screen).size(), 2u) << "three species of grade 104";
}

TEST_F(SpecimenScreenTest, FiveSpeciesFillThreeRowsWithTheLastCellHidden) {
    // Two added species join the three shipped ones of grade 104. The rows must be in the table
    // before the screen opens; TearDown loads the shipped table again.
    AddSpecies({SpeciesRow("MantisT1", 104), SpeciesRow("MantisT2", 104)});
    MantisSpecimenDialog* screen = OpenScreen();
    ASSERT_TRUE(screen);
    Tab(*screen, 104)->Choose();
    Step(2);
    const std::vector<SepcimentLineItem*> rows = ShownRows(*screen);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(Shown(rows[2]->mMantisSpecimentItem1->mAllObj.Get()));
    EXPECT_FALSE(Shown(rows[2]->mMantisSpecimentItem2->mAllObj.Get()));
    // The spare cell has its id cleared as well as being hidden, so it can't be taken for a
    // species.
    EXPECT_EQ(rows[2]->mMantisSpecimentItem2->mMantisID, "");
    // Back to a grade of three and again: the pool is reused, never grown.
    Tab(*screen, 100)->Choose();
    // Both choices run without a frame between them, so the rows must also survive a quick change
    // of grade. A pool that grew on each choice would hold more than 3 here.
    Tab(*screen, 104)->Choose();
    Step(2);
    EXPECT_EQ(screen->mMantisSpecimentItems.size(), 3u);
}

TEST_F(SpecimenScreenTest, WithBenchOneRunningStartMakeAsksAndTheAdFreesBenchTwo) {
    Collect("Mantis1");
    Collect("Mantis2");
    // Bench 1 is busy and bench 2 is locked by SetUp, so the start has no free bench and asks
    // whether to unlock one with an ad.
    SetBench(1, SpecimenSlotStatue::Use, "Mantis1", 500);
    // Listening has to begin before the start, or the notifications counted at the end would be
    // missed.
    Listen(Constant::MSG_NOTIFY_EXEC_TASK);
    auto* card = Open<MantisSpecimenDoingDialog>(Constant::MantisSpecimenDoingDialog,
                                                 {{"mantisID", std::string("Mantis2")}});
    ASSERT_TRUE(card);
    EXPECT_TRUE(Tap(card, "Panel/Start"));
    ASSERT_TRUE(ConfirmPopUp());
    EXPECT_EQ(mAd->mShown, 1);
    const SpecimenSlotInfo& bench2 = Model().mSpecimentSlotInfos.at(2);
    EXPECT_EQ(bench2.statue, SpecimenSlotStatue::Use);
    EXPECT_EQ(bench2.mantisID, "Mantis2");
    // The full time of the species is set on the bench, read from the table so the test follows a
    // change of the shipped value.
    EXPECT_EQ(bench2.downTime, StaticDataInterface::MantisType.GetMantisType("Mantis2")->SpecimenTime);
    EXPECT_TRUE(Tipped("开始制作"));
    // One from the start and one from the ad's own task count.
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TASK), 2);
    EXPECT_FALSE(IsOpen(Constant::MantisSpecimenDoingDialog));
}

TEST_F(SpecimenScreenTest, AnAdClosedEarlyUnlocksNothing) {
    Collect("Mantis2");
    SetBench(1, SpecimenSlotStatue::Use, "Mantis1", 500);
    // The ad still opens but reports an early close, so confirming the question succeeds while the
    // unlock must not follow. The card stays open for another try.
    mAd->mClose = AdCloseType::CLOSE;
    auto* card = Open<MantisSpecimenDoingDialog>(Constant::MantisSpecimenDoingDialog,
                                                 {{"mantisID", std::string("Mantis2")}});
    ASSERT_TRUE(card);
    EXPECT_TRUE(Tap(card, "Panel/Start"));
    ASSERT_TRUE(ConfirmPopUp());
    EXPECT_EQ(Model().mSpecimentSlotInfos.at(2).statue, SpecimenSlotStatue::Lock);
    EXPECT_TRUE(IsOpen(Constant::MantisSpecimenDoingDialog));
}

TEST_F(SpecimenScreenTest, AHeadMadeShowsOneOfThreeAndLightsOnlyTheHeadRow) {
    Collect("Mantis1");
    Model().mSpecimenInfos.insert_or_assign("Mantis1", std::vector<MantisPartType>{MantisPartType::Head});
    MantisSpecimenDialog* screen = OpenScreen();
    ASSERT_TRUE(screen);
    MantisSpecimenItem* cell = FirstGradeCell(*screen, "Mantis1");
    ASSERT_TRUE(cell);
    EXPECT_EQ(TextOf(cell->mHaveSpecimentCountTxt), "1/3");
    // One part of three fills a third; the tolerance covers float rounding.
    EXPECT_NEAR(cell->mFillImg->GetFillAmount(), 1.0f / 3.0f, 1e-6);
    EXPECT_TRUE(Shown(cell->mHaveSpecimentObj.Get()));
    EXPECT_FALSE(Shown(cell->mNoHaveSpecimenObj.Get()));
    // Bench 1 is free and nothing is finished, so the cell has no state of work to show and a
    // click opens the card.
    EXPECT_EQ(cell->mDoSpecimentType, MantisSpecimenItem::DoSpecimentType::None);
    cell->ButtonClick("");
    Step(30);
    auto* card = dynamic_cast<MantisSpecimenDoingDialog*>(DialogAt(Constant::MantisSpecimenDoingDialog));
    ASSERT_TRUE(card);
    ASSERT_EQ(card->mBodyItem.size(), 4u);
    // The card's rows are head, claw, body and the bonus for having all three. With the head alone
    // made, just row 0 is lit. In each row index 1 of the sprites and colours is the lit look and
    // index 0 the unlit one.
    const bool lit[] = {true, false, false, false};
    for (size_t i = 0; i < 4; ++i) {
        BodyItem& row = *card->mBodyItem[i];
        EXPECT_TRUE(Draws(row.mLabelImg, row.mLabelSprites[lit[i] ? 1 : 0])) << i;
        EXPECT_EQ(row.mDesTxt->color, row.mTxtColors[lit[i] ? 1 : 0]) << i;
    }
    EXPECT_EQ(TextOf(card->mBodyItem[0]->mDesTxt), "同职业螳螂攻击与生命提升1%");
    EXPECT_EQ(TextOf(card->mDownText), GameFunction::GetTimeHM(600));
}

TEST_F(SpecimenScreenTest, AllThreePartsLightTheFourthRowAndShowThreeOfThree) {
    Collect("Mantis1");
    Model().mSpecimenInfos.insert_or_assign(
        "Mantis1",
        std::vector<MantisPartType>{MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body});
    auto* card = Open<MantisSpecimenDoingDialog>(Constant::MantisSpecimenDoingDialog,
                                                 {{"mantisID", std::string("Mantis1")}});
    ASSERT_TRUE(card);
    // The fourth row needs all three parts, so it tells this case apart from one with parts
    // missing.
    for (const auto& row : card->mBodyItem) EXPECT_TRUE(Draws(row->mLabelImg, row->mLabelSprites[1]));
    EXPECT_TRUE(ShownOf(card->mDownText)) << "an all-made species can be made again";
}

TEST_F(SpecimenScreenTest, AnUncollectedSpeciesTipsOnTap) {
    MantisSpecimenDialog* screen = OpenScreen();
    ASSERT_TRUE(screen);
    // SetUp empties the list of collected species and nothing is collected here, so the cell is
    // listed but marked as not owned.
    MantisSpecimenItem* cell = FirstGradeCell(*screen, "Mantis1");
    ASSERT_TRUE(cell);
    EXPECT_TRUE(Shown(cell->mNoHaveSpecimenObj.Get()));
    cell->ButtonClick("");
    EXPECT_TRUE(Tipped("解锁对应图鉴后可制作该标本"));
    EXPECT_FALSE(IsOpen(Constant::MantisSpecimenDoingDialog));
}

TEST_F(SpecimenScreenTest, BenchesShowTheirFourStatesAndTheCountdown) {
    Collect("Mantis1");
    Collect("Mantis2");
    SetBench(1, SpecimenSlotStatue::Use, "Mantis1", 3725);
    SetBench(2, SpecimenSlotStatue::Use, "Mantis2", 0);
    MantisSpecimenDialog* screen = OpenScreen();
    ASSERT_TRUE(screen);
    // Stage items count from 0 and benches from 1, so these are benches 1, 2 and 3; the third
    // keeps the lock from SetUp.
    ProductionStageItem& running = *screen->mProductionStageItems[0];
    ProductionStageItem& finished = *screen->mProductionStageItems[1];
    ProductionStageItem& locked = *screen->mProductionStageItems[2];
    EXPECT_EQ(TextOf(running.mDownTimeTxt), "01:02:05");
    EXPECT_TRUE(Shown(running.mDoingSpecimentObj.Get()));
    EXPECT_TRUE(Shown(running.mAdFinisheObj.Get()));
    EXPECT_TRUE(Shown(finished.mFinishedObj.Get()));
    // A finished bench has no wait left to skip, so the ad button must be gone.
    EXPECT_FALSE(Shown(finished.mAdFinisheObj.Get()));
    EXPECT_TRUE(Shown(locked.mAdUnlockObj.Get()));
    // The tab's mark points to a finished specimen within its grade, even when another grade is
    // chosen.
    EXPECT_TRUE(Tab(*screen, 100)->mRewardSignObj->IsActiveSelf()) << "Mantis2 waits on bench 2";
    // The clock finishes bench 1: its 1 s timer switches it to finished.
    Model().mSpecimentSlotInfos.at(1).downTime = 0;
    // Writing the model doesn't redraw the bench. Its timer does so once a second, and 1.1 s is
    // just enough for one tick.
    Advance(1.1f);
    EXPECT_TRUE(Shown(running.mFinishedObj.Get()));
    EXPECT_FALSE(Shown(running.mDoingSpecimentObj.Get()));
    EXPECT_FALSE(Shown(running.mAdFinisheObj.Get()));
}

TEST_F(SpecimenScreenTest, SkipWaitOffersTheAdUntilTheDaysLimit) {
    SetBench(1, SpecimenSlotStatue::Use, "Mantis1", 300);
    MantisSpecimenDialog* screen = OpenScreen();
    ASSERT_TRUE(screen);
    screen->mProductionStageItems[0]->ADBtnClick("");
    Step(30);
    EXPECT_TRUE(IsOpen(Constant::CommonAdPopDialog));
    // The first dialog has to be gone, or the last check would find it open and couldn't tell
    // whether the second click opened one.
    DialogManager::Instance()->DestroyDialog(Constant::CommonAdPopDialog);
    Step(30);
    // The count is set exactly to the limit from the config table, so this is the first refused
    // click: reaching the limit is enough, it need not be passed.
    Model().mADSpecimenCount = StaticDataInterface::Configs.GetIntDataById("ADSpecimenCount");
    screen->mProductionStageItems[0]->ADBtnClick("");
    Step(30);
    EXPECT_TRUE(Tipped("今日跳过等待时长广告次数已用完"));
    EXPECT_FALSE(IsOpen(Constant::CommonAdPopDialog));
}

TEST_F(SpecimenScreenTest, CollectingFromABenchOrAFinishedCellOpensTheRouletteWithIsGet) {
    Collect("Mantis1");
    Model().mSpecimenInfos.insert_or_assign(
        "Mantis1",
        std::vector<MantisPartType>{MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body});
    SetBench(1, SpecimenSlotStatue::Use, "Mantis1", 0);
    MantisSpecimenDialog* screen = OpenScreen();
    ASSERT_TRUE(screen);
    MantisSpecimenItem* cell = FirstGradeCell(*screen, "Mantis1");
    ASSERT_TRUE(cell);
    // All three parts are made, yet a finished bench still takes precedence in the cell's state.
    EXPECT_EQ(cell->mDoSpecimentType, MantisSpecimenItem::DoSpecimentType::Finished);
    // Both ways in must hand over the same bench and species. Each pass destroys the roulette
    // without claiming, so bench 1 is still finished for the next pass.
    for (const bool fromBench : {true, false}) {
        if (fromBench)
            EXPECT_TRUE(Tap(screen, "Panel/Benches/Bench1/Finished"));
        else
            cell->ButtonClick("");
        Step(30);
        auto* roulette =
            dynamic_cast<MantisSpecimentSuccessDialog*>(DialogAt(Constant::MantisSpecimentSuccessDialog));
        ASSERT_TRUE(roulette) << fromBench;
        EXPECT_EQ(roulette->mSlotIndex, 1);
        EXPECT_EQ(roulette->mMantisID, "Mantis1");
        EXPECT_TRUE(roulette->mIsGet) << "every part is made";
        // The part is rolled when collecting, so a range is checked instead of one value: 1 head,
        // 2 claw, 3 body. mIsGet is true whichever comes up, because every part is already made.
        EXPECT_GE(static_cast<int>(roulette->mMantisPartType), 1);
        EXPECT_LE(static_cast<int>(roulette->mMantisPartType), 3);
        DialogManager::Instance()->DestroyDialog(Constant::MantisSpecimentSuccessDialog);
        Step(30);
    }
}

TEST_F(SpecimenScreenTest, AClaimThatGrantsNothingStillRunsTheCallBack) {
    // Empty reward and count columns make a species whose claim grants nothing.
    AddSpecies({SpeciesRow("MantisT1", 104, "", "")});
    Collect("MantisT1");
    SetBench(1, SpecimenSlotStatue::Use, "MantisT1", 0);
    // The callback holds this counter by reference, so it must outlive the dialog. It is expected
    // to run once for the claim.
    int called = 0;
    auto* claim = Open<MantisSepcimentMakeFinishedDialog>(
        Constant::MantisSepcimentMakeFinishedDialog,
        {{"slotIndex", 1},
         {"mantisId", std::string("MantisT1")},
         {"mantisPartType", MantisPartType::Claw},
         {"isGet", false},
         {"callBack", std::function<void()>([&called] { ++called; })}});
    ASSERT_TRUE(claim);
    for (const auto& cell : claim->mRewardItems) EXPECT_FALSE(ShownOf(cell));
    EXPECT_TRUE(Tap(claim, "Panel/Claim"));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(IsOpen(Constant::MantisSepcimentMakeFinishedDialog));
    // With nothing granted there is no reward dialog to wait for, so the callback can't depend on
    // that dialog being closed.
    EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
    // SetUp clears the made parts, so the claim has to create the entry for this species, and it
    // holds just the claw.
    EXPECT_EQ(Model().mSpecimenInfos.at("MantisT1"), std::vector<MantisPartType>{MantisPartType::Claw});
    EXPECT_EQ(Model().mSpecimentSlotInfos.at(1).statue, SpecimenSlotStatue::Free);
}

TEST_F(SpecimenScreenTest, TheClaimShowsThePartAndClosingLeavesTheBenchFinished) {
    Collect("Mantis1");
    SetBench(1, SpecimenSlotStatue::Use, "Mantis1", 0);
    auto* claim = Open<MantisSepcimentMakeFinishedDialog>(Constant::MantisSepcimentMakeFinishedDialog,
                                                          {{"slotIndex", 1},
                                                           {"mantisId", std::string("Mantis1")},
                                                           {"mantisPartType", MantisPartType::Claw},
                                                           {"isGet", false}});
    ASSERT_TRUE(claim);
    // The label sprites count from 0, so Claw (2 in the enum) takes index 1.
    EXPECT_TRUE(Draws(claim->mMantisTypeImg, claim->mMantisTypeSprites[1]));
    EXPECT_TRUE(Draws(claim->mMantisZhua1Img, "Common/ImageRes/MantisMinParts/TL_Mantis1_Claw_2.png"));
    // The second claw picture comes from a sprite with Body in its name; that is expected, not a
    // body part being shown.
    EXPECT_TRUE(Draws(claim->mMantisZhua2Img, "Common/ImageRes/MantisMinParts/TL_Mantis1_Body_3.png"));
    EXPECT_TRUE(ShownOf(claim->mMantisZhua1Img));
    EXPECT_FALSE(ShownOf(claim->mMantisHeadImg));
    EXPECT_TRUE(Shown(claim->mSpineObj.Get())) << "a new part";
    EXPECT_TRUE(ShownOf(claim->mRewardItems[0]));
    EXPECT_TRUE(ShownOf(claim->mRewardItems[1]));
    EXPECT_FALSE(ShownOf(claim->mRewardItems[2]));
    EXPECT_TRUE(Tap(claim, "Panel/CloseBtn"));
    EXPECT_FALSE(IsOpen(Constant::MantisSepcimentMakeFinishedDialog));
    // Closing differs from claiming: the bench keeps its species and stays in Use, so the specimen
    // can still be collected later.
    EXPECT_EQ(Model().mSpecimentSlotInfos.at(1).statue, SpecimenSlotStatue::Use);
    EXPECT_EQ(Model().mSpecimentSlotInfos.at(1).mantisID, "Mantis1");
}

}  // namespace
