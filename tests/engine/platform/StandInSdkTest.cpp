/*
 * Exercises the local substitute for the publisher SDK: start-up answers, AB values, analytics
 * lines, rewarded video and link checks. Settings flow in through Options and results come back
 * through callbacks, files in the data folder and the log. Ads depend on the fixture's clock, so a
 * test has to call Step or Advance before a load or a playback makes progress. A video must be
 * loaded, become ready and then be shown, in that order.
 */
#include "engine/platform/StandInSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Platform.h"
#include "support/EngineTest.h"

namespace {

class StandInSdkTest : public testing_support::EngineTest {
  protected:
    // Builds the same settings for each SDK instance: three-second ads, one AB value and the
    // test's own data folder. The countdown callback captures the fixture, so an SDK made from
    // these options must not outlive the test.
    engine::StandInSdk::Options Options() {
        engine::StandInSdk::Options o;
        o.dataFolder = mDataDir;
        o.abValues = {{"shuzhi", "test_2"}};
        o.adSeconds = 3;
        o.showCountdown = [this](int left) { countdown.push_back(left); };
        return o;
    }
    std::vector<int> countdown;
};

TEST_F(StandInSdkTest, StartsAtOnceAnswersAbAndKeepsItsDeviceId) {
    engine::StandInSdk sdk(Options());
    std::string config;
    // The listener is set before StartCore, because the AB config is expected to have arrived by
    // the time StartCore returns.
    sdk.SetAbListener([&](bool, const std::string& c) { config = c; });
    std::string id;
    sdk.StartCore([&](const engine::PublisherSdk::StartAnswer& a) { id = a.deviceId; }, nullptr);
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(config, R"({"shuzhi":"test_2"})");
    EXPECT_EQ(sdk.GetAbValue("shuzhi", "default"), "test_2");
    EXPECT_EQ(sdk.GetAbValue("other", "default"), "default");
    // A second instance over the same data folder must report the same id without being started,
    // which shows that the id is kept beyond the first object.
    engine::StandInSdk again(Options());
    EXPECT_EQ(again.GetDeviceId(), id);
}

TEST_F(StandInSdkTest, EveryEventIsOneJsonLine) {
    engine::StandInSdk sdk(Options());
    sdk.ReportEvent("tavrin_game_init", R"({"initid":1,"initname":"打开App"})");
    // Parameters that do not parse as JSON are still recorded, as a JSON string, so the line
    // itself stays valid JSON.
    sdk.ReportEvent("odd", "not json");
    std::ifstream in(mDataDir + "/analytics.jsonl");
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, R"({"event":"tavrin_game_init","params":{"initid":1,"initname":"打开App"}})");
    EXPECT_EQ(second, R"({"event":"odd","params":"not json"})");
}

// Returns the lines without their newlines, and an empty list when the file cannot be opened.
std::vector<std::string> StandInSdkTestLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The analytics file is kept open between events; a removed file, a removed folder or another
// data folder still gets every later line.
TEST_F(StandInSdkTest, EventsFollowTheAnalyticsFileWhenItIsRemovedOrTheFolderChanges) {
    engine::StandInSdk sdk(Options());
    const std::string file = mDataDir + "/analytics.jsonl";
    sdk.ReportEvent("first", "{}");
    std::filesystem::remove(file);
    sdk.ReportEvent("second", "{}");
    // The first event went away with the removed file, so the recreated one holds the second event
    // alone.
    EXPECT_EQ(StandInSdkTestLines(file), (std::vector<std::string>{R"({"event":"second","params":{}})"}));

    // Neither level of this folder exists yet, so reporting an event has to create both, and
    // create them again after remove_all.
    const std::string folder = mDataDir + "/later/profile";
    engine::StandInSdk::Options moved = Options();
    moved.dataFolder = folder;
    sdk.Configure(moved);
    sdk.ReportEvent("third", "{}");
    std::filesystem::remove_all(mDataDir + "/later");
    sdk.ReportEvent("fourth", "{}");
    EXPECT_EQ(StandInSdkTestLines(folder + "/analytics.jsonl"),
              (std::vector<std::string>{R"({"event":"fourth","params":{}})"}));
    // The old file still holds just the second event: nothing reported after Configure leaked into
    // it.
    EXPECT_EQ(StandInSdkTestLines(file).size(), 1u);
}

TEST_F(StandInSdkTest, RewardedAdCountsDownThenSendsTheRealCallbacks) {
    engine::StandInSdk sdk(Options());
    auto video = sdk.CreateRewardVideo();
    std::vector<std::string> calls;
    video->callbacks.onLoaded = [&] { calls.push_back("loaded"); };
    video->callbacks.onShown = [&] { calls.push_back("shown"); };
    video->callbacks.onVideoComplete = [&] { calls.push_back("complete"); };
    video->callbacks.onRewardVerify = [&](bool v, int amount, const std::string& name) {
        std::ostringstream text;
        text << "verify " << v << " " << amount << " " << name;
        calls.push_back(text.str());
    };
    video->callbacks.onClosed = [&] { calls.push_back("closed"); };
    video->callbacks.onShowFailed = [&](int, const std::string&) { calls.push_back("show failed"); };
    // Showing before any load fails at once, inside the call, without waiting for a frame.
    video->Show();
    EXPECT_EQ(calls, std::vector<std::string>{"show failed"});
    engine::RewardVideo::LoadRequest request;
    request.rewardName = "金币";
    request.rewardAmount = 5;
    video->Load(request);
    // Load only starts the request. Readiness and onLoaded come with the next step, so code that
    // shows an ad straight after Load would fail.
    EXPECT_FALSE(video->IsReady());
    Step();
    EXPECT_TRUE(video->IsReady());
    video->Show();
    // 2.9 of the 3 seconds have passed, so no completion is due yet. The next 0.2 brings it to 3.1
    // and completes the ad.
    Advance(2.9f);
    EXPECT_EQ(calls.size(), 3u);  // failed, loaded, shown
    Advance(0.2f);
    // The order is part of the contract: complete, then the reward with the requested name and
    // amount, then closed.
    EXPECT_EQ(calls, (std::vector<std::string>{"show failed", "loaded", "shown", "complete",
                                               "verify 1 5 金币", "closed"}));
    // The countdown reports the full length first and ends with 0, giving four calls for a
    // three-second ad.
    EXPECT_EQ(countdown, (std::vector<int>{3, 2, 1, 0}));
    // A finished ad is used up, so another show needs another Load.
    EXPECT_FALSE(video->IsReady());
}

TEST_F(StandInSdkTest, SkippedAdClosesWithoutARewardAndTheNextPlaysInFull) {
    engine::StandInSdk sdk(Options());
    auto video = sdk.CreateRewardVideo();
    std::vector<std::string> calls;
    video->callbacks.onVideoComplete = [&] { calls.push_back("complete"); };
    video->callbacks.onRewardVerify = [&](bool, int, const std::string&) { calls.push_back("verify"); };
    video->callbacks.onClosed = [&] { calls.push_back("closed"); };
    sdk.SkipAd();  // nothing plays yet: forgotten when the next ad starts
    video->Load({});
    Step();
    video->Show();
    Advance(1.0f);
    // Skipped after one of three seconds. The close is awaited over a step, and neither complete
    // nor verify may be sent, since no reward was earned.
    sdk.SkipAd();
    Step();
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    // A skipped ad also ends its countdown at 0, so a display driven by it can be cleared in the
    // same way as after a full ad.
    EXPECT_EQ(countdown.back(), 0);
    video->Load({});
    Step();
    video->Show();
    // 3.5 seconds exceeds the full 3, so the earlier skip must not shorten this ad or withhold its
    // reward.
    Advance(3.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"closed", "complete", "verify", "closed"}));
}

TEST_F(StandInSdkTest, DefaultPlatformRefusesUnsafeLinks) {
    for (const char* url : {"https://example.com", "http://a", "mqqopensdkapi://bizAgent/qm/qr?url=x"})
        EXPECT_TRUE(engine::Platform::IsAllowedLink(url)) << url;
    // An accepted scheme is not enough: the https entry here is refused for its line break. An
    // empty string and a link with nothing before the colon are refused too.
    for (const char* url : {"file:///etc/passwd", "javascript:x", "/bin/sh", "https://a\nb", "", ":x"})
        EXPECT_FALSE(engine::Platform::IsAllowedLink(url)) << url;
    EXPECT_FALSE(engine::Platform::Current().OpenLink("file:///x"));
    EXPECT_TRUE(LogContains("link refused"));
}

}  // namespace
