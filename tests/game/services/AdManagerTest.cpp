/*
 * Drives the ad manager through the real adapter against a fake rewarded video, with time moved by
 * hand. Init starts a countdown, the countdown sends a load, the test answers it through the
 * video's callbacks, and a request then shows the ad and pays through the caller's callback. The
 * cases check that a watched ad pays once, that failures pay nothing, and how the wait before the
 * next load changes. Reports sent along the way are read back from the fake SDK's event list.
 */
#include "services/AdManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/GameSettings.h"
#include "game/services/ServicesTest.h"
#include "services/AdInterfaceTavrin.h"
#include "services/DataConstant.h"
#include "services/SDKManager.h"

namespace {

class AdManagerTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Real mode sends requests through the video. The cases about the other modes change this
        // after set-up.
        GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Real;
        GameSettings::Instance().AdId_Android = "ad-android";
        GameSettings::Instance().AdId_IOS = "ad-ios";
        Make<SDKManager>("SDKManager");  // analytics reach the fake SDK through it
        ads = Make<AdManager>("AdManager");
        adapter = std::make_shared<AdInterfaceTavrin>();
        adapter->Init();
        // The fake sets its video pointer when a reward video is created, so it is read only after
        // the adapter's Init.
        video = sdk->video;
    }
    // Init, then the first preload two seconds later, answered as loaded.
    void Preloaded() {
        ads->Init(adapter);
        Advance(2.05f);
        ASSERT_EQ(video->loads, 1);
        video->Loaded();
        ASSERT_TRUE(ads->IsAdReady());
    }
    // Stores each payment instead of acting on it, so a case can tell no payment, one payment and
    // a double payment apart.
    void Request() {
        ads->ShowRewardAd(DataConstant::AdPosition_TwinCocoon,
                          [this](AdCloseType type) { paid.push_back(type); });
    }
    std::shared_ptr<AdInterfaceTavrin> adapter;
    testing_support::FakeVideo* video = nullptr;
    AdManager* ads = nullptr;
    std::vector<AdCloseType> paid;
};

TEST_F(AdManagerTest, FirstPreloadTwoSecondsAfterInitWithTheLoadRequest) {
    ads->Init(adapter);
    // The two steps straddle the delay: nothing at 1.95 seconds, one load at 2.05.
    Advance(1.95f);
    EXPECT_EQ(video->loads, 0);
    Advance(0.1f);
    ASSERT_EQ(video->loads, 1);
    EXPECT_TRUE(ads->IsLoadingAd());
    // The wait for the next load is already back at 10 while this one is still unanswered.
    EXPECT_EQ(ads->IntervalTime(), 10);
    EXPECT_EQ(video->lastRequest.androidPlacementId, "ad-android");
    EXPECT_EQ(video->lastRequest.iosPlacementId, "ad-ios");
    EXPECT_EQ(video->lastRequest.userId, "sdk-device");
    EXPECT_EQ(video->lastRequest.imageWidth, 1080);
    EXPECT_EQ(video->lastRequest.imageHeight, 1920);
    EXPECT_EQ(video->lastRequest.rewardName, "金币");
    EXPECT_EQ(video->lastRequest.rewardAmount, 5);
    EXPECT_EQ(sdk->CountEvents("tavrin_game_request"), 1);
    video->Loaded();
    EXPECT_FALSE(ads->IsLoadingAd());
    // A successful load is reported with code 2000 as text. A failed one carries the error code in
    // the same member.
    EXPECT_EQ(
        sdk->LastJson("tavrin_game_send"),
        "{\"ad_type\":\"激励视频\",\"rit_id\":\"ad-android\",\"ad_code\":\"2000\",\"result\":\"成功\"}");
}

TEST_F(AdManagerTest, WatchedAdPaysOnceAndThenPreloadsSoon) {
    Preloaded();
    Request();
    ASSERT_EQ(video->shows, 1);
    // Completion, verification and close all reach the adapter for one ad, and together they must
    // lead to a single payment.
    video->WatchToEnd();  // video complete, reward verified, closed
    EXPECT_EQ(paid, std::vector<AdCloseType>{AdCloseType::FINISHED});
    EXPECT_EQ(sdk->CountEvents("tavrin_game_show"), 1);
    EXPECT_EQ(sdk->CountEvents("tavrin_game_show_end"), 1);
    EXPECT_NE(sdk->LastJson("tavrin_game_show_end").find("\"result\":\"成功\""), std::string::npos);
    EXPECT_FALSE(ads->IsAdReady());
    // After a show the wait drops from 10 to 2 seconds, so the 2.05 seconds below are enough for
    // the second load.
    EXPECT_EQ(ads->IntervalTime(), 2);
    Advance(2.05f);
    EXPECT_EQ(video->loads, 2);
}

TEST_F(AdManagerTest, ClosedEarlyPaysNothingButALaterVerificationStillPaysOnce) {
    Preloaded();
    Request();
    video->callbacks.onShown();
    // The close comes before any verification, so nothing may be paid yet.
    video->callbacks.onClosed();
    EXPECT_TRUE(paid.empty());
    // A negative verification pays nothing and doesn't use up the claim: the positive one after it
    // still pays, giving exactly one payment.
    video->callbacks.onRewardVerify(false, 5, "金币");
    video->callbacks.onRewardVerify(true, 5, "金币");
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(AdManagerTest, ShowFailureEndsWithFailureAndNoReward) {
    Preloaded();
    Request();
    // The fake's own ready flag stays true on this path, so the not-ready result below has to come
    // from the code under test.
    video->callbacks.onShowFailed(40020, "expired");
    EXPECT_TRUE(paid.empty());
    EXPECT_NE(sdk->LastJson("tavrin_game_show_end").find("\"result\":\"失败\""), std::string::npos);
    EXPECT_FALSE(ads->IsAdReady());
    EXPECT_TRUE(LogContains("【AdTavrin】OnAdShowFail : errCode=40020--msg=expired"));
}

TEST_F(AdManagerTest, RequestsWithoutAReadyAdAreDroppedAndBringThePreloadForward) {
    ads->Init(adapter);
    // Both requests come before the first load has gone out. Each raises a tip, neither is
    // remembered for later, and the position stays empty.
    Request();
    Request();
    EXPECT_EQ(tips, (std::vector<std::string>{"广告正在加载中...", "广告正在加载中..."}));
    EXPECT_EQ(ads->IntervalTime(), 0);
    EXPECT_EQ(ads->AdPosition(), "");
    Advance(2.05f);
    // A failed load ends the loading state and leaves the wait at 10.
    video->LoadError(-2, "no fill");
    EXPECT_FALSE(ads->IsLoadingAd());
    EXPECT_EQ(ads->IntervalTime(), 10);
    Advance(3.0f);
    // With no load in flight, a request cuts the wait to 2, so a new ad is fetched sooner.
    Request();
    EXPECT_EQ(ads->IntervalTime(), 2);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(sdk->LastJson("tavrin_game_send"),
              "{\"ad_type\":\"激励视频\",\"rit_id\":\"ad-android\",\"ad_code\":\"-2\",\"result\":\"失败\"}");
}

TEST_F(AdManagerTest, RequestDuringALoadLeavesTheCountdownAlone) {
    ads->Init(adapter);
    Advance(2.05f);
    ASSERT_TRUE(ads->IsLoadingAd());
    // With a load already in flight there is nothing to bring forward: the wait stays at 10 and
    // the player only gets the tip.
    Request();
    EXPECT_EQ(ads->IntervalTime(), 10);
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(AdManagerTest, LoadTimesOutAfterThirtySecondsAndALateAnswerStillCounts) {
    ads->Init(adapter);
    Advance(2.05f);
    // The load went out at about 2 seconds, so 31.95 is still inside the thirty seconds and 32.15
    // is past them.
    Advance(29.9f);
    EXPECT_TRUE(ads->IsLoadingAd());
    Advance(0.2f);
    EXPECT_FALSE(ads->IsLoadingAd());
    EXPECT_TRUE(LogContains("【AdManager】PreLoadAd 回调超时"));
    // The timeout only ends the waiting. An answer that comes later still makes the ad ready.
    video->Loaded();
    EXPECT_TRUE(ads->IsAdReady());
}

TEST_F(AdManagerTest, ModesWithoutAdsPayAtOnceOrNever) {
    // A null tip means that no tip is expected. The manager is never given an adapter in this
    // case, so these modes must work without one.
    struct Case {
        Vorn::Settings::AD_SHOW_TYPE mode;
        const char* tip;
        size_t paid;
    };
    for (const Case& c : {Case{Vorn::Settings::AD_SHOW_TYPE::Pass, "广告模式：跳过", 1},
                          Case{Vorn::Settings::AD_SHOW_TYPE::Simulation, "广告模式：模拟", 1},
                          Case{Vorn::Settings::AD_SHOW_TYPE::Close, nullptr, 0}}) {
        GameSettings::Instance().AdShowType = c.mode;
        // The lists are shared by all rounds and have to start empty for the counts to hold.
        paid.clear();
        tips.clear();
        Request();
        EXPECT_EQ(paid.size(), c.paid);
        EXPECT_EQ(tips.size(), c.tip ? 1u : 0u);
        if (c.tip) {
            EXPECT_EQ(tips[0], c.tip);
        }
    }
    EXPECT_EQ(video->shows, 0);
}

TEST_F(AdManagerTest, ACallbackThatThrowsIsLoggedAndTheShowEndStillGoesOut) {
    GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Pass;
    // The exception must not escape the manager: its text is logged and the end event is still
    // sent.
    ads->ShowRewardAd("x", [](AdCloseType) { throw std::runtime_error("boom"); });
    EXPECT_TRUE(LogContains("boom"));
    EXPECT_EQ(sdk->CountEvents("tavrin_game_show_end"), 1);
    // Without a callback the request adds no end event, so the count stays at 1.
    ads->ShowRewardAd("x", nullptr);
    EXPECT_EQ(sdk->CountEvents("tavrin_game_show_end"), 1);
}

}  // namespace
