/*
 * Checks the draw dialog together with the farm behind it: its texts and button looks, paid and ad
 * draws, the chrysalis show, and the state the farm is left in when the dialog goes. A draw takes
 * its price or charge at once and then plays a show of about three seconds; while it runs
 * mIsOpenEgg is true and the buttons answer with a tip only, and a reward window follows. Tests
 * step time to known points of that show. The messages about the hero area's mark are recorded on
 * the way, to be compared in order.
 */
#include "DailyScreenTest.h"
#include "engine/ui/CanvasGroup.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/GameSettings.h"
#include "framework/Utils.h"
#include "screens/daily/DrawCardDialog.h"
#include "screens/kit/ScreenLook.h"

namespace {

// The draw over the shipped farm, opened as the tree hole opens it: the camera first moved to the
// chrysalis close-up.
class DrawCardDialogTest : public DailyScreenTest {
  protected:
    void SetUp() override {
        DailyScreenTest::SetUp();
        // The farm has to stand before a draw is opened, because OpenDraw moves its camera. It is
        // taken from BreedManager only after some frames have run.
        engine::Template::Instantiate(BreedScene::kFarmTemplate, nullptr);
        Step(30);
        mFarm = BreedManager::Instance().mScene.Get();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // mFarm without checking it.
        ASSERT_TRUE(mFarm);
        Model().mDrawCardHeroMantisTimes.clear();
        Model().mDrawCardHeroMantisAdsTimes = 3;
        Model().mDrawCardHeroMantisAdsCD = 0;
        Model().mProps.insert_or_assign(Constant::Diamond_ID, 1000);
        // Has to be in place before the dialog opens, since opening already sends the first of
        // these messages.
        Listen(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK);
    }
    DrawCardDialog* OpenDraw() {
        mFarm->ChangeCameraToChrysalisAni();
        return Open<DrawCardDialog>(Constant::DrawCardDialog);
    }
    // Looks the open dialog up anew, so it also tells whether the same one is still there; null
    // when it is closed.
    static DrawCardDialog* Draw() {
        return dynamic_cast<DrawCardDialog*>(DialogManager::Instance()->GetDialog(Constant::DrawCardDialog));
    }
    // The payloads of the mark message in order of arrival: false when the dialog opens and the
    // mark is to hide, true when it goes and the mark may come back. The any_cast throws if a
    // payload is not a plain bool.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (const auto& [route, msg] : mRoutes)
            if (route == Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK)
                marks.push_back(std::any_cast<bool>(msg));
        return marks;
    }
    // The cover belongs to the close-up and the opening animation to a running draw. They are read
    // separately because leaving an idle dialog ends the first without touching the second.
    bool CoverShown() const { return Shown(mFarm->mChrysalisBlackObject.Get()); }
    bool Opening() const { return ShownOf(mFarm->mChrysalisOpenAni); }
    // Starts a paid draw once the camera has reached the close-up and lets it reach the middle of
    // its show.
    DrawCardDialog* StartDraw() {
        DrawCardDialog* dialog = OpenDraw();
        // Waits at most 40 steps of 0.25 s, 10 s in all, so a camera that does not arrive fails
        // the test instead of hanging it.
        for (int i = 0; i < 40 && mFarm->mNeedChangeCameraPos; ++i) Advance(0.25f);
        EXPECT_FALSE(mFarm->mNeedChangeCameraPos);
        // Null when the dialog did not open or the button could not be pressed; callers assert on
        // it.
        if (!dialog || !ui.Press(dialog->GetGameObject(), "Normal")) return nullptr;
        Advance(1.0f);
        return dialog;
    }

    BreedScene* mFarm = nullptr;
};

TEST_F(DrawCardDialogTest, ThePityTextCountsDrawsLeftToTheSecondQualitysFloorAndNeverBelowOne) {
    struct Case {
        const char* floors;
        int64_t draws;
        const char* shown;
    };
    // A copy is needed: the loop below overwrites Floors in the table before the case with the
    // shipped value is reached. Both strings also have to outlive the loop, because the cases keep
    // only their c_str() pointers.
    const std::string shipped = StaticDataInterface::DrawCard.GetDrawCardData(1)->Floors;
    // The floors are split at ';' and the second entry, at(1), is the one for quality 2.
    const int64_t shippedFloor = Utils::ParseLongStrings(shipped, ';').at(1);
    const std::string shippedLeft = std::to_string(shippedFloor - 5);
    // The text is the second floor minus the draws counted under quality 2, but at least 1: 50 -
    // 10 gives 40, 50 - 49 gives 1, and 50 - 60 would be -10 and shows 1. A list with a single
    // floor shows 1 too.
    for (const Case& c : {Case{"30;50", 49, "1"}, Case{"30;50", 60, "1"}, Case{"30;50", 10, "40"},
                          Case{shipped.c_str(), 5, shippedLeft.c_str()}, Case{"30", 0, "1"}}) {
        SCOPED_TRACE(std::string(c.floors) + " after " + std::to_string(c.draws));
        StaticDataInterface::DrawCard.mDatas.at(1).Floors = c.floors;
        Model().mDrawCardHeroMantisTimes.insert_or_assign(2, c.draws);
        Model().mDrawCardHeroMantisTimes.insert_or_assign(1, 1000);  // another quality's count is not read
        DrawCardDialog* dialog = OpenDraw();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(TextOf(dialog->mRemainRewardTxt), c.shown);
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
}

TEST_F(DrawCardDialogTest, OpeningFadesInAfterAWaitAndTellsTheHeroAreaToHideItsMark) {
    // Created directly and not through OpenDraw, so the test itself decides how few frames pass
    // before its first look at the fade.
    DialogManager::Instance()->CreateDialog(Constant::DrawCardDialog, std::make_shared<DialogParameters>());
    Step(2);
    DrawCardDialog* dialog = Draw();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->mCanvasGroup->alpha, 0.0f);
    // Still clear after 0.1 s, which is the wait; 0.4 s later the fade has to be complete.
    Advance(0.1f);
    EXPECT_EQ(dialog->mCanvasGroup->alpha, 0.0f);
    Advance(0.4f);
    EXPECT_EQ(dialog->mCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(Marks(), std::vector<bool>{false});
}

TEST_F(DrawCardDialogTest, PriceAndChargesTakeTheirColoursSpritesAndCountdown) {
    struct Case {
        int64_t diamonds, charges;
        bool affordable, countdown;
    };
    const int cap = StaticDataInterface::Configs.GetIntDataById("CardDrawMaxCount");
    // With a cap of 1, cap - 1 would be 0 and the last two cases would be the same.
    ASSERT_GT(cap, 1);
    // Diamonds decide the colour and the paid button, charges the ad button and its icon. The
    // countdown shows at any charge below the cap tried here, cap - 1 as well as 0, and is hidden
    // at the cap, where there is nothing to wait for.
    for (const Case& c :
         {Case{1000, cap, true, false}, Case{0, cap - 1, false, true}, Case{0, 0, false, true}}) {
        SCOPED_TRACE(c.charges);
        Model().mProps.insert_or_assign(Constant::Diamond_ID, c.diamonds);
        Model().mDrawCardHeroMantisAdsTimes = c.charges;
        // 3725 s is 1 h 2 min 5 s, so hours, minutes and seconds all have a value to show.
        Model().mDrawCardHeroMantisAdsCD = 3725;
        DrawCardDialog* dialog = OpenDraw();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->mConsumeTxt->color == ScreenLook::kEnoughColor, c.affordable);
        EXPECT_EQ(dialog->mConsumeTxt->color == ScreenLook::kShortColor, !c.affordable);
        EXPECT_TRUE(Draws(dialog->mBgBtnImg, c.affordable ? "btn_tongyong_anniu" : "btn_tongyong_anniu5"));
        EXPECT_TRUE(Draws(dialog->mAdBtnImg, c.charges > 0 ? "btn_tongyong_anniu" : "btn_tongyong_anniu5"));
        EXPECT_TRUE(
            Draws(dialog->mAdIconImg, c.charges > 0 ? "img_chouka_guanggao" : "img_chouka_guanggao2"));
        EXPECT_EQ(TextOf(dialog->mAdCountTxt), std::to_string(c.charges) + "/" + std::to_string(cap));
        EXPECT_EQ(ShownOf(dialog->mDownTimeTxt), c.countdown);
        // The text is compared in the capped case as well: the label is filled even while it is
        // hidden.
        EXPECT_EQ(TextOf(dialog->mDownTimeTxt), Utils::GetTimeHMS(3725) + " 后次数+1");
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
}

TEST_F(DrawCardDialogTest, WithoutAChargeTheAdButtonTipsAndShowsNoAd) {
    Model().mDrawCardHeroMantisAdsTimes = 0;
    DrawCardDialog* dialog = OpenDraw();
    ASSERT_TRUE(Tap(dialog, "Ad"));
    // The press ends with this tip; the ad is not reached and no draw is started.
    EXPECT_TRUE(Tipped("请等待次数恢复"));
    EXPECT_EQ(mAd->mShown, 0);
    EXPECT_FALSE(dialog->mIsOpenEgg);
}

TEST_F(DrawCardDialogTest, TheShowsQualityComesFromHeroesTheirShardsAndMantises) {
    const auto goods = [](GoodsType type, const std::string& id) {
        GoodsInfo g;
        g.type = type;
        g.ID = id;
        g.count = 1;
        return g;
    };
    const Static_MantisHero_t* hero = nullptr;
    // The last hero of quality 2 found is kept; which one it is does not matter, only its quality
    // does.
    for (const auto& [id, row] : StaticDataInterface::MantisHero.GetAllHeroMantisDatas())
        if (row.Quality == 2) hero = &row;
    ASSERT_TRUE(hero);
    const Static_MantisHero_t* first = StaticDataInterface::MantisHero.GetMantisHero("H1001");
    ASSERT_TRUE(first);
    // A hero gives its own quality plus one, so the one of quality 2 gives 3, and the Gold beside
    // it does not lower that. A shard is rated like the hero whose StarUpMaterial it is. A mantis
    // gives its quality as it stands, and plain props or an empty list give 1.
    const std::vector<std::pair<GoodsList, int>> cases = {
        {{goods(GoodsType::Props, "Gold"), goods(GoodsType::Props, "Exp")}, 1},
        {{goods(GoodsType::HeroMantis, hero->Id), goods(GoodsType::Props, "Gold")}, 3},
        {{goods(GoodsType::Props, first->StarUpMaterial)}, first->Quality + 1},
        {{goods(GoodsType::Mantis, "Mantis7")},
         StaticDataInterface::MantisType.GetMantisType("Mantis7")->Quality},
        {{}, 1}};
    for (const auto& [list, quality] : cases) EXPECT_EQ(DrawCardDialog::AnimationQuality(list), quality);
}

TEST_F(DrawCardDialogTest, APaidDrawPlaysTheChrysalisForThreeSecondsWithEveryButtonLocked) {
    const int64_t diamonds = Model().mProps[Constant::Diamond_ID];
    DrawCardDialog* dialog = StartDraw();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->mIsOpenEgg);
    // The price is already gone in the middle of the show, before a reward is seen. It is read
    // from the table, so the test follows a changed price.
    EXPECT_EQ(Model().mProps[Constant::Diamond_ID],
              diamonds - Utils::LongParseByString(StaticDataInterface::DrawCard.GetDrawCardData(1)->Price));
    EXPECT_TRUE(Opening());
    for (const char* button : {"Normal", "Ad", "MsgBtn", "CloseBtn"}) {
        SCOPED_TRACE(button);
        // Emptied for each button, so the comparison below demands exactly one tip from this
        // press.
        mTips.clear();
        ASSERT_TRUE(ui.Press(dialog->GetGameObject(), button));
        EXPECT_EQ(mTips, std::vector<std::string>{"开启神茧中"});
    }
    // The locked presses had no other effect: CloseBtn left the dialog open, Ad showed nothing,
    // and no reward came early.
    EXPECT_EQ(Draw(), dialog);
    EXPECT_EQ(mAd->mShown, 0);
    EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
    // Together with the 1.0 s in StartDraw this makes 3.1 s, just past the end of the show.
    Advance(2.1f);
    EXPECT_FALSE(dialog->mIsOpenEgg);
    // What is drawn is left to chance here, so any of the three reward windows will do.
    EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog) || IsOpen(Constant::ShowRewardMantisDialog) ||
                IsOpen(Constant::NewGetMantisDialog));
    EXPECT_FALSE(Opening());
    EXPECT_TRUE(ShownOf(mFarm->mChrysalisBaseAni));
}

TEST_F(DrawCardDialogTest, AnAdDrawUsesACharge) {
    // A single charge, so that using it must lead to 0.
    Model().mDrawCardHeroMantisAdsTimes = 1;
    DrawCardDialog* dialog = OpenDraw();
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Ad"));
    EXPECT_EQ(mAd->mShown, 1);
    // The charge is spent and the show is running right after the press, with no further time
    // stepped.
    EXPECT_EQ(Model().mDrawCardHeroMantisAdsTimes, 0);
    EXPECT_TRUE(dialog->mIsOpenEgg);
}

TEST_F(DrawCardDialogTest, CloseTakesTheCameraBackAndGivesTheMarkBack) {
    DrawCardDialog* dialog = OpenDraw();
    // The cover has to be up before the close, or finding it gone afterwards would prove nothing.
    ASSERT_TRUE(CoverShown());
    ASSERT_TRUE(Tap(dialog, "CloseBtn"));
    EXPECT_FALSE(IsOpen(Constant::DrawCardDialog));
    EXPECT_FALSE(CoverShown());
    // The target size is compared, not the current one, because the camera may still be on its way
    // back.
    EXPECT_EQ(mFarm->mTargetCameraOrthographicSize, mFarm->mDefaultCameraOrthographicSize);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));
}

// Closed by someone else (every dialog destroyed by a tip or a guide step that then moves the camera
// itself): the cover goes, the zoom returns, the caller's camera position stands.
TEST_F(DrawCardDialogTest, DestroyedDuringTheShowTheFarmIsLeftAsTheCallerSetsIt) {
    ASSERT_TRUE(StartDraw());
    ASSERT_TRUE(CoverShown());
    // Plays the caller that moves the camera itself. The position is remembered here and must be
    // unchanged after the destruction, whereas the zoom has to go back to its default.
    mFarm->ChangeCameraToTree();
    const engine::Vector3 tree = mFarm->mBattleCameraPos;
    DialogManager::Instance()->DestroyAllDialog();
    Advance(1.0f);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(mFarm->mTargetCameraOrthographicSize, mFarm->mDefaultCameraOrthographicSize);
    EXPECT_FLOAT_EQ(mFarm->mBattleCameraPos.x, tree.x);
    EXPECT_FLOAT_EQ(mFarm->mBattleCameraPos.y, tree.y);
    EXPECT_FALSE(Opening());
    EXPECT_TRUE(ShownOf(mFarm->mChrysalisBaseAni));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));
    // By now 5 s have passed since the draw began, so a reward window still waiting for the end of
    // the show would have opened.
    Advance(3.0f);
    EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));  // granted already, not shown again
}

TEST_F(DrawCardDialogTest, DestroyedWhileIdleTheChrysalisIsNotTouched) {
    ASSERT_TRUE(OpenDraw());
    mFarm->mChrysalisOpenAni->GetGameObject()->SetActive(true);  // what EndChrysalisAni would hide
    DialogManager::Instance()->DestroyAllDialog();
    Step(2);
    // Still on, so the clean-up meant for a running show was not done, while the cover and the
    // mark are restored as after any other ending.
    EXPECT_TRUE(Opening());
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));
}

TEST_F(DrawCardDialogTest, TheCurrencyRouteRefreshesAndTheGmButtonGrantsOnePriceOnlyWithGmTools) {
    // Starting from 0 makes the price show as too high, and a grant of exactly one price is then
    // just enough.
    Model().mProps.insert_or_assign(Constant::Diamond_ID, 0);
    DrawCardDialog* dialog = OpenDraw();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->mConsumeTxt->color, ScreenLook::kShortColor);
    const int64_t price = Utils::LongParseByString(StaticDataInterface::DrawCard.GetDrawCardData(1)->Price);
    // The setting lives in a shared instance that outlasts this test, so it is saved here and put
    // back on the last line. The checks in between use EXPECT, since a failed ASSERT would leave
    // before that line.
    const bool gm = GameSettings::Instance().GM_TOOL_ENBALE;
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    dialog->GMButtonClick("addDiamondGod");
    // With the tools switched off the same call must grant nothing.
    EXPECT_EQ(Model().mProps[Constant::Diamond_ID], 0);
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    dialog->GMButtonClick("addDiamondGod");
    EXPECT_EQ(Model().mProps[Constant::Diamond_ID], price);
    EXPECT_TRUE(Tipped("GM获得道具"));
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD);
    // Owning exactly the price is enough: the colour changes at equality, once the message has
    // made the dialog read the diamonds again.
    EXPECT_EQ(dialog->mConsumeTxt->color, ScreenLook::kEnoughColor);
    GameSettings::Instance().GM_TOOL_ENBALE = gm;
}

TEST_F(DrawCardDialogTest, TheHelpOpensAndCloses) {
    DrawCardDialog* dialog = OpenDraw();
    ASSERT_TRUE(Tap(dialog, "MsgBtn"));
    BaseDialog* help = DialogManager::Instance()->GetDialog(Constant::DrawCardMsgDialog);
    ASSERT_TRUE(help);
    // The help is a dialog of its own, so the close button pressed is the one inside it and not
    // that of the draw.
    ASSERT_TRUE(Tap(help, "CloseBtn"));
    EXPECT_FALSE(IsOpen(Constant::DrawCardMsgDialog));
}

}  // namespace
