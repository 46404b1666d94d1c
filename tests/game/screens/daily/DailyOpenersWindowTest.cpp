/*
 * Presses the main screen's own buttons and checks that the matching daily screen opens in the
 * expected state, both by the dialog's fields and by the colours drawn. Model values are set
 * before PressOpen, which builds the main scene, presses the button, lets a second pass and hands
 * back the dialog. Shoot then takes a picture and gives one pixel for each object passed, in the
 * same order.
 */
#include "../hud/HudScreenTest.h"
#include "DailyScreenTest.h"
#include "screens/daily/EnvironmentalUPDialog.h"
#include "screens/daily/EnvironmentalUPItem.h"
#include "screens/daily/SevenDayTaskDialog.h"
#include "screens/daily/SevenRewardItem.h"
#include "support/WindowShotTest.h"

namespace {

// The daily screens opened by the main screen's own buttons over the main scene of a mid-game save.
class DailyOpenersWindowTest : public testing_support::WindowShotTest<HudScreenTest> {
  protected:
    DailyOpenersWindowTest() : WindowShotTest("daily-shots", false) {}
    template <typename T>
    T* PressOpen(const std::string& button, const char* path) {
        BuildMain();
        EXPECT_TRUE(PressHud(button));
        Advance(1.0f);
        // Null both when no dialog is open under the path and when the open one is of another
        // type, so tests assert on the result before using it.
        return dynamic_cast<T*>(DialogManager::Instance()->GetDialog(path));
    }
    // Puts the channels that were read into the failure message, which a bare check on Near would
    // not show.
    static ::testing::AssertionResult Matches(const testing_support::ScreenPixel& p, int r, int g, int b) {
        if (Near(p, r, g, b)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << p.r << "," << p.g << "," << p.b;
    }
};

TEST_F(DailyOpenersWindowTest, TheSignInButtonOpensTheSecondWeekOnDayNine) {
    // The second week starts at day 8, so item 0 is day 8, already claimed, and item 1 is day 9,
    // framed because today is not signed yet.
    Model().mSignInDayIndex = 9;
    Model().mIsSignIn = false;
    SignInDialog* dialog = PressOpen<SignInDialog>("Normal/SignIn", Constant::SignInDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->_SignInItems[0]->_ItemIndex, 8);
    const auto pixels = Shoot("daily_open_signin.png", {dialog->_SignInItems[0]->_ItemChoose.Get()});
    EXPECT_TRUE(Matches(pixels[0], 0x3A, 0x9A, 0x4A));  // day 8 claimed
    EXPECT_TRUE(Shown(dialog->_SignInItems[1]->_LightFrame.Get()));
}

TEST_F(DailyOpenersWindowTest, TheChallengeButtonOpensDayThreeWithItsClaimableMilestone) {
    // Both maps are emptied before the init fills them, so nothing of the save's own challenge
    // round is left in the picture.
    Model().mAllChallengeTaskInfos.clear();
    Model().mChallengeTaskRoundRewards.clear();
    Model().InitChallengeTaskData();
    Model().mChallengeTaskDayIndex = 3;
    // Sets the points whether or not the save already has an entry; 40 are enough to make the
    // first milestone claimable.
    Model().mProps.insert_or_assign(Constant::ChallengeTaskRewardPoint, 40);
    SevenDayTaskDialog* dialog =
        PressOpen<SevenDayTaskDialog>("Normal/SevenChallenge", Constant::SevenDayTaskDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->mCurChooseDay, 3);
    const auto pixels = Shoot("daily_open_challenge.png", {dialog->mSevenRewardItems[0]->mRedObj.Get()});
    EXPECT_TRUE(Matches(pixels[0], 0xF0, 0x4A, 0x3A));
}

TEST_F(DailyOpenersWindowTest, TheAchievementButtonOpensRowsInAllThreeStates) {
    Model().mAchievementInfos.clear();
    Model().InitAchievementInfo();
    // The fields are id, count and state. With 10 of 10 the bar is full, so the probe on its fill
    // meets the fill's colour.
    Model().mAchievementInfos.at("Achieve_1_1") = TaskInfo{"Achieve_1_1", 10, TaskStatus::Completed};
    // The whole group has to be claimed: with one task left open, its row would show that task and
    // not the claimed state.
    for (const char* id : {"Achieve_3_1", "Achieve_3_2", "Achieve_3_3", "Achieve_3_4"})
        Model().mAchievementInfos.at(id).taskStatus = TaskStatus::Received;
    AchievementDialog* dialog =
        PressOpen<AchievementDialog>("Normal/Achievement", Constant::AchievementDialog);
    ASSERT_TRUE(dialog);
    const std::vector<engine::GameObject*> rows = dialog->mConteneTransform->GetChildren();
    ASSERT_GE(rows.size(), 3u);
    const auto* first = rows.front()->GetComponent<AchievementItem>();
    const auto* last = rows.back()->GetComponent<AchievementItem>();
    EXPECT_TRUE(Shown(first->mGetRewardButton.Get()));
    EXPECT_TRUE(Shown(last->mFinishObject.Get()));
    const auto pixels = Shoot("daily_open_achievements.png", {first->mFillAmountRT.Get()});
    EXPECT_TRUE(Matches(pixels[0], 0x8F, 0xD4, 0x5A));
}

TEST_F(DailyOpenersWindowTest, TheUpgradeButtonOfTheBottomBarOpensTheUpgradesAndItsBattleTab) {
    Model().mProps.insert_or_assign(Constant::Gold_ID, 1000000);
    EnvironmentalUPDialog* dialog =
        PressOpen<EnvironmentalUPDialog>("Down/UpLv", Constant::EnvironmentalUPDialog);
    ASSERT_TRUE(dialog);
    // The battle page is reached by its tab; the wait comes before the probe, so the first item is
    // looked at after the page has changed.
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Tab2"));
    Advance(1.0f);
    EXPECT_EQ(dialog->mChoosePage, 2);
    const auto pixels = Shoot("daily_open_upgrades_battle.png",
                              {dialog->mEnvironmentalUpItems[0]->_UPAttributeImage->GetGameObject()});
    EXPECT_TRUE(Matches(pixels[0], 0xE0, 0x5A, 0x5A));  // the life upgrade's icon
}

}  // namespace
