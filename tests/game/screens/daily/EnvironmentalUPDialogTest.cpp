/*
 * Opens the upgrade dialog through the dialog manager and reads its rows, tabs and tips back after
 * each step. The fixture resets the upgrade levels, page flags and gold in the shared model; a
 * test then adjusts the model, opens a page by its "page" parameter and finds a row by its upgrade
 * type. Model edits come before the dialog is opened, or are followed by a refresh message or a
 * tap, because an open dialog does not redraw just because a map changed. Time moves through Step
 * and Advance, which the slides, ads and effects depend on.
 */
#include "DailyScreenTest.h"
#include "framework/GameSettings.h"
#include "screens/daily/EnvironmentalUPDialog.h"
#include "screens/daily/EnvironmentalUPItem.h"
#include "screens/kit/ScreenLook.h"

namespace {

// The upgrades of a new game (every type at level 0, every page flagged new) with gold to spend.
class EnvironmentalUPDialogTest : public DailyScreenTest {
  protected:
    // The base set-up runs first, so the values written here are the ones that stay. Both maps are
    // emptied before the Init calls, so no level or page flag from earlier survives into a test.
    void SetUp() override {
        DailyScreenTest::SetUp();
        Model().mStrengthInfos.clear();
        Model().mStrengthPageGroups.clear();
        Model().InitStrengthInfo();
        Model().InitStrengthPageGroup();
        // Enough for the early costs met here, such as the 239 gold of the Hp row at level 1, so a
        // row is affordable unless a test lowers the gold.
        Model().mProps.insert_or_assign(Constant::Gold_ID, 1000000);
        // The upgrade test later counts this message with RouteCount.
        Listen(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP);
    }
    EnvironmentalUPDialog* OpenUpgrades(DialogParameters parameters = {}) {
        return Open<EnvironmentalUPDialog>(Constant::EnvironmentalUPDialog, std::move(parameters));
    }
    // Skips inactive rows, because the dialog reuses its rows between pages and hides the spare
    // ones, and a hidden row may still carry the type looked for. Gives null when no shown row has
    // the type, so callers check the result before they use it.
    static EnvironmentalUPItem* Row(EnvironmentalUPDialog& dialog, StrengthType type) {
        for (const auto& row : dialog.mEnvironmentalUpItems)
            if (row && row->_Type == type && row->GetGameObject()->IsActiveSelf()) return row.Get();
        return nullptr;
    }
    // Keeps the order of the dialog's row list, so comparing the result checks the order as well
    // as the set of types. The name hides the inherited helper that tells whether one object is
    // visible, which is why the tests in this fixture spell that one CollectionTest::Shown.
    static std::vector<StrengthType> Shown(EnvironmentalUPDialog& dialog) {
        std::vector<StrengthType> types;
        for (const auto& row : dialog.mEnvironmentalUpItems)
            if (row && row->GetGameObject()->IsActiveSelf()) types.push_back(row->_Type);
        return types;
    }
    // True means the page is still flagged as new. Using at() makes a missing page throw, where
    // operator[] would quietly add a false entry and look like a cleared flag.
    static bool Flag(StrengthPageGroupType page) { return Model().mStrengthPageGroups.at(page); }
};

TEST_F(EnvironmentalUPDialogTest, OpenedOnTheBattlePageItShowsItsRowsAndClearsOnlyItsFlag) {
    EnvironmentalUPDialog* dialog = OpenUpgrades({{"page", 2}});
    ASSERT_TRUE(dialog);
    // Pages count from 1 but the tab arrays count from 0, so page 2 is index 1 in the image checks
    // below.
    EXPECT_EQ(dialog->mChoosePage, 2);
    EXPECT_EQ(dialog->ImageName, "zhandou");
    EXPECT_EQ(Shown(*dialog),
              (std::vector<StrengthType>{StrengthType::Hp, StrengthType::Attack, StrengthType::OnWarCount}));
    // Opening a page clears its own flag in the model; Breed keeps the true it got from set-up,
    // which shows that the other pages are left alone.
    EXPECT_FALSE(Flag(StrengthPageGroupType::Battle));
    EXPECT_TRUE(Flag(StrengthPageGroupType::Breed));
    EXPECT_TRUE(Draws(dialog->mButtonImageList[1], "btn_tongyong_anniu2"));
    EXPECT_TRUE(Draws(dialog->mButtonTextImageList[1], "txt_shengji_zhandouzi"));
    EXPECT_TRUE(CollectionTest::Shown(dialog->mRedObjs[0].Get()));  // page 1 still new
}

TEST_F(EnvironmentalUPDialogTest, ARowShowsLevelEffectCostsAndARedDotWhenAffordable) {
    // The level is written before the dialog opens, so the row is drawn at level 1 from the start.
    Model().mStrengthInfos.at(StrengthType::Hp) = 1;
    EnvironmentalUPDialog* dialog = OpenUpgrades({{"page", 2}});
    EnvironmentalUPItem* row = Row(*dialog, StrengthType::Hp);
    ASSERT_TRUE(row);
    const Static_StrengthenLevel_t* current =
        StaticDataInterface::StrengthenLevel.GetStrength(StrengthType::Hp, 1);
    EXPECT_EQ(TextOf(row->_UPLevel), "lv.1");
    // The number is fixed at 5 while the suffix comes from the table, so a reworded suffix does
    // not break the test but a changed effect does.
    EXPECT_EQ(TextOf(row->_AdditionAttribute), "5" + current->AddString);
    EXPECT_EQ(TextOf(row->_UPDes), current->Name);
    EXPECT_TRUE(Draws(row->_UPAttributeImage, "img_shuxing_1"));
    // This upgrade costs one kind of thing, so the first cost cell is shown and the second stays
    // hidden.
    EXPECT_TRUE(CollectionTest::Shown(row->_UPConsumeObj[0].Get()));
    EXPECT_FALSE(CollectionTest::Shown(row->_UPConsumeObj[1].Get()));
    EXPECT_TRUE(Draws(row->_ConsumeImage[0], "UpIcon_Gold"));
    // The amount is fixed at 239 but goes through the game's own number formatting, so the check
    // does not depend on how numbers are written.
    EXPECT_EQ(TextOf(row->_UPConsume[0]), GameFunction::GetScienceNumber(239));
    EXPECT_EQ(row->_UPConsume[0]->color, ScreenLook::kEnoughColor);
    EXPECT_TRUE(CollectionTest::Shown(row->mRedObj.Get()));
    EXPECT_FALSE(CollectionTest::Shown(row->mAdObj.Get()));
    EXPECT_TRUE(Draws(row->_UPButton, "btn_tongyong_anniu"));
    // Short of gold: the short colours, no dot.
    Model().mProps.insert_or_assign(Constant::Gold_ID, 10);
    // The gold was written straight into the model, so the test sends the refresh itself to make
    // the open row redraw. None names no particular upgrade, yet the Hp row must still update: 10
    // gold is now less than the 239 needed.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, StrengthType::None);
    EXPECT_EQ(row->_UPConsume[0]->color, ScreenLook::kShortColor);
    const engine::Color label = row->_UPButton_Text->color;
    // Colour channels run from 0 to 1, so they are scaled by 255 to compare with byte values. Half
    // a unit of tolerance absorbs the float rounding, as 141 / 255 is about 0.553.
    EXPECT_NEAR(label.r * 255, 141, 0.5f);
    EXPECT_NEAR(label.a * 255, 190, 0.5f);
    EXPECT_FALSE(CollectionTest::Shown(row->mRedObj.Get()));
}

TEST_F(EnvironmentalUPDialogTest, AMaxLevelRowShowsItsMarkAndNothingToBuy) {
    // The top level is read from the table, so the test still holds when levels are added.
    Model().mStrengthInfos.at(StrengthType::Hp) =
        StaticDataInterface::StrengthenLevel.GetMAxLevel(StrengthType::Hp);
    EnvironmentalUPDialog* dialog = OpenUpgrades({{"page", 2}});
    EnvironmentalUPItem* row = Row(*dialog, StrengthType::Hp);
    ASSERT_TRUE(row);
    EXPECT_TRUE(CollectionTest::Shown(row->_UpLevelMax.Get()));
    EXPECT_FALSE(CollectionTest::Shown(row->_UPButtonObj.Get()));
    for (const auto& cost : row->_UPConsumeObj) EXPECT_FALSE(CollectionTest::Shown(cost.Get()));
    EXPECT_FALSE(ShownOf(row->_ConditionText1));
    // The text sits in a container that is shown or hidden as a whole, so the parent is checked
    // here, not the text.
    EXPECT_FALSE(CollectionTest::Shown(row->_ConditionText->GetGameObject()->GetParent()));
    EXPECT_FALSE(CollectionTest::Shown(row->mRedObj.Get()));
}

TEST_F(EnvironmentalUPDialogTest, ANextLevelOfALaterChapterShowsItsConditionAGreyButtonAndNoDot) {
    // The two levels cover the two places for the condition. At level 0 it appears in the
    // container around _ConditionText, above level 0 in _ConditionText1. Both texts are filled in
    // either case, so visibility is what tells them apart.
    for (int level : {0, 3}) {
        SCOPED_TRACE(level);
        // The gate goes on the row of the next level, not the current one: for level 3 the edited
        // row is level 4. With the player at chapter 10003 and the gate at 10005, the upgrade is
        // locked.
        StaticDataInterface::StrengthenLevel.EditRows([&](auto& rows) {
            for (auto& row : rows)
                if (row.Id == 1 && row.Level == level + 1) row.ChapterUnlock = 10005;
        });
        Model().mChapterID = 10003;
        Model().mStrengthInfos.at(StrengthType::Hp) = level;
        EnvironmentalUPDialog* dialog = OpenUpgrades({{"page", 2}});
        EnvironmentalUPItem* row = Row(*dialog, StrengthType::Hp);
        ASSERT_TRUE(row);
        EXPECT_EQ(TextOf(row->_ConditionText1), "通过第10005关可升级");
        EXPECT_EQ(TextOf(row->_ConditionText), "通过第10005关");
        EXPECT_EQ(ShownOf(row->_ConditionText1), level > 0);
        EXPECT_EQ(CollectionTest::Shown(row->_ConditionText->GetGameObject()->GetParent()), level == 0);
        EXPECT_TRUE(Draws(row->_UPButton, "btn_tongyong_anniu5"));
        EXPECT_FALSE(CollectionTest::Shown(row->mRedObj.Get()));
        EXPECT_FALSE(CollectionTest::Shown(row->_UPConsumeObj[0].Get()));
        // The dialog is destroyed and given time to go before it is opened again with a new
        // chapter. The old dialog and row pointers must not be used past this point, so both are
        // fetched again below.
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
        // Chapter 10006 lies past the gate at 10005, so the same row at the same level now offers
        // its normal button.
        Model().mChapterID = 10006;
        dialog = OpenUpgrades({{"page", 2}});
        row = Row(*dialog, StrengthType::Hp);
        EXPECT_FALSE(ShownOf(row->_ConditionText1));
        EXPECT_TRUE(Draws(row->_UPButton, "btn_tongyong_anniu"));
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
}

// This upgrade is paid for by watching an ad, so the row carries the ad mark where others would
// show a red dot.
TEST_F(EnvironmentalUPDialogTest, TheMoltRowShowsTheAdMarkNeverADotAndUpgradesOnlyAfterTheAd) {
    EnvironmentalUPDialog* dialog = OpenUpgrades({{"page", 1}});
    EnvironmentalUPItem* row = Row(*dialog, StrengthType::MoltCount);
    ASSERT_TRUE(row);
    EXPECT_TRUE(CollectionTest::Shown(row->mAdObj.Get()));
    EXPECT_FALSE(CollectionTest::Shown(row->mRedObj.Get()));
    // Sets the result that the test ad will report. An ad closed early counts as shown, but the
    // level must stay at 0.
    mAd->mClose = AdCloseType::CLOSE;
    ASSERT_TRUE(ui.Press(row->GetGameObject(), "Button"));
    Step(2);
    EXPECT_EQ(mAd->mShown, 1);
    EXPECT_EQ(EnvironmentalUPItem::LevelOf(StrengthType::MoltCount), 0);
    // With the ad watched to its end, the same press raises the level from 0 to 1 and gives the
    // success tip.
    mAd->mClose = AdCloseType::FINISHED;
    Advance(3.0f);  // the next ad loads
    ASSERT_TRUE(ui.Press(row->GetGameObject(), "Button"));
    Step(2);
    EXPECT_EQ(EnvironmentalUPItem::LevelOf(StrengthType::MoltCount), 1);
    EXPECT_TRUE(Tipped("升级成功"));
}

TEST_F(EnvironmentalUPDialogTest, AnUpgradeRaisesTheLevelTellsTheFarmAndPlaysThePooledEffect) {
    EnvironmentalUPDialog* dialog = OpenUpgrades({{"page", 2}});
    EnvironmentalUPItem* row = Row(*dialog, StrengthType::Attack);
    ASSERT_TRUE(row);
    // Read before the press. The later check asks just for a decrease, so the test does not depend
    // on the exact price.
    const int64_t gold = Model().mProps[Constant::Gold_ID];
    ASSERT_TRUE(ui.Press(row->GetGameObject(), "Button"));
    Step(2);
    EXPECT_EQ(EnvironmentalUPItem::LevelOf(StrengthType::Attack), 1);
    EXPECT_LT(Model().mProps[Constant::Gold_ID], gold);
    EXPECT_EQ(TextOf(row->_UPLevel), "lv.1");
    // One upgrade must send the refresh once; a second send would repeat the work of whoever
    // listens.
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP), 1);
    // The first upgrade creates the effect and hangs it on the upgraded row, so it plays in the
    // right place.
    ASSERT_EQ(dialog->mSkeletonGraphics.size(), 1u);
    engine::GameObject* effect = dialog->mSkeletonGraphics[0].Get();
    EXPECT_EQ(effect->GetParent(), row->mAnimatorTransform.Get());
    EXPECT_TRUE(effect->IsActiveSelf());
    // After a second the effect has been switched off but is still in the dialog's list, free for
    // the next upgrade.
    Advance(1.0f);
    EXPECT_FALSE(effect->IsActiveSelf());
    // The effect is idle by now, so the second upgrade must wake it up again and the list must
    // stay at one entry.
    ASSERT_TRUE(ui.Press(row->GetGameObject(), "Button"));
    Step(2);
    EXPECT_EQ(dialog->mSkeletonGraphics.size(), 1u);  // reused
    EXPECT_TRUE(effect->IsActiveSelf());
}

TEST_F(EnvironmentalUPDialogTest, ReselectingTheShownPageOnlyRecomputesTheTabDots) {
    EnvironmentalUPDialog* dialog = OpenUpgrades({{"page", 2}});
    ASSERT_TRUE(dialog);
    EnvironmentalUPItem* row = Row(*dialog, StrengthType::Hp);
    // A marker that a redraw would replace with the level text. Finding it unchanged after the tap
    // proves the row was not drawn again.
    row->_UPLevel->text = "untouched";
    // These two changes give the dots something to react to. Page 2 lost its flag on opening and
    // has no gold left to spend, so its dot goes; the third tab keeps its dot through the Pet
    // flag.
    Model().mStrengthPageGroups.insert_or_assign(StrengthPageGroupType::Pet, true);
    Model().mProps.insert_or_assign(Constant::Gold_ID, 0);
    ASSERT_TRUE(Tap(dialog, "Tab2"));
    EXPECT_EQ(TextOf(row->_UPLevel), "untouched");
    EXPECT_TRUE(CollectionTest::Shown(dialog->mRedObjs[2].Get()));
    EXPECT_FALSE(CollectionTest::Shown(dialog->mRedObjs[1].Get()));
    // Another page reuses the rows and hides the rest.
    ASSERT_TRUE(Tap(dialog, "Tab4"));
    EXPECT_EQ(dialog->mChoosePage, 4);
    EXPECT_FALSE(Flag(StrengthPageGroupType::Other));
    // The expected list comes from the dialog's own PageTypes, so this checks that the rows follow
    // that list in order, not which upgrades belong on the page.
    EXPECT_EQ(Shown(*dialog), EnvironmentalUPDialog::PageTypes(4));
    // The tab that was left must go back to its unselected pictures, the counterparts of those
    // checked when page 2 opens.
    EXPECT_TRUE(Draws(dialog->mButtonImageList[1], "btn_tongyong_anniu3"));
    EXPECT_TRUE(Draws(dialog->mButtonTextImageList[1], "txt_shengji_zhandouzi2"));
}

TEST_F(EnvironmentalUPDialogTest, ALockedPageTipsAndStays) {
    // Chapter 1 is too early for page 4. No page is passed below, so the dialog starts on page 1.
    Model().mChapterID = 1;
    EnvironmentalUPDialog* dialog = OpenUpgrades();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(CollectionTest::Shown(dialog->mUnlockObjs[3].Get()));
    EXPECT_FALSE(CollectionTest::Shown(dialog->mRedObjs[3].Get()));
    ASSERT_TRUE(Tap(dialog, "Tab4"));
    EXPECT_EQ(dialog->mChoosePage, 1);
    EXPECT_FALSE(mTips.empty());
    // A refused tap must not count as a visit, or the page would no longer be marked as new once
    // it unlocks.
    EXPECT_TRUE(Flag(StrengthPageGroupType::Other));
}

TEST_F(EnvironmentalUPDialogTest, ItSlidesInAndOutAndCallsBackOnClose) {
    int calls = 0;
    // Created directly, not through the Open helper, so that the position can be read one step
    // after creation, before the slide has run. The callback captures the counter by reference,
    // which works because the dialog closes before the test returns.
    DialogManager::Instance()->CreateDialog(Constant::EnvironmentalUPDialog,
                                            std::make_shared<DialogParameters>(DialogParameters{
                                                {"callBack", std::function<void()>([&] { ++calls; })}}));
    Step(1);
    auto* dialog = dynamic_cast<EnvironmentalUPDialog*>(
        DialogManager::Instance()->GetDialog(Constant::EnvironmentalUPDialog));
    ASSERT_TRUE(dialog);
    const float origin = dialog->mBgOrigonTran->GetTransform().localPosition.y;
    Advance(0.3f);
    const float place = dialog->mBgTran->GetTransform().localPosition.y;
    // After 0.3 seconds the panel must rest more than 1000 units above the place where it started.
    EXPECT_GT(place, origin + 1000);
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "CloseBtn"));
    // The callback runs on the press itself and not at the end of the slide: the dialog is still
    // open 0.1 seconds later and gone after 0.4 seconds in all.
    EXPECT_EQ(calls, 1);
    Advance(0.1f);
    EXPECT_TRUE(IsOpen(Constant::EnvironmentalUPDialog));
    Advance(0.3f);
    EXPECT_FALSE(IsOpen(Constant::EnvironmentalUPDialog));
}

TEST_F(EnvironmentalUPDialogTest, TheGmButtonRaisesToTheMaximumAndEffectsKeepWholeNumbers) {
    EnvironmentalUPDialog* dialog = OpenUpgrades({{"page", 2}});
    EnvironmentalUPItem* row = Row(*dialog, StrengthType::Hp);
    // The settings object is shared by the whole program, so the switch is saved and put back
    // right after the click; otherwise later tests would run with the GM tools on.
    const bool gm = GameSettings::Instance().GM_TOOL_ENBALE;
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    row->GMBUTTONCLICK("");
    GameSettings::Instance().GM_TOOL_ENBALE = gm;
    const int max = StaticDataInterface::StrengthenLevel.GetMAxLevel(StrengthType::Hp);
    EXPECT_EQ(EnvironmentalUPItem::LevelOf(StrengthType::Hp), max);
    EXPECT_TRUE(Tipped("GM升满级"));
    EXPECT_TRUE(CollectionTest::Shown(row->_UpLevelMax.Get()));
    const Static_StrengthenLevel_t* top =
        StaticDataInterface::StrengthenLevel.GetStrength(StrengthType::Hp, max);
    // Rounds to the nearest whole number, since a float product can land just below it: 28.999998
    // gives 29 here, while a plain cast would give 28.
    const int expected = static_cast<int>(std::lround(top->ATRValue * static_cast<float>(top->Condition)));
    EXPECT_EQ(TextOf(row->_AdditionAttribute), std::to_string(expected) + top->AddString);
}

}  // namespace
