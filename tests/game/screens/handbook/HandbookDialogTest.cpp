/*
 * Checks the handbook, its species page and the statue shard slots against the shipped tables. A
 * test first sets the model or RunningManager, since the screens take their state from there on
 * opening, then opens a dialog, taps it and reads back pictures, texts, tips and messages. The
 * book and a species page can be open together, and a claim on the page has to show in the book
 * behind it. Timed effects are followed by advancing the clock in small amounts.
 */
#include "HandbookScreenTest.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/Utils.h"
#include "screens/kit/ScreenLook.h"
#include "screens/mantis/MantisHandbookDialog.h"
#include "screens/mantis/MantisHandbookInfoDialog.h"
#include "screens/mantis/MantisHandbookItem.h"
#include "screens/mantis/QulityTab.h"
#include "screens/mantis/StatusUiObj.h"

namespace {

// The lookups return null or an empty result when nothing fits, so a test asserts a cell before
// using it; Tab is dereferenced directly and must be asked for a grade that has a tab.
class HandbookDialogTest : public HandbookScreenTest {
  protected:
    MantisHandbookDialog* OpenBook(bool isSpecail) {
        return Open<MantisHandbookDialog>(Constant::MantisHandbookDialog, {{"isSpecail", isSpecail}});
    }
    MantisHandbookInfoDialog* OpenSpecies(const std::string& species) {
        return Open<MantisHandbookInfoDialog>(Constant::MantisHandbookInfoDialog,
                                              {{"MantisHandbookInfo", species}});
    }
    static QulityTab* Tab(const MantisHandbookDialog& book, int grade) {
        for (const auto& tab : book._QulityTabs)
            if (tab->_Qulity == grade) return tab.Get();
        return nullptr;
    }
    // Inactive cells can stay in _MantisLists, so the list's size says nothing about how many
    // species are on view.
    static std::vector<MantisHandbookItem*> ShownCells(const MantisHandbookDialog& book) {
        std::vector<MantisHandbookItem*> cells;
        for (const auto& cell : book._MantisLists)
            if (cell->GetGameObject()->IsActiveSelf()) cells.push_back(cell.Get());
        return cells;
    }
    // Searches the cells on view, so the tab of the species' grade has to be chosen first. A cell
    // without data is passed over.
    static MantisHandbookItem* CellOf(const MantisHandbookDialog& book, const std::string& species) {
        for (MantisHandbookItem* cell : ShownCells(book))
            if (cell->_Data && cell->_Data->Id == species) return cell;
        return nullptr;
    }
    // Gives an empty string both without a skeleton animation and with nothing on track 0, so ""
    // means that nothing is playing yet.
    static std::string PlayingAnimation(const MantisHandbookDialog& book) {
        engine::SkeletonAnimation* skeleton = book.skeletonGraphic->Animation();
        const engine::TrackEntryPtr track = skeleton ? skeleton->GetState().GetCurrent(0) : nullptr;
        return track ? track->animation->name : "";
    }
};

TEST_F(HandbookDialogTest, OpenedPlainlyItChoosesGradeSevenEvenWhenLocked) {
    Model().mChapterID = 12;
    MantisHandbookDialog* book = OpenBook(false);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->mChosenGrade, 107);
    EXPECT_TRUE(Tab(*book, 107)->_IsChoose);
    EXPECT_TRUE(Tab(*book, 107)->mLockObj->IsActiveSelf());
    // The icon's ending tells the state: _1 for the chosen tab, _0 for one that is not, and being
    // locked does not alter the _1 here.
    EXPECT_TRUE(Draws(Tab(*book, 107)->_TabIcon, "Common/ImageRes/Tabs/btn_tujian_pin_107_1.png"));
    EXPECT_TRUE(Draws(Tab(*book, 104)->_TabIcon, "Common/ImageRes/Tabs/btn_tujian_pin_104_0.png"));
    EXPECT_EQ(ShownCells(*book).size(), StaticDataInterface::MantisType.GetMantisTypeByQulity(107).size());
    EXPECT_FALSE(Shown(book->lockAnimation.Get()));
}

TEST_F(HandbookDialogTest, ANewlyUnlockedGradePlaysTheUnlockAnimationAndClosingClearsIt) {
    // Must be set before the book opens; together with isSpecail it makes the book start on grade
    // 104 instead of 107.
    RunningManager::Instance()->mNewUnlockQualityType = QualityType::Quality104;
    MantisHandbookDialog* book = OpenBook(true);
    ASSERT_TRUE(book);
    EXPECT_TRUE(Tab(*book, 104)->_IsChoose);
    EXPECT_EQ(ShownCells(*book).size(), 3u);
    EXPECT_TRUE(Shown(book->lockAnimation.Get()));
    // Open already took 30 frames (0.5 s) in the fixture's opener; reopen measured from its start.
    DialogManager::Instance()->DestroyDialog(book);
    Step(30);
    // Destroying the dialog has cleared the mark, so it is set again for the second opening.
    EXPECT_EQ(RunningManager::Instance()->mNewUnlockQualityType, QualityType::None);
    RunningManager::Instance()->mNewUnlockQualityType = QualityType::Quality104;
    // Created directly because the fixture's opener would run past the start of the animation.
    DialogManager::Instance()->CreateDialog(
        Constant::MantisHandbookDialog,
        std::make_shared<DialogParameters>(DialogParameters{{"isSpecail", true}}));
    Step();
    book = dynamic_cast<MantisHandbookDialog*>(DialogAt(Constant::MantisHandbookDialog));
    ASSERT_TRUE(book);
    // With the single frame of Step, about 0.17 s have passed here and nothing plays; at about
    // 0.27 s the animation has begun.
    Advance(0.15f);
    EXPECT_EQ(PlayingAnimation(*book), "");
    Advance(0.1f);
    EXPECT_EQ(PlayingAnimation(*book), "animation");
    // If it began by 0.27 s, animation and fade end by about 1.47 s, and this advance reaches
    // about 1.67 s, which leaves some slack.
    Advance(1.4f);  // the 1 s animation, then the 0.2 s fade
    EXPECT_FALSE(Shown(book->lockAnimation.Get()));
    EXPECT_NEAR(book->mLockCanvasGroup->alpha, 0.0f, 1e-4);
    // This time the book is closed by its own button, which must leave the mark cleared just as
    // destroying it did.
    EXPECT_TRUE(Tap(book, "Panel/CloseBtn"));
    EXPECT_EQ(RunningManager::Instance()->mNewUnlockQualityType, QualityType::None);
}

TEST_F(HandbookDialogTest, ALockedTabTipsWithThePreviousChaptersNameOrStayTuned) {
    Model().mChapterID = 12;
    MantisHandbookDialog* book = OpenBook(false);
    ASSERT_TRUE(book);
    // This is the chapter that opens the grade, so the tip names the one before it, the chapter
    // the player has to pass.
    const int chapter = StaticDataInterface::Chapter.GetUnlockQualityChapter(QualityType::Quality105);
    const std::string expected = "通过" + StaticDataInterface::Chapter.Find(chapter - 1)->Name + "解锁";
    EXPECT_EQ(ScreenLook::LockedGradeTip(105), expected);
    EXPECT_TRUE(Tap(book, "Panel/Tabs/Q105"));
    EXPECT_TRUE(Tipped(expected));
    EXPECT_TRUE(Tab(*book, 107)->_IsChoose) << "a locked tab changes nothing";
    // Grade 100 is first named by the chapter with key 1, which has no chapter before it.
    EXPECT_EQ(ScreenLook::LockedGradeTip(100), "敬请期待");
    // Grade 103 is unlocked at chapter 12, so the same kind of tap now moves the choice and
    // releases the old tab.
    EXPECT_TRUE(Tap(book, "Panel/Tabs/Q103"));
    EXPECT_TRUE(Tab(*book, 103)->_IsChoose);
    EXPECT_FALSE(Tab(*book, 107)->_IsChoose);
    EXPECT_EQ(book->mChosenGrade, 103);
}

TEST_F(HandbookDialogTest, RewardMarksVanishAfterAClaimInTheOpenHandbook) {
    Collect("Mantis1");
    MantisHandbookDialog* book = OpenBook(false);
    ASSERT_TRUE(book);
    // The book opens on grade 107, so the cell of Mantis1 can be found only after this tap.
    EXPECT_TRUE(Tap(book, "Panel/Tabs/Q100"));
    MantisHandbookItem* cell = CellOf(*book, "Mantis1");
    ASSERT_TRUE(cell);
    EXPECT_TRUE(Shown(cell->mRewardGetObj.Get()));
    EXPECT_TRUE(Shown(cell->mHaveFinishedObj.Get()));
    EXPECT_TRUE(Shown(Tab(*book, 100)->RewardSign.Get()));
    EXPECT_FALSE(Shown(Tab(*book, 101)->RewardSign.Get()));
    // Mantis2 shares the grade but was not collected, which shows that the finished mark belongs
    // to the species and not to the tab.
    MantisHandbookItem* other = CellOf(*book, "Mantis2");
    ASSERT_TRUE(other);
    EXPECT_FALSE(Shown(other->mHaveFinishedObj.Get()));
    cell->ButtonClick("");
    Step(30);
    auto* species = dynamic_cast<MantisHandbookInfoDialog*>(DialogAt(Constant::MantisHandbookInfoDialog));
    ASSERT_TRUE(species);
    EXPECT_TRUE(Shown(species->CanReward[0].Get()));
    EXPECT_TRUE(Tap(species, "Panel/Rewards/Complete/Claim"));
    EXPECT_TRUE(ScreenLook::IsRewardClaimed("Mantis1"));
    // This is the same cell pointer as before the claim: the book was not reopened, so it has to
    // refresh itself. The tab's sign goes too, because Mantis1 held the grade's one open reward.
    EXPECT_FALSE(Shown(cell->mRewardGetObj.Get()));
    EXPECT_FALSE(Shown(Tab(*book, 100)->RewardSign.Get()));
    EXPECT_TRUE(Shown(species->_GoodsCompleteMask[0].Get()));
    EXPECT_FALSE(Shown(species->CanReward[0].Get()));
}

TEST_F(HandbookDialogTest, TheRedeemLineCountsTheDaysRedeemsAndRefusesAnOwnedSpecies) {
    Model().mChapterID = 12;  // grades 100 to 104 unlocked
    const std::string species = StaticDataInterface::MantisType.GetMantisTypeByQulity(105).front()->Id;
    Collect(species);
    // One redeem used out of three a day leaves the "2/3" expected below.
    Model().mADRedeemMantisCount = 1;
    MantisHandbookInfoDialog* dialog = OpenSpecies(species);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(ShownOf(dialog->_GetMantisImage));
    EXPECT_EQ(TextOf(dialog->_RemainYuCountTxt), "2/3");
    EXPECT_TRUE(Draws(dialog->_GetMantisImage, "Common/ImageBest/btn_tongyong_anniu.png"));
    // The species becomes owned while its page is open, so CheckLight is called to redraw the
    // button with its other picture.
    Own(species);
    dialog->CheckLight();
    EXPECT_TRUE(Draws(dialog->_GetMantisImage, "Common/ImageBest/btn_tongyong_anniu5.png"));
    EXPECT_TRUE(Tap(dialog, "Panel/Redeem"));
    EXPECT_TRUE(Tipped("已经拥有该螳螂"));
    // The refusal has to come before the ad, so a player never watches one for nothing.
    EXPECT_EQ(mAd->mShown, 0);
    // A species of an unlocked grade has no redeem button.
    DialogManager::Instance()->DestroyDialog(dialog);
    Step(30);
    MantisHandbookInfoDialog* unlocked = OpenSpecies("Mantis1");
    ASSERT_TRUE(unlocked);
    EXPECT_FALSE(ShownOf(unlocked->_GetMantisImage));
}

TEST_F(HandbookDialogTest, TheAdRedeemGrantsTheSpeciesOnceWatched) {
    Model().mChapterID = 12;
    const std::string species = StaticDataInterface::MantisType.GetMantisTypeByQulity(105).front()->Id;
    MantisHandbookInfoDialog* dialog = OpenSpecies(species);
    ASSERT_TRUE(dialog);
    // The redeem passes three gates in turn: the species must be collected, the day's count must
    // be below 3, and the ad must be watched. Each part of the test opens one more gate.
    EXPECT_TRUE(Tap(dialog, "Panel/Redeem"));
    EXPECT_TRUE(Tipped("请先解锁该螳螂"));
    Collect(species);
    Model().mADRedeemMantisCount = 3;
    EXPECT_TRUE(Tap(dialog, "Panel/Redeem"));
    EXPECT_TRUE(Tipped("今日次数已达上限"));
    Model().mADRedeemMantisCount = 0;
    // Listening starts before the tap so that the one refresh message sent by the grant is
    // counted.
    Listen(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS);
    EXPECT_TRUE(Tap(dialog, "Panel/Redeem"));
    // The count covers the whole test, so 1 also proves that the two refusals above showed no ad.
    EXPECT_EQ(mAd->mShown, 1);
    EXPECT_TRUE(GameFunction::IsHasSampleMantis(species));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS), 1);
}

TEST_F(HandbookDialogTest, BonusPercentagesRoundAfterFourDecimals) {
    struct Case {
        float fraction;
        const char* header;  // rounded up
        const char* line;    // rounded down
    };
    // The header rounds up and the line rounds down, but float noise has to be dropped first.
    // 0.07f is stored slightly above 0.07 and 0.29f slightly below 0.29, so the exact products
    // with 100 would give 8 and 28 instead of 7 and 29. A real fraction still counts: 57.01
    // becomes 58 in the header and 57 in the line.
    const Case cases[] = {{0.155f, "+16%", "+15%"}, {0.07f, "+7%", "+7%"}, {0.29f, "+29%", "+29%"},
                          {0.005f, "+1%", "+0%"},   {0.0f, "+0%", "+0%"},  {0.5701f, "+58%", "+57%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(MantisHandbookDialog::HeaderValue(c.fraction), c.header) << c.fraction;
        EXPECT_EQ(MantisHandbookInfoDialog::BonusValue(c.fraction), c.line) << c.fraction;
    }
}

TEST_F(HandbookDialogTest, TheHeaderSumsTheCollectedSpeciesBonuses) {
    Collect("Mantis1");
    Collect("Mantis2");
    MantisHandbookDialog* book = OpenBook(false);
    ASSERT_TRUE(book);
    ASSERT_EQ(book->mAttributyeTypes.size(), 2u);
    EXPECT_EQ(TextOf(book->mAttributyeTypes[0]), "攻击");
    EXPECT_EQ(TextOf(book->mAttributyeTypes[1]), "生命");
    // The expected text is built from the same sum and rounding that the game uses, so changed
    // bonus numbers in the tables do not break the test.
    const float attack = GameFunction::GetMantisAttributeBySample(MantisAttributes::Attack);
    EXPECT_EQ(TextOf(book->mAttributyeValues[0]), MantisHandbookDialog::HeaderValue(attack));
}

TEST_F(HandbookDialogTest, AnEvolutionSpeciesShowsItsSourcesLitByOwnership) {
    const Static_MantisType_t* evolved = nullptr;
    // The loop does not stop at a match, so the last evolution row is used; the test does not
    // depend on which species it is.
    for (const auto& [id, row] : StaticDataInterface::MantisType.GetAllData())
        if (row.ReleaseMethod == MantisHandbookInfoDialog::kEvolution) evolved = &row;
    ASSERT_TRUE(evolved);
    const std::vector<std::string> sources = Utils::ParseStrings(evolved->EvolveSourceMantis, ';');
    // Two sources are needed, because the first is given to the player and the second is tapped.
    ASSERT_GE(sources.size(), 2u);
    Own(sources[0]);
    MantisHandbookInfoDialog* dialog = OpenSpecies(evolved->Id);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Shown(dialog->mSpecimentObj.Get()));
    EXPECT_EQ(TextOf(dialog->mYuanMantisNameTxt1), StaticDataInterface::MantisType.GetMantisName(sources[0]));
    EXPECT_TRUE(Tap(dialog, "Panel/Obtain/Sources/Source2"));
    EXPECT_TRUE(IsOpen(Constant::MantisMsgDialog));
}

TEST_F(HandbookDialogTest, APartButtonOutsideTheEmptyPartListOpensNothing) {
    MantisHandbookDialog* book = OpenBook(false);
    ASSERT_TRUE(book);
    // Guards the front() calls below, which are undefined on an empty vector.
    ASSERT_FALSE(ShownCells(*book).empty());
    // The index arrives as text, so the handler must withstand numbers past the end, a negative
    // one and something that is no number.
    for (const char* index : {"0", "1", "-1", "x"}) ShownCells(*book).front()->PartButtonCilck(index);
    Step(30);
    EXPECT_FALSE(IsOpen(Constant::MantisHandbookPartDialog));
}

TEST_F(HandbookDialogTest, TheGmButtonsAddTheSpeciesOrFixTheNextHatch) {
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    MantisHandbookInfoDialog* dialog = OpenSpecies("Mantis3");
    ASSERT_TRUE(dialog);
    // The text passed selects the action: "nextMantis" stores the species for the next hatch,
    // while "addMantis" puts it among the player's species.
    dialog->GMButtonClick("nextMantis");
    EXPECT_EQ(RunningManager::Instance()->GMNextBreedMantisID, "Mantis3");
    EXPECT_TRUE(Tipped("下次孵化必定获得该螳螂"));
    dialog->GMButtonClick("addMantis");
    Step(30);
    EXPECT_TRUE(GameFunction::IsHasSampleMantis("Mantis3"));
}

}  // namespace

namespace {

class StatueShardCellTest : public HandbookScreenTest {};

TEST_F(StatueShardCellTest, ShardsDrawInTheirSlotsAndAnArrivalLightsItsSlotThenRedraws) {
    // Set before opening, so the first slot is already filled when the book draws its shards.
    RunningManager::Instance()->mMantisStaues = {{1, "Shard_1_1"}};
    auto* book = Open<MantisHandbookDialog>(Constant::MantisHandbookDialog, {{"isSpecail", false}});
    ASSERT_TRUE(book);
    StatusUiObj& shards = *book->statusUiObj;
    ASSERT_EQ(shards.mMantisStatusSpriteRenders.size(), 4u);
    EXPECT_TRUE(Draws(shards.mMantisStatusSpriteRenders[0], "Scene/MainScene/Res/Icon_Shard_1_1.png"));
    // Removing the statue shards from the props leaves Shard_2_2 as the one held, so the redraw of
    // the second slot can come from it alone.
    for (const auto& [statue, shard] : GameFunction::GetStatueShardID()) Model().mProps.erase(shard);
    Model().mProps.insert_or_assign("Shard_2_2", 1);
    int called = 0;
    // The shard's first number picks the slot, counted from 1: Shard_2_2 lights index 1. The
    // callback runs once, when the light is over.
    shards.RefreshAnimLight("Shard_2_2", [&called] { ++called; });
    Step();
    engine::CanvasGroup& light = *shards.mMantisStatusLightCanvasGs[1];
    EXPECT_TRUE(light.GetGameObject()->IsActiveSelf());
    EXPECT_GT(light.alpha, 0.0f);
    Advance(0.25f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(light.GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(Draws(shards.mMantisStatusSpriteRenders[1], "Scene/MainScene/Res/Icon_Shard_2_2.png"));
    // A shard that is no statue prop lights nothing.
    shards.RefreshAnimLight("Gold", [&called] { ++called; });
    // The same 0.25 s was enough for a real shard, so a count still at 1 shows that the callback
    // was not run for "Gold".
    Advance(0.25f);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Tap(book, "Panel/Statue"));
    EXPECT_TRUE(IsOpen(Constant::MantisStatusMsgDialog));
}

}  // namespace
