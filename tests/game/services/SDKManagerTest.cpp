/*
 * Drives SDKManager through start-up, retries, A/B grouping, ads and event forwarding against the
 * scripted SDK of the base fixture. Init hands back a routine that the tests carry forward by
 * stepping frames or advancing the clock, so the SDK's answers are scripted before the frames that
 * need them. Outcomes are read from the fake SDK's counters, the captured dialogs and the log. The
 * ad mode and the A/B switch live in the shared GameSettings, and a test that needs another value
 * sets it before calling Init.
 */
#include "services/SDKManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "framework/ABTestManager.h"
#include "framework/GameSettings.h"
#include "game/services/ServicesTest.h"
#include "services/AdManager.h"
#include "services/SDKInterfaceDefault.h"
#include "services/SDKInterfaceTavrin.h"

namespace {

class QuitRecorder : public engine::Platform {
  public:
    void RequestQuit() override { ++quits; }
    int quits = 0;
};

class SDKManagerTest : public testing_support::ServicesTest {
  protected:
    SDKManager* manager = nullptr;
    void SetUp() override {
        ServicesTest::SetUp();
        // Pass keeps the ad adapter out of the tests; the one about real ads switches to Real
        // itself and runs Init again.
        GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Pass;
        manager = Make<SDKManager>("SDKManager");
    }
};

TEST_F(SDKManagerTest, StartsAtOnceAndKeepsTheSdkDeviceId) {
    engine::RoutineHandle init = manager->Init();
    Step(2);
    EXPECT_TRUE(init.IsDone());
    EXPECT_EQ(sdk->starts, 1);
    EXPECT_EQ(manager->GetDeviceId(), "sdk-device");
    EXPECT_TRUE(LogContains("tavrin 初始化成功"));
    EXPECT_TRUE(LogContains("did:sdk-device"));
    EXPECT_TRUE(LogContains("ssid:ssid-1"));
}

TEST_F(SDKManagerTest, ThreeSilentRetriesHalfASecondApartThenThePopUpEveryTime) {
    // Five failures cover the first start, the three silent retries and the start after the first
    // pop-up. The sixth start is the one that succeeds.
    sdk->failStarts = 5;
    engine::RoutineHandle init = manager->Init();
    // The clock stands at 0.45 s here, just short of the first retry, and at 0.6 s after the next
    // advance, just past it. At 1.7 s the retries due near 0.5, 1.0 and 1.5 s have all run, which
    // makes four starts.
    Advance(0.45f);
    EXPECT_EQ(sdk->starts, 1);
    Advance(0.15f);
    EXPECT_EQ(sdk->starts, 2);
    Advance(1.1f);
    EXPECT_EQ(sdk->starts, 4);
    EXPECT_TRUE(LogContains("初始化失败，自动重试：3"));
    Advance(2.0f);
    EXPECT_EQ(sdk->starts, 4);  // the fourth failure waits for the player
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0], "初始化失败，请确保应用已开启网络权限，点击重试");
    // The routine goes on only when the dialog is confirmed. There is no new round of silent
    // retries afterwards: one more failure brings up the next dialog at once.
    popOk();
    Step(2);
    EXPECT_EQ(sdk->starts, 5);
    Step(2);
    EXPECT_EQ(pops.size(), 2u);  // the fifth failure asks again
    popOk();
    Step(3);
    EXPECT_EQ(sdk->starts, 6);
    EXPECT_TRUE(init.IsDone());
    EXPECT_EQ(LogCount("TavrinSDK初始化失败，重试"), 5);
}

TEST_F(SDKManagerTest, AbValueChoosesTheGroup) {
    // The SDK's names run one ahead of the game's groups: "test_3" gives 2, which is later seen as
    // ABTestGroup::Test_2. "test_1", "default" and an empty value all fall into group 0.
    const std::vector<std::pair<std::string, int>> cases = {
        {"test_3", 2}, {"test_2", 1}, {"default", 0}, {"test_1", 0}, {"", 0}};
    for (auto& [value, group] : cases) {
        EXPECT_EQ(SDKInterfaceTavrin::GroupOfAbValue(value), group) << value;
    }
    GameSettings::Instance().ABTestEnable = true;
    sdk->abValue = "test_3";
    manager->Init();
    Step(2);
    EXPECT_EQ(ABTestManager::Instance().mABTestConfig, ABTestGroup::Test_2);
    EXPECT_TRUE(LogContains("test config:test_3"));
    EXPECT_TRUE(LogContains("【ABTestManager】设置测试组：Test_2"));
}

TEST_F(SDKManagerTest, WithoutAbTestingNoListenerAndNoWait) {
    // The SDK holds back its answer, so if Init waited for one, the routine would still be running
    // after two frames.
    sdk->answerAbOnStart = false;
    engine::RoutineHandle init = manager->Init();
    Step(2);
    EXPECT_TRUE(init.IsDone());
    EXPECT_FALSE(sdk->abListener);
    EXPECT_FALSE(LogContains("【ABTestManager】设置测试组"));
}

TEST_F(SDKManagerTest, StartWaitsForALateAbAnswerAndGivesUpOnAMissingOne) {
    GameSettings::Instance().ABTestEnable = true;
    sdk->answerAbOnStart = false;
    engine::RoutineHandle init = manager->Init();
    // One second without an answer is still inside the allowed wait, so Init must not have
    // finished.
    Advance(1.0f);
    EXPECT_FALSE(init.IsDone());
    sdk->AnswerAb();
    Step(2);
    EXPECT_TRUE(init.IsDone());
    EXPECT_EQ(ABTestManager::Instance().mABTestConfig, ABTestGroup::Default);

    engine::RoutineHandle again = manager->Init();
    sdk->abListener = nullptr;
    // No answer comes this time. The extra half second carries the routine past its limit, and it
    // then finishes normally with a log line instead of hanging.
    Advance(SDKInterfaceTavrin::kAbAnswerWaitSeconds + 0.5f);
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(LogContains("A/B answer not received"));
}

TEST_F(SDKManagerTest, EmptySdkDeviceIdKeepsTheGeneratedOne) {
    sdk->deviceId = "";
    // Asking before Init forces an id to be generated now. The later comparison then proves that
    // an empty id from the SDK does not replace it, and that the same id is the one stored in the
    // preferences.
    const std::string generated = manager->GetDeviceId();
    EXPECT_EQ(generated.size(), 16u);
    EXPECT_TRUE(LogContains("随机生成设备ID字符串"));
    manager->Init();
    Step(2);
    EXPECT_EQ(manager->GetDeviceId(), generated);
    EXPECT_EQ(ServiceHost::Instance().GetPref("KEY_FAKE_DEVICE_ID"), generated);
}

TEST_F(SDKManagerTest, RealAdsHandTheAdapterToAdManagerOtherModesDoNot) {
    // AdManager has to exist before Init, because it is the receiver of the video adapter.
    Make<AdManager>("AdManager");
    manager->Init();
    Step(2);
    EXPECT_EQ(sdk->video, nullptr);

    GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Real;
    manager->Init();
    Step(2);
    ASSERT_NE(sdk->video, nullptr);
    // Just over two seconds is enough for one preload and too short for a second.
    Advance(2.1f);
    EXPECT_EQ(sdk->video->loads, 1);  // the preload tick runs
}

TEST_F(SDKManagerTest, AntiAddictionQuitsAndRealNameLogs) {
    auto platform = std::make_shared<QuitRecorder>();
    engine::Platform::Install(platform);
    manager->Init();
    Step(2);
    // Init is what registers this callback; the assertion stops the test before an empty one would
    // be called.
    ASSERT_TRUE(sdk->antiAddiction);
    sdk->antiAddiction();
    EXPECT_EQ(platform->quits, 1);
    EXPECT_TRUE(LogContains("防沉迷弹窗已自动弹出，游戏可关闭应用"));
    sdk->realName(true, "");
    EXPECT_TRUE(LogContains("实名成功"));
}

TEST_F(SDKManagerTest, PublisherAdapterForwardsToTheSdk) {
    AnalyticsParams params;
    params.Add("initid", int32_t(1)).Add("initname", "打开App");
    manager->ReportEvent("tavrin_game_init", params);
    ASSERT_EQ(sdk->events.size(), 1u);
    // The JSON keeps the order of the Add calls and the type of each value: the integer stays
    // unquoted, the string is quoted.
    EXPECT_EQ(sdk->events[0].second, "{\"initid\":1,\"initname\":\"打开App\"}");
    EXPECT_TRUE(LogContains("tavrin_game_init:{\"initid\":1"));
    EXPECT_TRUE(manager->OpenPersonalPrivacySettingWindow());
    EXPECT_TRUE(manager->OpenUserProtocol());
    EXPECT_EQ(sdk->agreementOpened, 1);
    EXPECT_EQ(manager->FetchAgeLimitTips(), "适龄提示");
    EXPECT_FALSE(manager->InAppRating());
    EXPECT_EQ(manager->FilterSensitiveWords("abc"), "abc");

    std::vector<bool> answers;
    manager->VerifySensitiveWords("ok", [&](bool allowed) { answers.push_back(allowed); });
    manager->VerifySensitiveWords("bad", [&](bool allowed) { answers.push_back(allowed); });
    // A check without a callback has nobody to tell, so it never reaches the SDK: three calls, but
    // two checks counted below. The two answers are there without stepping a frame.
    manager->VerifySensitiveWords("ok", nullptr);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(sdk->sensitiveChecks, 2);
}

TEST_F(SDKManagerTest, DefaultAdapterSaysThePlatformLacksEachCall) {
    SDKInterfaceDefault adapter;
    EXPECT_FALSE(adapter.OpenPersonalPrivacySettingWindow());
    EXPECT_FALSE(adapter.OpenUserProtocol());
    EXPECT_FALSE(adapter.InAppRating());
    adapter.ReportEvent("custom_event_upgrade", AnalyticsParams());
    // Starting from false shows that the callback really ran: an adapter that cannot check the
    // words lets them through.
    bool allowed = false;
    adapter.VerifySensitiveWords("x", [&](bool a) { allowed = a; });
    EXPECT_TRUE(allowed);
    EXPECT_EQ(adapter.FetchAgeLimitTips(), "");
    for (const char* text : {"当前平台不支持：打开隐私协议", "当前平台不支持：打开用户协议",
                             "当前平台不支持：评分", "当前平台不支持：数据上报--custom_event_upgrade",
                             "当前平台不支持：敏感词检测", "当前平台不支持：适龄提示"})
        EXPECT_TRUE(LogContains(text)) << text;
    // The default adapter's event ends in the log and is not passed on to the installed SDK.
    EXPECT_TRUE(sdk->events.empty());
}

TEST_F(SDKManagerTest, LevelHooksOnlyLog) {
    manager->OnGameLevelFinished("12", 300);
    manager->OnGameLevelFail("13", 0);
    manager->OnGameLevelStart("14");
    EXPECT_TRUE(LogContains("GameEvent: OnGameLevelFinished=12,300"));
    EXPECT_TRUE(LogContains("GameEvent: OnGameLevelFail=13,0"));
    EXPECT_TRUE(LogContains("GameEvent: OnGameLevelStart=14"));
}

}  // namespace
