/*
 * Drives the three-bowl shell game dialog by taps, button presses and simulated time, then checks
 * its state, the host's lines and the play counters in the shared model. A play runs from Start,
 * which shows the rewards, through Go, which begins the shuffle, to the choice, where the first
 * opening is free and the second shows an ad. A reset then returns the dialog to its opening
 * state. The fixture zeroes both play counters before each test, so a test about used-up plays
 * writes them itself and must refresh a dialog that is already open.
 */
#include "DailyScreenTest.h"
#include "framework/GameSettings.h"
#include "model/SanXianGuiDongInfo.h"
#include "screens/daily/SanYuanGuiDongDialog.h"
#include "screens/daily/WanItem.h"

namespace {

// The shell game of a day with every play left, played by presses on the shipped template.
class ShellGameTest : public DailyScreenTest {
  protected:
    void SetUp() override {
        DailyScreenTest::SetUp();
        Model().mSanXianGuiDongTimes = 0;
        Model().mSanXianGuiDongAdsTimes = 0;
    }
    SanYuanGuiDongDialog* OpenGame() { return Open<SanYuanGuiDongDialog>(Constant::SanYuanGuiDongDialog); }
    static std::string Line(const SanYuanGuiDongDialog& dialog) {
        return dialog.mRemainTxt ? dialog.mRemainTxt->text : "";
    }
    // The index is the bowl's own number, not its place on the table. mTempIndexList maps a slot
    // to the bowl standing there, and a shuffle changes that list without renumbering the bowls.
    static engine::GameObject* BowlAt(const SanYuanGuiDongDialog& dialog, int index) {
        return dialog.mWanTrans[index].Get();
    }
    // Taps the bowl where it is drawn, as a finger would.
    void TapBowl(const SanYuanGuiDongDialog& dialog, int index) {
        // The centre is read at the moment of the tap, so the tap follows a bowl that the shuffle
        // has moved.
        ui.Tap(engine::RectTransform::Of(BowlAt(dialog, index))->GetCanvasCenter());
        Step();
    }
    // Starts a free play and lets it reach the choice.
    SanYuanGuiDongDialog* PlayUntilChoice() {
        SanYuanGuiDongDialog* dialog = OpenGame();
        if (!dialog || !Tap(dialog, "Start") || !Tap(dialog, "Go")) return nullptr;
        // Both conditions are needed: moves can still be due while none is running, and a move can
        // still be running when none is due. The limit of 400 steps of 0.05 s, 20 s in total,
        // keeps an endless shuffle from hanging the test.
        for (int i = 0; i < 400 && (dialog->mChangeCount > 0 || dialog->mIsPlayChange); ++i) Advance(0.05f);
        Step(2);
        return dialog;
    }
    // Returns the lowest bowl number whose reward is present or absent as asked, or -1 if no bowl
    // fits, so callers check the result before using it as an index.
    static int Rewarded(const SanYuanGuiDongDialog& dialog, bool withReward) {
        for (int i = 0; i < 3; ++i)
            if (dialog.mWanItems[i]->mGoodInfo.has_value() == withReward) return i;
        return -1;
    }
};

TEST_F(ShellGameTest, TheCurveHasTwentyPointsEndingExactlyAtTheEnd) {
    SanYuanGuiDongDialog* dialog = OpenGame();
    ASSERT_TRUE(dialog);
    const engine::Vector3 start{-300, 0, 0}, control{-150, 110, 0}, end{0, 0, 0};
    const std::vector<engine::Vector3> path = dialog->Bezier2Path(start, control, end);
    ASSERT_EQ(path.size(), 20u);
    EXPECT_EQ(path.back(), end);
    // The path leaves out the start point: its first entry is the curve at 1/20 and its twentieth
    // is the end itself.
    const engine::Vector3 first = SanYuanGuiDongDialog::Bezier2(start, control, end, 1.0f / 20);
    EXPECT_FLOAT_EQ(path.front().x, first.x);
    // At one half the weights are 1/4, 1/2 and 1/4, so x is -75 - 75 + 0 = -150 and y is half of
    // the control point's 110, which is 55.
    const engine::Vector3 half = SanYuanGuiDongDialog::Bezier2(start, control, end, 0.5f);
    EXPECT_FLOAT_EQ(half.x, -150);
    EXPECT_FLOAT_EQ(half.y, 55);
    EXPECT_EQ(SanYuanGuiDongDialog::Bezier2(start, control, end, 0), start);
}

// Replaces the drawn script with a fixed one, where 1 is a swap and 2 a feint, and times each move
// by watching mIsPlayChange rise and fall.
TEST_F(ShellGameTest, AFiveMoveScriptAtSpeedTwoPlaysSwapsAndFeintsAndOnlySwapsMoveTheSlots) {
    SanYuanGuiDongDialog* dialog = OpenGame();
    ASSERT_TRUE(dialog);
    dialog->mActionTypes = {1, 2, 1, 2, 2};
    dialog->mChangeCount = 5;
    dialog->mTimer = dialog->mDefaultSpeed * 2;
    dialog->mIsStart = true;
    std::vector<float> lengths;
    // The list before the first move is stored too, so five moves give six entries and move k is
    // judged by entries k and k + 1.
    std::vector<std::vector<int>> maps{dialog->mTempIndexList};
    float started = -1, now = 0;
    const float dt = 0.005f;
    for (int i = 0; i < 1000 && maps.size() < 6; ++i) {
        const bool moving = dialog->mIsPlayChange;
        Advance(dt, dt);
        now += dt;
        if (!moving && dialog->mIsPlayChange) started = now;
        // The falling edge marks the end of a move. The slot list is copied here, before the next
        // move can change it again.
        if (moving && !dialog->mIsPlayChange) {
            lengths.push_back(now - started);
            maps.push_back(dialog->mTempIndexList);
        }
    }
    ASSERT_EQ(lengths.size(), 5u);
    // At this speed a swap takes 0.2 s and a feint 0.4 s. The tolerance of 0.02 s covers four
    // steps of the 0.005 s clock, since both edges are seen just at step ends.
    const std::vector<float> expected = {0.2f, 0.4f, 0.2f, 0.4f, 0.4f};
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(lengths[k], expected[k], 0.02f);
        int changed = 0;
        // A swap changes exactly two of the three slots, and a feint leaves the list as it was.
        for (int s = 0; s < 3; ++s) changed += maps[k][s] != maps[k + 1][s];
        EXPECT_EQ(changed, dialog->mActionTypes[k] == 1 ? 2 : 0);
    }
    EXPECT_EQ(dialog->mChangeCount, 0);
    Advance(0.1f);
    EXPECT_EQ(Line(*dialog), "要开哪一个？");
}

// Calls the move directly, without a shuffle, to see which parent each bowl has while it moves and
// after it has landed.
TEST_F(ShellGameTest, MovingBowlsChangeLayersAndComeBackToTheDefaultParent) {
    SanYuanGuiDongDialog* dialog = OpenGame();
    ASSERT_TRUE(dialog);
    dialog->mChangeCount = 2;
    dialog->TwoMove(0, 2, nullptr);
    EXPECT_EQ(BowlAt(*dialog, 0)->GetParent(), dialog->mOtherTrans[0].Get());
    EXPECT_EQ(BowlAt(*dialog, 1)->GetParent(), dialog->mOtherTrans[1].Get());
    EXPECT_EQ(BowlAt(*dialog, 2)->GetParent(), dialog->mOtherTrans[2].Get());
    Advance(0.5f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BowlAt(*dialog, i)->GetParent(), dialog->mDefaultTran.Get());
    // Slots 0 and 2 have traded their bowls, so the list read by slot is 2, 1, 0.
    EXPECT_EQ(dialog->mTempIndexList, (std::vector<int>{2, 1, 0}));
    // Adjacent slots: the bowls at slots 1 and 2 (bowls 1 and 0) on the last two layers.
    dialog->TwoMove(1, 2, nullptr);
    EXPECT_EQ(BowlAt(*dialog, 1)->GetParent(), dialog->mOtherTrans[1].Get());
    EXPECT_EQ(BowlAt(*dialog, 0)->GetParent(), dialog->mOtherTrans[2].Get());
    Advance(0.5f);
    // Slots 1 and 2 held bowls 1 and 0, and trading them turns 2, 1, 0 into 2, 0, 1. The arguments
    // of TwoMove are therefore slots, not bowl numbers.
    EXPECT_EQ(dialog->mTempIndexList, (std::vector<int>{2, 0, 1}));
}

TEST_F(ShellGameTest, AWholePlayByPressesFirstOpeningFreeSecondByAdThenReset) {
    SanYuanGuiDongDialog* dialog = OpenGame();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Line(*dialog), "来玩一局吧~");
    EXPECT_EQ(TextOf(dialog->mRePlayCountTxt), "3/3");
    ASSERT_TRUE(Tap(dialog, "Start"));
    EXPECT_EQ(Model().mSanXianGuiDongTimes, 1);
    EXPECT_TRUE(Shown(dialog->mZunBeiStartObj.Get()));
    EXPECT_FALSE(Shown(dialog->mNoStartObj.Get()));
    EXPECT_EQ(Line(*dialog), "记住一个奖励的位置，也许马上，它就是你的了");
    EXPECT_EQ(TextOf(dialog->mRePlayCountTxt), "2/3");
    for (const auto& bowl : dialog->mWanItems) EXPECT_EQ(bowl->mSkeletonState, "kai");
    ASSERT_TRUE(Tap(dialog, "Go"));
    EXPECT_FALSE(Shown(dialog->mZunBeiStartObj.Get()));
    // A tap during the shuffle does nothing.
    TapBowl(*dialog, 0);
    EXPECT_TRUE(dialog->mIsOpenBoxs.empty());
    for (int i = 0; i < 400 && (dialog->mChangeCount > 0 || dialog->mIsPlayChange); ++i) Advance(0.05f);
    Step(2);
    EXPECT_EQ(Line(*dialog), "要开哪一个？");
    // The rewards are dealt by the dialog, so the bowls are looked up instead of assumed. The play
    // must hold at least one empty and one filled bowl for the steps below.
    const int empty = Rewarded(*dialog, false);
    const int full = Rewarded(*dialog, true);
    ASSERT_GE(empty, 0);
    ASSERT_GE(full, 0);
    TapBowl(*dialog, full);
    EXPECT_EQ(mAd->mShown, 0);
    EXPECT_EQ(dialog->mWanItems[full]->mSkeletonState, "xuanzhong");
    EXPECT_TRUE(dialog->mIsPlayOpenAnim);
    TapBowl(*dialog, full);  // already open
    EXPECT_EQ(dialog->mIsOpenBoxs.size(), 1u);
    Advance(1.5f);
    EXPECT_EQ(Line(*dialog), "眼力不错嘛，它是你的了。？");
    ASSERT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
    ASSERT_TRUE(Tap(DialogManager::Instance()->GetDialog(Constant::ShowRewardPropsDialog), "Panel/OK"));
    EXPECT_TRUE(Shown(dialog->mPassObj.Get()));
    EXPECT_TRUE(Shown(dialog->mWanItems[empty]->mAdObj.Get()));
    // The second opening shows an ad first.
    TapBowl(*dialog, empty);
    EXPECT_EQ(mAd->mShown, 1);
    // The second opening ends in stages: the host's line is there after 0.7 s, the untouched bowl
    // is turned up by 0.8 s and the reset is done by 1.8 s.
    Advance(0.7f);
    EXPECT_EQ(Line(*dialog), "差一点选中");
    Advance(0.1f);
    // The bowl numbers 0, 1 and 2 add up to 3, so taking away the two opened ones leaves the
    // third: with 0 and 2 opened it is bowl 1.
    const int third = 3 - empty - full;
    EXPECT_EQ(dialog->mWanItems[third]->mSkeletonState, "kai");  // revealed
    Advance(1.0f);
    EXPECT_FALSE(Shown(dialog->mPassObj.Get()));
    EXPECT_TRUE(Shown(dialog->mNoStartObj.Get()));
    // The reset puts each bowl back in the slot of its own number, undoing the shuffle.
    EXPECT_EQ(dialog->mTempIndexList, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dialog->mChangeCount, 15);
    EXPECT_EQ(Line(*dialog), "我准备了更好的奖励。要再来一局吗？");
}

// Opens the empty bowl first, then closes the ad of the second opening unwatched. The bowl is
// entered in mIsOpenBoxs all the same, which blocks a third tap until Pass resets the play.
TEST_F(ShellGameTest, AnUnwatchedSecondAdLeavesTheOpeningPendingAndPassResets) {
    SanYuanGuiDongDialog* dialog = PlayUntilChoice();
    ASSERT_TRUE(dialog);
    const int empty = Rewarded(*dialog, false);
    TapBowl(*dialog, empty);
    Advance(1.5f);
    EXPECT_EQ(Line(*dialog), "观看广告，再开一次~");
    EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
    mAd->mClose = AdCloseType::CLOSE;
    // The remainder keeps the neighbour within 0 to 2: if the empty bowl is 2, its neighbour is 0.
    TapBowl(*dialog, (empty + 1) % 3);
    EXPECT_EQ(dialog->mIsOpenBoxs.size(), 2u);
    EXPECT_EQ(dialog->mWanItems[(empty + 1) % 3]->mSkeletonState, "kouwan");  // still turned down
    TapBowl(*dialog, (empty + 2) % 3);
    EXPECT_EQ(dialog->mIsOpenBoxs.size(), 2u);  // waiting for the pass
    ASSERT_TRUE(Tap(dialog, "Pass"));
    EXPECT_TRUE(dialog->mIsOpenBoxs.empty());
    EXPECT_TRUE(Shown(dialog->mNoStartObj.Get()));
    for (const auto& bowl : dialog->mWanItems) EXPECT_FALSE(bowl->mGoodInfo.has_value());
}

// The guide flag is used up by the press on Start. That play takes its number of moves and its
// speed from row 1 of the table.
TEST_F(ShellGameTest, TheGuidePlayIsRowOneAndTheFlagClearsAfterIt) {
    SanYuanGuiDongDialog* dialog = OpenGame();
    ASSERT_TRUE(dialog);
    dialog->StartGuideEvent("guide1860");
    EXPECT_TRUE(dialog->mIsGuide);
    ASSERT_TRUE(Tap(dialog, "Start"));
    EXPECT_FALSE(dialog->mIsGuide);
    EXPECT_EQ(dialog->mChangeCount, StaticDataInterface::MiniGameSanXian.mDatas.at(1).ExchangeNum);
    EXPECT_NEAR(dialog->mTimer, 0.1f * StaticDataInterface::MiniGameSanXian.mDatas.at(1).ExchangeSpeed,
                1e-6f);
}

TEST_F(ShellGameTest, UsedUpFreePlaysSwitchToAdPlaysThenTheDaysPlaysAreOver) {
    // Three plays are the whole free allowance, so the dialog opens on the ad plays and shows
    // their count, 5/5.
    Model().mSanXianGuiDongTimes = 3;
    SanYuanGuiDongDialog* dialog = OpenGame();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(TextOf(dialog->mRePlayCountTxt), "5/5");
    EXPECT_TRUE(Shown(dialog->mAdSignObj.Get()));
    EXPECT_TRUE(Draws(dialog->mStartImg, "txt_sxgd_guanggao"));
    EXPECT_EQ(Line(*dialog), "来玩一局吧~");
    ASSERT_TRUE(Tap(dialog, "Start"));
    EXPECT_EQ(mAd->mShown, 1);
    EXPECT_EQ(Model().mSanXianGuiDongAdsTimes, 1);
    dialog->ResetPos();
    Model().mSanXianGuiDongAdsTimes = 5;
    // The counter was written straight into the model, so the button and the host's line are
    // refreshed by hand.
    dialog->RefreshUI();
    dialog->SetStartTxt();
    EXPECT_EQ(Line(*dialog), "请明日再来。");
    EXPECT_FALSE(Shown(dialog->mAdSignObj.Get()));
    EXPECT_TRUE(Draws(dialog->mBtStartImg, "img_sxgd_kaishi2"));
    // Earlier tips are dropped because the check below compares the whole list, not just one
    // entry.
    mTips.clear();
    Advance(3.0f);
    ASSERT_TRUE(Tap(dialog, "Start"));
    EXPECT_EQ(mTips, std::vector<std::string>{"当日次数已用完"});
    EXPECT_EQ(mAd->mShown, 1);
}

TEST_F(ShellGameTest, CloseRefusesDuringAnOpeningAsksDuringAPlayAndClosesOtherwise) {
    SanYuanGuiDongDialog* dialog = PlayUntilChoice();
    ASSERT_TRUE(dialog);
    TapBowl(*dialog, 0);
    ASSERT_TRUE(dialog->mIsPlayOpenAnim);
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "CloseBtn"));
    EXPECT_TRUE(Tipped("正在开碗中"));
    EXPECT_TRUE(IsOpen(Constant::SanYuanGuiDongDialog));
    // Clearing the flag by hand leaves the play unfinished but no bowl opening, the state in which
    // closing asks for confirmation.
    dialog->mIsPlayOpenAnim = false;
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "CloseBtn"));
    Step(30);
    EXPECT_TRUE(IsOpen(Constant::SanYuanGuiDongDialog));
    ASSERT_TRUE(ConfirmPopUp());
    EXPECT_FALSE(IsOpen(Constant::SanYuanGuiDongDialog));
    // The old pointer belongs to the closed dialog. A fresh one with no play started closes
    // without asking.
    dialog = OpenGame();
    ASSERT_TRUE(Tap(dialog, "CloseBtn"));
    EXPECT_FALSE(IsOpen(Constant::SanYuanGuiDongDialog));
}

TEST_F(ShellGameTest, TheHostsLinesFollowTheFreePlaysPlayedAndTheGmResetsThem) {
    SanYuanGuiDongDialog* dialog = OpenGame();
    ASSERT_TRUE(dialog);
    const std::vector<std::pair<int, std::string>> lines = {{0, "来玩一局吧~"},
                                                            {1, "我准备了更好的奖励。要再来一局吗？"},
                                                            {2, "还要继续吗？让你看看我压箱底的宝贝。"},
                                                            {3, "来玩一局吧~"}};
    for (const auto& [played, line] : lines) {
        Model().mSanXianGuiDongTimes = played;
        dialog->SetStartTxt();
        EXPECT_EQ(Line(*dialog), line) << played;
    }
    // GameSettings is shared by the whole process, so the switch is put back as soon as the press
    // is done.
    const bool gm = GameSettings::Instance().GM_TOOL_ENBALE;
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    dialog->GMButtonClick("");
    GameSettings::Instance().GM_TOOL_ENBALE = gm;
    EXPECT_EQ(Model().mSanXianGuiDongTimes, 0);
    EXPECT_TRUE(Tipped("GM 重置次数"));
}

}  // namespace
