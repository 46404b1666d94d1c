/*
 * Exercises two offers paid for by watching ads: helper time, which is limited by a cap, and a
 * reward box, which counts towards milestones. Each test writes the model or the tables first and
 * then opens the dialog or builds the widget, as both show the state they find at that moment. The
 * dialogs are opened directly, while the widgets come from the layer's template through Widget.
 * The ad counter mShown tells whether an ad was really played or the offer was refused before it.
 */
#include <gtest/gtest.h>

#include "../collection/CollectionTest.h"
#include "framework/Utils.h"
#include "screens/hud/CrazyMutation.h"
#include "screens/hud/CrazyMutationDialog.h"
#include "screens/hud/WindfallOfFortune.h"
#include "screens/hud/WindfallOfFortuneDialog.h"

namespace {

// The breed helper and the ad box over the interface root on the shipped tables (helper times
// 600;900;1200 s, cap 7200 s, unlocked at chapter 11; ad-count milestones 5, 15, ...), ads on.
class OffersTest : public CollectionTest {
  protected:
    // Copies the row, changes only its value and writes it back through EditRows. The key must
    // exist already, because the result of Find is dereferenced without a test.
    static void SetConfig(const std::string& key, const std::string& value) {
        Static_Config_t row = *StaticDataInterface::Configs.Find(key);
        row.Value = value;
        StaticDataInterface::Configs.EditRows([&](auto& rows) { rows.insert_or_assign(key, row); });
    }
    // A widget of the heads-up layer by its path in the layer's template.
    template <typename T>
    T* Widget(const std::string& path) {
        // The loading screen is switched off when there is one, so that it does not stand over the
        // new layer.
        if (engine::GameObject* loading = ui.Find(engine::World::Instance().Find("UIRoot"), "LoadingScreen"))
            loading->SetActive(false);
        engine::GameObject* hud = engine::Template::Instantiate("UI/Main/MainHud.prefab", mCanvas).root;
        EXPECT_TRUE(hud);
        Advance(1);  // the layer's reveal of the scene is over
        // Gives null for a wrong path or a missing component, which the callers catch with
        // ASSERT_TRUE.
        engine::GameObject* object = hud ? hud->Find(path) : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }
};

TEST_F(OffersTest, TheHelperOfferAddsTheTimesOfTheDayInTurn) {
    SetConfig("HelperSingleTime", "1800;1200;600");
    Model().mBreedHelperTime = 0;
    Model().mBreedHelperUseTimes = 0;
    auto* offer = Open<CrazyMutationDialog>(Constant::CrazyMutationDialog);
    ASSERT_TRUE(offer);
    // The times are 1800, 1200 and 600 seconds, shown as 30, 20 and 10 minutes. The fourth use
    // finds no further entry and stays on the last one.
    for (const char* add : {"+30分钟", "+20分钟", "+10分钟", "+10分钟"}) {
        EXPECT_EQ(TextOf(offer->mAddDownTimeTxt), add);
        // Without this the sums would grow towards the cap of 7200 and a later use could be
        // refused.
        Model().mBreedHelperTime = 0;  // room under the cap for every use
        ASSERT_TRUE(Tap(offer, "Panel/Ads"));
    }
    EXPECT_EQ(mAd->mShown, 4);
    EXPECT_EQ(Model().mBreedHelperUseTimes, 4);
    EXPECT_EQ(TextOf(offer->mDownTimeTxt), Utils::GetTimeHMS(Model().mBreedHelperTime));
}

TEST_F(OffersTest, AnOfferOverTheCapIsRefusedBeforeAnyAd) {
    SetConfig("HelperSingleTime", "1800");
    // 6000 + 1800 = 7800, which is over the cap of 7200. The whole offer is refused and not cut
    // down to the 1200 seconds that would still fit.
    Model().mBreedHelperTime = 6000;
    auto* offer = Open<CrazyMutationDialog>(Constant::CrazyMutationDialog);
    ASSERT_TRUE(offer);
    ASSERT_TRUE(Tap(offer, "Panel/Ads"));
    EXPECT_EQ(mTips, std::vector<std::string>{"已达最大累计时间"});
    EXPECT_EQ(mAd->mShown, 0);
    EXPECT_EQ(Model().mBreedHelperTime, 6000);
}

TEST_F(OffersTest, TheHelperWidgetShowsFromItsChapterAndItsCountdownWhileRunning) {
    // Each row holds the chapter, the helper time, whether the content shows and whether the
    // running effect shows. Chapter 10 stays hidden even with 100 seconds left, so the chapter
    // gate comes before the countdown.
    const std::vector<std::tuple<int, int64_t, bool, bool>> cases{
        {10, 100, false, false}, {11, 0, true, false}, {12, 100, true, true}};
    for (const auto& [chapter, time, content, running] : cases) {
        SCOPED_TRACE(chapter);
        Model().mChapterID = chapter;
        Model().mBreedHelperTime = time;
        auto* widget = Widget<CrazyMutation>("Normal/CrazyMutation");
        ASSERT_TRUE(widget);
        EXPECT_EQ(Shown(widget->mContentObj.Get()), content);
        EXPECT_EQ(Shown(widget->mFireSkeltonG.Get()), running);
        if (running) {
            EXPECT_EQ(TextOf(widget->mDownTimeTxt), Utils::GetTimeHMS(100));
        }
        // The widget lies at "Normal/CrazyMutation", so its parent's parent is the root of the
        // layer. Destroying that root keeps the layers of two cases from piling up.
        engine::World::Instance().Destroy(widget->GetGameObject()->GetParent()->GetParent());
        Step(2);
    }
}

TEST_F(OffersTest, WithAdsOffTheHelperWidgetIsHidden) {
    // Has to be set before the layer is built, since the widget is expected to be hidden once it
    // has started.
    GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Close;
    ASSERT_FALSE(GameFunction::AdsIsOpen());
    auto* widget = Widget<CrazyMutation>("Normal/CrazyMutation");
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->GetGameObject()->IsActiveSelf());
}

TEST_F(OffersTest, BoxesAlternateGoldAndDiamondsAndCountDownToTheNextMilestone) {
    // Even counts show gold and odd ones diamonds. The last column is the distance to the first
    // milestone, 5: with 3 claimed, 2 are left.
    const std::vector<std::tuple<int64_t, const char*, const char*>> cases{
        {0, WindfallOfFortuneDialog::kGoldPicture, "5"},
        {1, WindfallOfFortuneDialog::kDiamondPicture, "4"},
        {3, WindfallOfFortuneDialog::kDiamondPicture, "2"},
        {4, WindfallOfFortuneDialog::kGoldPicture, "1"},
    };
    for (const auto& [claimed, picture, left] : cases) {
        SCOPED_TRACE(claimed);
        // Both counters get the same value, so that one row can check the picture and the
        // remaining count together.
        Model().mAdsBoxNumber = claimed;
        Model().mAdsBoxReceiveTimes = claimed;
        auto* box = Open<WindfallOfFortuneDialog>(Constant::WindfallOfFortuneDialog);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->mGoodsImage->sprite, picture);
        EXPECT_EQ(TextOf(box->mAdNum), left);
        EXPECT_TRUE(ShownOf(box->mAdNum));
        DialogManager::Instance()->DestroyAllDialog();
        Step(5);
    }
}

TEST_F(OffersTest, PastTheLastMilestoneTheMilestoneLineIsHidden) {
    int64_t last = 0;
    // Finds the highest milestone in the shipped table, so the test still holds when rows are
    // added to it.
    for (const auto& [count, row] : StaticDataInterface::AdsCountReward.mDatas)
        last = std::max<int64_t>(last, count);
    Model().mAdsBoxReceiveTimes = last;
    auto* box = Open<WindfallOfFortuneDialog>(Constant::WindfallOfFortuneDialog);
    ASSERT_TRUE(box);
    EXPECT_FALSE(ShownOf(box->mAdNum));
}

TEST_F(OffersTest, AClaimedBoxPaysShowsItsRewardsAndTheButtonHidesAtTheNextTick) {
    // A hidden box with no countdown left is due, and the widget should bring it out during the
    // second that Widget lets pass.
    Model().mAdsBoxStatus = AdsBoxStatus::Hide;
    Model().mAdsBoxDownTime = 0;
    Model().mAdsBoxNumber = 0;
    auto* widget = Widget<WindfallOfFortune>("Normal/WindfallOfFortune");
    ASSERT_TRUE(widget);
    EXPECT_TRUE(Shown(widget->mContentObj.Get())) << "the refresh brings a box whose countdown is over";
    // A known balance is set just before the claim, so any gain seen afterwards comes from the
    // box.
    Model().mProps.insert_or_assign(Constant::Gold_ID, 1000);
    const int64_t gold = 1000;
    ASSERT_TRUE(ui.Press(widget->GetGameObject(), "Box"));
    Step(30);
    ASSERT_TRUE(Press(Constant::WindfallOfFortuneDialog, "Panel/Get"));
    EXPECT_EQ(mAd->mShown, 1);
    EXPECT_GT(Model().mProps.at(Constant::Gold_ID), gold);
    EXPECT_FALSE(IsOpen(Constant::WindfallOfFortuneDialog));
    EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
    // Slightly more than one second, enough for the widget's next tick to notice that the box is
    // gone.
    Advance(1.05f);
    EXPECT_FALSE(Shown(widget->mContentObj.Get()));
}

TEST_F(OffersTest, TheBoxOfAMilestoneCountAlsoGrantsAMantisAndAnyOtherNone) {
    // Claiming raises the count by one before it is compared with the milestones: 0 becomes 1 and
    // grants nothing extra, 4 becomes 5 and brings a mantis.
    for (const auto& [before, mantis] : std::vector<std::pair<int64_t, bool>>{{0, false}, {4, true}}) {
        SCOPED_TRACE(before);
        Model().mAdsBoxStatus = AdsBoxStatus::Appear;
        Model().mAdsBoxReceiveTimes = before;
        const size_t owned = Model().mMyMantisInfos.size();
        ASSERT_TRUE(Open<WindfallOfFortuneDialog>(Constant::WindfallOfFortuneDialog));
        ASSERT_TRUE(Press(Constant::WindfallOfFortuneDialog, "Panel/Get"));
        EXPECT_EQ(Model().mAdsBoxReceiveTimes, before + 1);
        EXPECT_EQ(Model().mMyMantisInfos.size(), owned + (mantis ? 1 : 0));
        DialogManager::Instance()->DestroyAllDialog();
        Step(5);
    }
    // No claim may end in a tip, which is how a refusal shows elsewhere in these tests.
    EXPECT_TRUE(mTips.empty());
}

}  // namespace
