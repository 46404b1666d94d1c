/*
 * Checks how the market dialog's stalls follow the player's chapter: the animation each one loops,
 * what a press opens or says, and when the shell game shows a red dot. The chapter is written to
 * the model before the market opens, because the stalls are judged by the state they find then.
 * Tests that open the market repeatedly destroy all dialogs and step on before the next pass, so
 * that each pass starts from a fresh dialog.
 */
#include "DailyScreenTest.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/SkeletonGraphic.h"
#include "screens/daily/MarketDialog.h"

namespace {

class MarketDialogTest : public DailyScreenTest {
  protected:
    MarketDialog* OpenMarket(int chapter) {
        Model().mChapterID = chapter;
        return Open<MarketDialog>(Constant::MarketDialog);
    }
    // Gives the name of the animation looping on track 0. A missing stall, skeleton or track
    // entry, or an animation that plays just once, gives an empty string, so the caller's
    // comparison fails without a crash.
    static std::string Looping(const engine::Handle<engine::SkeletonGraphic>& stall) {
        engine::SkeletonAnimation* skeleton = stall ? stall->Animation() : nullptr;
        engine::TrackEntryPtr entry = skeleton ? skeleton->GetState().GetCurrent(0) : nullptr;
        return entry && entry->loop ? entry->Name() : "";
    }
    static void CloseAll() { DialogManager::Instance()->DestroyAllDialog(); }
};

TEST_F(MarketDialogTest, EachStallLoopsItsUnlockedOrLockedAnimationByItsGate) {
    struct Case {
        int chapter;
        const char* shellGame;
        const char* specimen;
        const char* duel;
    };
    // The duel opens after level 5, the shell game after 7, the specimens after 12.
    const Case cases[] = {{4, "weijiesuo", "weijiesuo", "weijiesuo"},
                          {10, "jiesuo", "weijiesuo", "jiesuo"},
                          {30, "jiesuo", "jiesuo", "jiesuo"}};
    // Chapter 10 is the mixed case: it is past 5 and 7 but not past 12, so the duel and the shell
    // game are unlocked while the specimens are still locked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        MarketDialog* market = OpenMarket(c.chapter);
        ASSERT_TRUE(market);
        EXPECT_EQ(Looping(market->mSanXianGuidong), c.shellGame);
        EXPECT_EQ(Looping(market->mSpecimen), c.specimen);
        EXPECT_EQ(Looping(market->mOneByOne), c.duel);
        CloseAll();
        Step(30);
    }
    EXPECT_TRUE(mTips.empty()) << "the stalls read their gates without tips";
}

TEST_F(MarketDialogTest, OpenStallsOpenTheirDialogsByTemplatePath) {
    const std::pair<const char*, const char*> stalls[] = {
        {"Panel/SanXianGuiDong", Constant::SanYuanGuiDongDialog},
        {"Panel/oneByOne", Constant::OneByOneDialog}};
    for (const auto& [button, dialog] : stalls) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(OpenMarket(30));
        ASSERT_TRUE(Press(Constant::MarketDialog, button));
        EXPECT_TRUE(IsOpen(dialog));
        // The stall's dialog opens on top of the market, which must stay open beneath it.
        EXPECT_TRUE(IsOpen(Constant::MarketDialog));
        CloseAll();
        Step(30);
    }
    EXPECT_TRUE(mTips.empty());
}

TEST_F(MarketDialogTest, ALockedDuelOpensItsNoticeWithoutATipAndALockedShellGameOnlyTips) {
    ASSERT_TRUE(OpenMarket(4));
    ASSERT_TRUE(Press(Constant::MarketDialog, "Panel/oneByOne"));
    EXPECT_TRUE(IsOpen(Constant::UnlockOneByOneDialog));
    EXPECT_FALSE(IsOpen(Constant::OneByOneDialog));
    EXPECT_TRUE(mTips.empty());
    CloseAll();
    Step(30);
    ASSERT_TRUE(OpenMarket(4));
    ASSERT_TRUE(Press(Constant::MarketDialog, "Panel/SanXianGuiDong"));
    EXPECT_FALSE(IsOpen(Constant::SanYuanGuiDongDialog));
    ASSERT_EQ(mTips.size(), 1u);
    // The name is taken from chapter 7 in the table, which ties the tip to the gate that holds the
    // stall shut.
    EXPECT_EQ(mTips[0], "通过" + StaticDataInterface::Chapter.Find(7)->Name + "解锁");
    ASSERT_TRUE(Press(Constant::MarketDialog, "Panel/Specimen"));
    // The tips add up, so the locked specimens bring the count from one to two.
    EXPECT_EQ(mTips.size(), 2u);
    ASSERT_TRUE(Press(Constant::MarketDialog, "Panel/close"));
    EXPECT_FALSE(IsOpen(Constant::MarketDialog));
}

}  // namespace

namespace {

TEST_F(MarketDialogTest, TheShellGameStallCarriesItsRedDotWhilePlaysAreLeft) {
    struct Case {
        int chapter;
        int played;
        bool red;
    };
    // The daily limit is read from the configuration, so a played count equal to it means no plays
    // are left. In the last case plays remain but chapter 4 keeps the stall locked, and so there
    // is no dot.
    const int plays = StaticDataInterface::Configs.GetIntDataById("SanXianCount");
    const Case cases[] = {{30, 0, true}, {30, plays, false}, {4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << c.played);
        Model().mSanXianGuiDongTimes = c.played;
        MarketDialog* market = OpenMarket(c.chapter);
        ASSERT_TRUE(market);
        Step(2);
        EXPECT_EQ(Shown(market->GetGameObject()->Find("Panel/SanXianGuiDong/RedTip/Dot")), c.red);
        CloseAll();
        Step(30);
    }
}

}  // namespace
