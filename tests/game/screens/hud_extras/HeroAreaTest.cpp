/*
 * Enters the hero area from the bottom bar and checks its buttons while the draw dialog is open,
 * on leaving and on opening the list. Visibility is read from the live scene objects, while
 * messages and dialog requests are recorded through the base fixtures. Recording starts after the
 * entry, so that what the entry itself causes is not counted.
 */
#include "HudExtrasTest.h"
#include "screens/daily/DrawCardDialog.h"

namespace {

// The hero area entered from the bottom bar, as a player does.
class HeroAreaTest : public HudExtrasTest {
  protected:
    void EnterHeroArea() {
        BuildMain();
        ASSERT_TRUE(PressHud("Down/MantisHero"));
        ASSERT_TRUE(HudShown("Hero"));
        ASSERT_TRUE(HeroControls());
    }
    // Not the opposite of ButtonsHidden: with one button shown and the other hidden both return
    // false, so either check demands that the two agree.
    static bool ButtonsShown() {
        HeroMantisSceneUICtr* controls = HeroControls();
        return Shown(controls->mCloseHideObj.Get()) && Shown(controls->mLieBiaoHideObj.Get());
    }
    static bool ButtonsHidden() {
        HeroMantisSceneUICtr* controls = HeroControls();
        return !Shown(controls->mCloseHideObj.Get()) && !Shown(controls->mLieBiaoHideObj.Get());
    }
    static BreedScene* Farm() { return BreedManager::Instance().mScene.Get(); }
};

TEST_F(HeroAreaTest, BothButtonsStepAsideWhileTheDrawIsOpenAndComeBackAfterItsClose) {
    EnterHeroArea();
    EXPECT_TRUE(ButtonsShown());
    DialogManager::Instance()->CreateDialog(Constant::DrawCardDialog, nullptr);
    Step(30);
    BaseDialog* draw = DialogManager::Instance()->GetDialog(Constant::DrawCardDialog);
    ASSERT_TRUE(draw);
    EXPECT_TRUE(ButtonsHidden());
    ASSERT_TRUE(Tap(draw, "CloseBtn"));
    Step(30);
    EXPECT_FALSE(DialogManager::Instance()->GetDialog(Constant::DrawCardDialog));
    EXPECT_TRUE(ButtonsShown());
    // The way out works again.
    EXPECT_TRUE(PressHud("Hero/Controls/Close"));
    EXPECT_FALSE(HudShown("Hero"));
}

TEST_F(HeroAreaTest, CloseLeavesForTheFarmAnnouncingItAndMovesTheCameraToTheTree) {
    EnterHeroArea();
    ASSERT_TRUE(Farm()->mIsInShenPin);
    EXPECT_FALSE(Shown(Statue()->mStatueClickObj.Get()));
    for (const char* route : {Constant::MSG_REFRESH_SCENE_UI, Constant::MSG_NOTIGY_IN_BREEDHOLE,
                              Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD})
        Listen(route);
    ASSERT_TRUE(PressHud("Hero/Controls/Close"));
    // The whole list is compared, so the order of the messages counts as well as their number.
    const std::vector<std::string> expected{Constant::MSG_REFRESH_SCENE_UI, Constant::MSG_NOTIGY_IN_BREEDHOLE,
                                            Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD};
    EXPECT_EQ(Routes(), expected);
    // The first message carries a bool that is false on leaving. The list must not be empty before
    // front() is used, and any_cast on a pointer gives null for another type instead of throwing.
    ASSERT_FALSE(mRoutes.empty());
    const bool* isHero = std::any_cast<bool>(&mRoutes.front().second);
    ASSERT_TRUE(isHero);
    EXPECT_FALSE(*isHero);
    EXPECT_FALSE(Farm()->mIsInShenPin);
    EXPECT_FALSE(HudShown("Hero"));
    EXPECT_TRUE(HudShown("Normal"));
    EXPECT_TRUE(Shown(Statue()->mStatueClickObj.Get()));
}

TEST_F(HeroAreaTest, TheListOpensTheHeroScreenAndTheCocoonLabelOpensNothing) {
    EnterHeroArea();
    RecordDialogs();
    ASSERT_TRUE(PressHud("Hero/Controls/GetMantis"));
    // Checked before the list button is pressed, so that a request made by the label cannot pass
    // for the one expected below.
    EXPECT_TRUE(mRequests.empty());
    ASSERT_TRUE(PressHud("Hero/Controls/LieBiao"));
    EXPECT_EQ(Requested(Constant::MantisHeroDialog), 1);
    EXPECT_EQ(mRequests.size(), 1u);
}

}  // namespace
