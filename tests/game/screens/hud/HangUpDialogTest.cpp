/*
 * Checks the idle-reward panel by writing an idle time into the shared user model, opening the
 * panel and pressing its claim buttons. Results are read back from the same model: the saved idle
 * seconds, the gold held, and beside them the recorded tips and the number of ads shown. A claim
 * that goes through sets the idle time to 0, while a refused or unfinished one leaves it as it
 * was. The idle time has to be written before the panel opens.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "../collection/CollectionTest.h"
#include "framework/Utils.h"
#include "screens/hud/HangUpDialog.h"
#include "screens/main/GoodsItem.h"

namespace {

// The idle-reward panel over the interface root on the shipped tables (a claim needs at least
// 10 minutes), with an occupied land that pays.
class HangUpDialogTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        ASSERT_EQ(StaticDataInterface::Configs.GetIntDataById("MinTimeReceiveOnhookReward"), 10);
        Model().mUnlcokLandID = 10004;  // the first three lands occupied
    }
    HangUpDialog* OpenPanel(int64_t idleSeconds) {
        Model().mOnHookCumulativeTime = idleSeconds;
        return Open<HangUpDialog>(Constant::HangUpDialog);
    }
    // Gold that was never earned has no entry in the map, so a missing key counts as 0 instead of
    // making at() throw.
    static int64_t Gold() {
        return Model().mProps.contains(Constant::Gold_ID) ? Model().mProps.at(Constant::Gold_ID) : 0;
    }
    static int ShownCells(const HangUpDialog& panel) {
        int n = 0;
        // An empty handle or an inactive cell adds 0, so spare cells kept beyond the reward list
        // are not counted.
        for (const auto& cell : panel.mGoodItemObjs) n += cell && cell->GetGameObject()->IsActiveSelf();
        return n;
    }
    ::testing::AssertionResult PressPop(const std::string& button) {
        ::testing::AssertionResult pressed =
            ui.Press(engine::World::Instance().Find("UIRoot"), "Pop/Root/Panel/" + button);
        Step(30);
        return pressed;
    }
};

TEST_F(HangUpDialogTest, ThePanelShowsTheCapTheTimeAndOneCellPerReward) {
    HangUpDialog* panel = OpenPanel(3725);
    ASSERT_TRUE(panel);
    std::ostringstream hours;
    hours << GameFunction::GetOnHookMaxOffLineTime() / 3600;
    EXPECT_EQ(TextOf(panel->mRemainTxt), "*最多累计离线" + hours.str() + "小时奖励*");
    EXPECT_EQ(TextOf(panel->mDownTimeTxt), Utils::GetTimeHMS(3725));
    ASSERT_FALSE(panel->mGoodInfos.empty());
    EXPECT_GE(panel->mGoodItemObjs.size(), 3u);
    EXPECT_EQ(ShownCells(*panel), static_cast<int>(panel->mGoodInfos.size()));
    EXPECT_FLOAT_EQ(panel->mGoodItemObjs[0]->GetGameObject()->GetTransform().localScale.x, 0.85f);
    Model().mOnHookCumulativeTime = 3726;
    Advance(1.05f);
    EXPECT_EQ(TextOf(panel->mDownTimeTxt), Utils::GetTimeHMS(3726));
}

TEST_F(HangUpDialogTest, BelowTheLeastTimeBothClaimsTipTheMinutes) {
    // The least time is 10 minutes, or 600 seconds, so 599 is the last value that is refused.
    ASSERT_TRUE(OpenPanel(599));
    for (const char* button : {"Panel/OneGet", "Panel/MultGet"})
        ASSERT_TRUE(Press(Constant::HangUpDialog, button));
    EXPECT_EQ(mTips, (std::vector<std::string>{"最少10分钟才可以领取", "最少10分钟才可以领取"}));
    EXPECT_EQ(Model().mOnHookCumulativeTime, 599);
    EXPECT_EQ(mAd->mShown, 0);
}

TEST_F(HangUpDialogTest, JustBelowAnHourTheSingleClaimPaysAtOnce) {
    const int64_t before = Gold();
    ASSERT_TRUE(OpenPanel(3599));
    ASSERT_TRUE(Press(Constant::HangUpDialog, "Panel/OneGet"));
    EXPECT_EQ(Model().mOnHookCumulativeTime, 0);
    EXPECT_GT(Gold(), before);
    EXPECT_EQ(mAd->mShown, 0);
}

TEST_F(HangUpDialogTest, FromAnHourTheSingleClaimAsksAboutTheDoubleAndCancelPaysOnce) {
    // The reward for 3600 seconds at multiple 1 is the unit for both answers: Cancel must add
    // exactly this count and Ok twice as much.
    const int64_t single = GameFunction::GetOnHookGoldReward(3600, 1, PropType::Gold).at(0).count;
    for (const auto& [answer, multiple] :
         std::vector<std::pair<const char*, int>>{{"Cancel", 1}, {"Ok", 2}}) {
        SCOPED_TRACE(answer);
        const int64_t before = Gold();
        ASSERT_TRUE(OpenPanel(3600));
        ASSERT_TRUE(Press(Constant::HangUpDialog, "Panel/OneGet"));
        EXPECT_EQ(Model().mOnHookCumulativeTime, 3600) << "nothing before the answer";
        ASSERT_TRUE(PressPop(answer));
        EXPECT_EQ(Model().mOnHookCumulativeTime, 0);
        EXPECT_EQ(Gold() - before, single * multiple);
        // The model and the dialogs outlive one pass of the loop, so the panel is removed before
        // the second answer opens it again.
        DialogManager::Instance()->DestroyAllDialog();
        Step(5);
    }
}

TEST_F(HangUpDialogTest, AnUnwatchedAdLeavesTheTimeAndRewards) {
    // The ad is set to end as closed early, so it is shown once but must pay nothing.
    mAd->mClose = AdCloseType::CLOSE;
    const int64_t before = Gold();
    HangUpDialog* panel = OpenPanel(4000);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Press(Constant::HangUpDialog, "Panel/MultGet"));
    EXPECT_EQ(mAd->mShown, 1);
    EXPECT_EQ(Model().mOnHookCumulativeTime, 4000);
    EXPECT_EQ(Gold(), before);
    ASSERT_TRUE(Press(Constant::HangUpDialog, "Panel/Close"));
    EXPECT_FALSE(IsOpen(Constant::HangUpDialog));
}

}  // namespace
