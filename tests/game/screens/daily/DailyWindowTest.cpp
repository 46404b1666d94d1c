/*
 * Draws the daily screens in a window and probes pixels where the important pictures should be,
 * next to checks on the dialogs' fields. Each test puts the model into a chosen state, opens the
 * dialog, lets it run and passes Shoot the objects to probe; the pixels come back in the order of
 * that list. The shell game and the draw are moving shows, so their tests first bring them to a
 * certain phase and assert that it is reached.
 */
#include "DailyScreenTest.h"
#include "farm/BreedManager.h"
#include "screens/daily/DayTabItem.h"
#include "screens/daily/DrawCardDialog.h"
#include "screens/daily/SanYuanGuiDongDialog.h"
#include "screens/daily/SevenDayTaskDialog.h"
#include "screens/daily/SevenRewardItem.h"
#include "screens/daily/WanItem.h"
#include "support/WindowShotTest.h"

namespace {

using DailyPixel = testing_support::ScreenPixel;

// The daily screens in a real window over the shipped farm, probed where the key pictures are drawn.
class DailyWindowTest : public testing_support::WindowShotTest<DailyScreenTest> {
  protected:
    DailyWindowTest() : WindowShotTest("daily-shots") {}
    // Carries the measured channels into the message, so a failed probe tells which colour was
    // there instead.
    static ::testing::AssertionResult Matches(const DailyPixel& p, int r, int g, int b) {
        if (Near(p, r, g, b)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << p.r << "," << p.g << "," << p.b;
    }
};

TEST_F(DailyWindowTest, TheSignInPageOnDayNineShowsTheSecondWeekAndItsMantis) {
    // Only the day is set here; the base set-up has left today unsigned, which is why day 9 gets
    // the light frame.
    Model().mSignInDayIndex = 9;
    SignInDialog* dialog = Open<SignInDialog>(Constant::SignInDialog);
    ASSERT_TRUE(dialog);
    Step(30);
    // Seven days fill the first week, so on this page item 0 is day 8 and item 1 is day 9.
    SignInItem& eight = *dialog->_SignInItems[0];
    SignInItem& nine = *dialog->_SignInItems[1];
    const auto pixels = Shoot("daily_signin_day9.png", {eight._ItemChoose.Get(), nine._LightFrame.Get(),
                                                        nine._ItemBG->GetGameObject()});
    EXPECT_TRUE(Matches(pixels[0], 0x3A, 0x9A, 0x4A));  // day 8's claimed mark
    EXPECT_TRUE(Shown(nine._LightFrame.Get()));
    EXPECT_TRUE(ShownOf(dialog->_RewardSpineRoot));
    EXPECT_EQ(TextOf(dialog->_SignInMantiName), "幽灵螳螂");
}

TEST_F(DailyWindowTest, TheAchievementsShowClaimablePendingAndClaimedRows) {
    Model().InitAchievementInfo();
    // One group for each state: group 1 claimable, group 2 pending with a part of its bar filled,
    // group 3 claimed to its last task. Claimable rows come first and pending ones follow by
    // group, so rows[0] is group 1 and rows[1] is group 2.
    Model().mAchievementInfos.at("Achieve_1_1") = TaskInfo{"Achieve_1_1", 10, TaskStatus::Completed};
    Model().mAchievementInfos.at("Achieve_2_1") = TaskInfo{"Achieve_2_1", 3, TaskStatus::Pending};
    for (const char* id : {"Achieve_3_1", "Achieve_3_2", "Achieve_3_3", "Achieve_3_4"})
        Model().mAchievementInfos.at(id).taskStatus = TaskStatus::Received;
    AchievementDialog* dialog = Open<AchievementDialog>(Constant::AchievementDialog);
    ASSERT_TRUE(dialog);
    Step(30);
    std::vector<AchievementItem*> rows;
    for (engine::GameObject* child : dialog->mConteneTransform->GetChildren())
        rows.push_back(child->GetComponent<AchievementItem>());
    ASSERT_GE(rows.size(), 3u);
    const auto pixels =
        Shoot("daily_achievements.png", {rows[0]->mGetRewardButton.Get(), rows[1]->mFillAmountRT.Get()});
    // A negative check: it shows that something is drawn over the row's back at this point, not
    // which colour the button has.
    EXPECT_FALSE(Matches(pixels[0], 0xF7, 0xE6, 0xC0));  // the button, not the row's back
    EXPECT_TRUE(Matches(pixels[1], 0x8F, 0xD4, 0x5A));   // the bar's fill
}

TEST_F(DailyWindowTest, TheChallengeOnDayThreeWithAClaimableMilestone) {
    // Emptied first so that the init builds the round alone; the at() below relies on the entry it
    // creates.
    Model().mAllChallengeTaskInfos.clear();
    Model().mChallengeTaskRoundRewards.clear();
    Model().InitChallengeTaskData();
    Model().mChallengeTaskDayIndex = 3;
    Model().mAllChallengeTaskInfos.at("C_1_302") = TaskInfo{"C_1_302", 3, TaskStatus::Completed};
    Model().mProps.insert_or_assign(Constant::ChallengeTaskRewardPoint, 40);
    SevenDayTaskDialog* dialog = Open<SevenDayTaskDialog>(Constant::SevenDayTaskDialog);
    ASSERT_TRUE(dialog);
    Step(30);
    // Day 3 is the current day, so tab 5 belongs to a later one and must still show its lock. The
    // 40 points fill part of the bar and reach the first milestone, which gives the other two
    // probes something to meet.
    const auto pixels = Shoot("daily_challenge_day3.png",
                              {dialog->mFillRectTran.Get(), dialog->mDayTabItems[5]->mLockObj.Get(),
                               dialog->mSevenRewardItems[0]->mRedObj.Get()});
    EXPECT_TRUE(Matches(pixels[0], 0xF2, 0xC1, 0x4E));  // the point bar's fill
    EXPECT_TRUE(Matches(pixels[1], 0x6A, 0x5A, 0x40));  // a locked day's lock
    EXPECT_TRUE(Matches(pixels[2], 0xF0, 0x4A, 0x3A));  // the claimable milestone's dot
}

TEST_F(DailyWindowTest, TheShellGameDuringItsShuffleAndAfterTheFirstOpening) {
    Model().mSanXianGuiDongTimes = 0;
    SanYuanGuiDongDialog* dialog = Open<SanYuanGuiDongDialog>(Constant::SanYuanGuiDongDialog);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Start"));
    Step(30);
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Go"));
    Advance(0.3f);
    // Waits in steps of 0.01 s for a swap to begin, since coarse steps could pass over it. After
    // 100 steps, one second, the loop gives up, so the flag is asserted again before the picture
    // is taken.
    for (int i = 0; i < 100 && !dialog->mIsPlayChange; ++i) Advance(0.01f, 0.01f);
    ASSERT_TRUE(dialog->mIsPlayChange);
    const auto shuffle = Shoot("daily_shell_shuffle.png", {ui.Find(dialog->GetGameObject(), "Table")});
    // The bowls move while the picture is taken, so the probed point of the table may be covered
    // by one.
    EXPECT_TRUE(Matches(shuffle[0], 0x2E, 0x7A, 0x4A) ||
                Matches(shuffle[0], 0xC8, 0x76, 0x3A));  // cloth or bowl
    // Both conditions are needed: between two swaps none is playing although some are still to
    // come, and during the last one the count may already be 0. The limit is 400 steps of 0.05 s,
    // or 20 s.
    for (int i = 0; i < 400 && (dialog->mChangeCount > 0 || dialog->mIsPlayChange); ++i) Advance(0.05f);
    // Looks for a bowl with a prize in it. Bowls 0 and 1 are tested; if both are empty the index
    // stops at 2, which keeps it in range.
    int full = 0;
    while (full < 2 && !dialog->mWanItems[full]->mGoodInfo) ++full;
    // The position is read after the shuffle, so the tap goes to where the bowl stands now.
    ui.Tap(engine::RectTransform::Of(dialog->mWanTrans[full].Get())->GetCanvasCenter());
    Advance(1.5f);
    // A reward window that came up has to be confirmed first, or it would lie over the pass button
    // in the picture.
    if (BaseDialog* reward = DialogManager::Instance()->GetDialog(Constant::ShowRewardPropsDialog)) {
        ASSERT_TRUE(ui.Press(reward->GetGameObject(), "Panel/OK"));
    }
    Step(30);
    ASSERT_TRUE(Shown(dialog->mPassObj.Get()));
    const auto opened = Shoot("daily_shell_first_opening.png", {dialog->mPassObj.Get()});
    EXPECT_TRUE(Matches(opened[0], 0xA8, 0xA8, 0xA8) ||
                Matches(opened[0], 0xFF, 0xFF, 0xFF));  // the grey pass button
}

TEST_F(DailyWindowTest, TheDrawDuringItsChrysalisShowOverTheHole) {
    Model().mProps.insert_or_assign(Constant::Diamond_ID, 1000);
    Model().mDrawCardHeroMantisAdsTimes = 1;
    // A draw of props only: the scripted first draws are past and no hero comes by chance.
    Model().mDrawCardListHeroMantisIndex = 1000;
    StaticDataInterface::DrawCard.mDatas.at(1).HeroProbability = 0;
    BreedScene* farm = BreedManager::Instance().mScene.Get();
    ASSERT_TRUE(farm);
    // The camera is sent to the close-up before the dialog opens, and the 3 s below give it time
    // to arrive before the draw is pressed.
    farm->ChangeCameraToChrysalisAni();
    DrawCardDialog* dialog = Open<DrawCardDialog>(Constant::DrawCardDialog);
    ASSERT_TRUE(dialog);
    Advance(3.0f);
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Normal"));
    Advance(1.0f);
    // One second into a show of about three, so the picture falls in its middle; both the dialog's
    // flag and the farm's animation must agree on that.
    ASSERT_TRUE(dialog->mIsOpenEgg);
    ASSERT_TRUE(ShownOf(farm->mChrysalisOpenAni));
    const auto pixels = Shoot("daily_draw_show.png", {ui.Find(dialog->GetGameObject(), "Cocoon"),
                                                      ui.Find(dialog->GetGameObject(), "Panel")});
    EXPECT_TRUE(Matches(pixels[0], 0xE8, 0xC0, 0x60));  // the cocoon mark
    EXPECT_TRUE(Matches(pixels[1], 0x2A, 0x1E, 0x12));  // the dark panel
}

}  // namespace
