#include "DailyScreenTest.h"
#include "farm/BreedManager.h"
#include "screens/daily/DayTabItem.h"
#include "screens/daily/DrawCardDialog.h"
#include "screens/daily/SevenDayTaskDialog.h"
#include "screens/daily/SevenRewardItem.h"
#include "support/WindowShotTest.h"

namespace {

using DailyPixel = testing_support::ScreenPixel;

// The daily screens in a real window over the shipped farm, probed where the key pictures are drawn.
class DailyWindowTest : public testing_support::WindowShotTest<DailyScreenTest> {
  protected:
    DailyWindowTest() : WindowShotTest("daily-shots") {}
    static ::testing::AssertionResult Matches(const DailyPixel& p, int r, int g, int b) {
        if (Near(p, r, g, b)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << p.r << "," << p.g << "," << p.b;
    }
};

TEST_F(DailyWindowTest, TheSignInPageOnDayNineShowsTheSecondWeekAndItsMantis) {
    Model().mSignInDayIndex = 9;
    SignInDialog* dialog = Open<SignInDialog>(Constant::SignInDialog);
    ASSERT_TRUE(dialog);
    Step(30);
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
    EXPECT_FALSE(Matches(pixels[0], 0xF7, 0xE6, 0xC0));  // the button, not the row's back
    EXPECT_TRUE(Matches(pixels[1], 0x8F, 0xD4, 0x5A));   // the bar's fill
}

TEST_F(DailyWindowTest, TheChallengeOnDayThreeWithAClaimableMilestone) {
    Model().mAllChallengeTaskInfos.clear();
    Model().mChallengeTaskRoundRewards.clear();
    Model().InitChallengeTaskData();
    Model().mChallengeTaskDayIndex = 3;
    Model().mAllChallengeTaskInfos.at("C_1_302") = TaskInfo{"C_1_302", 3, TaskStatus::Completed};
    Model().mProps.insert_or_assign(Constant::ChallengeTaskRewardPoint, 40);
    SevenDayTaskDialog* dialog = Open<SevenDayTaskDialog>(Constant::SevenDayTaskDialog);
    ASSERT_TRUE(dialog);
    Step(30);
    const auto pixels = Shoot("daily_challenge_day3.png",
                              {dialog->mFillRectTran.Get(), dialog->mDayTabItems[5]->mLockObj.Get(),
                               dialog->mSevenRewardItems[0]->mRedObj.Get()});
    EXPECT_TRUE(Matches(pixels[0], 0xF2, 0xC1, 0x4E));  // the point bar's fill
    EXPECT_TRUE(Matches(pixels[1], 0x6A, 0x5A, 0x40));  // a locked day's lock
    EXPECT_TRUE(Matches(pixels[2], 0xF0, 0x4A, 0x3A));  // the claimable milestone's dot
}

TEST_F(DailyWindowTest, TheDrawDuringItsChrysalisShowOverTheHole) {
    Model().mProps.insert_or_assign(Constant::Diamond_ID, 1000);
    Model().mDrawCardHeroMantisAdsTimes = 1;
    // A draw of props only: the scripted first draws are past and no hero comes by chance.
    Model().mDrawCardListHeroMantisIndex = 1000;
    StaticDataInterface::DrawCard.mDatas.at(1).HeroProbability = 0;
    BreedScene* farm = BreedManager::Instance().mScene.Get();
    ASSERT_TRUE(farm);
    farm->ChangeCameraToChrysalisAni();
    DrawCardDialog* dialog = Open<DrawCardDialog>(Constant::DrawCardDialog);
    ASSERT_TRUE(dialog);
    Advance(3.0f);
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Normal"));
    Advance(1.0f);
    ASSERT_TRUE(dialog->mIsOpenEgg);
    ASSERT_TRUE(ShownOf(farm->mChrysalisOpenAni));
    const auto pixels = Shoot("daily_draw_show.png", {ui.Find(dialog->GetGameObject(), "Cocoon"),
                                                      ui.Find(dialog->GetGameObject(), "Panel")});
    EXPECT_TRUE(Matches(pixels[0], 0xE8, 0xC0, 0x60));  // the cocoon mark
    EXPECT_TRUE(Matches(pixels[1], 0x2A, 0x1E, 0x12));  // the dark panel
}

}  // namespace
