/*
 * Runs the server calls and the configuration loader against a scripted HTTP transport, with no
 * real network. The cases queue answers, start a request, then run frames so that the workers
 * finish and the results are handled. They check how an answer is judged, what a request looks
 * like, how often loading is retried and which values win, the server's or those in the settings.
 * The lottery window is checked against a fixed clock.
 */
#include "services/NetConfigManager.h"

#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "engine/net/WorkerGroup.h"
#include "framework/GameSettings.h"
#include "game/services/ServicesTest.h"
#include "services/NetAPI.h"
#include "services/NetManager.h"
#include "services/SDKManager.h"
#include "support/ScriptedHttpTransport.h"

namespace {

using ScriptedTransport = testing_support::ScriptedHttpTransport;

class NetConfigManagerTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        GameSettings::Instance().NetEnable = true;
        GameSettings::Instance().HttpUrl = "https://service.test/";
        GameSettings::Instance().QQNum = "12345";
        GameSettings::Instance().QQKey_Android = "settings-key";
        // This stored id is what the requests below carry as did.
        ServiceHost::Instance().SetPref("KEY_FAKE_DEVICE_ID", "sdk-device");  // the SDK has not started
        transport = std::make_shared<ScriptedTransport>();
        // The transport has to be in place before any request is made. The config manager is only
        // created here; a case calls Init after queueing its answers.
        engine::HttpClient::SetTransport(transport);
        Make<SDKManager>("SDKManager");
        Make<NetManager>("NetManager");
        config = Make<NetConfigManager>("NetConfigManager");
    }
    // Each quarter second first waits for the workers and then runs one frame, so a finished
    // request can be handled in that frame. Half a second makes two rounds.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) {
            engine::WorkerGroup::Shared().JoinAll();
            Step(1, 0.25f);
        }
    }
    std::shared_ptr<ScriptedTransport> transport;
    NetConfigManager* config = nullptr;
};

TEST_F(NetConfigManagerTest, AnswerRuleOfTheCodeMember) {
    struct Case {
        const char* body;
        bool success;
    };
    // Success needs a zero, as a number or as the text 0. Other numbers or texts, true, a missing
    // member, an array and an empty body all take the failure path.
    for (const Case& c :
         {Case{R"({"code":0})", true}, Case{R"({"code":"0"})", true}, Case{R"({"code":0.0})", true},
          Case{R"({"code":1})", false}, Case{R"({"code":"x"})", false}, Case{R"({"msg":"ok"})", false},
          Case{R"({"code":true})", false}, Case{"[0]", false}, Case{"", false}}) {
        transport->answers = {c.body};
        // Starts at -1 so that a callback that never came differs from both outcomes. The
        // callbacks refer to this local, so they must run within the frames below.
        int result = -1;
        NetAPI::Lottery(
            1, [&](int) { result = 1; }, [&] { result = 0; });
        Frames(0.5f);
        EXPECT_EQ(result, c.success ? 1 : 0) << c.body;
    }
}

TEST_F(NetConfigManagerTest, RequestsArePostsOfJsonWithTheirMembersInOrder) {
    // The rewardType member is what reaches the success callback, here 4.
    transport->answers = {R"({"code":0,"rewardType":4})"};
    int reward = -1;
    NetAPI::Lottery(
        3, [&](int r) { reward = r; }, nullptr);
    Frames(0.5f);
    EXPECT_EQ(reward, 4);
    ASSERT_EQ(transport->requests.size(), 1u);
    const engine::HttpRequest& r = transport->requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.url, "https://service.test/services/lottery");
    EXPECT_EQ(r.headers, std::vector<std::string>{"Content-Type: application/json;charset=utf-8"});
    EXPECT_EQ(r.timeoutSeconds, 10);
    EXPECT_EQ(r.body, R"({"did":"sdk-device","lotteryCount":3})");
    EXPECT_TRUE(LogContains("请求地址:https://service.test/services/lottery"));
}

// The first report is sent with the clock stopped and has no level members. The second has them as
// the last members, which the closing brace in the searched text confirms.
TEST_F(NetConfigManagerTest, IssueReportCarriesTheLevelOnlyOnceTheGameClockRuns) {
    bool clock = false;
    ServiceHost::Instance().gameClockStarted = [&] { return clock; };
    transport->answers = {R"({"code":0})", R"({"code":0})"};
    NetAPI::commitIssue("卡住了", nullptr, nullptr);
    Frames(0.5f);
    clock = true;
    NetAPI::commitIssue("again", nullptr, nullptr);
    Frames(0.5f);
    ASSERT_EQ(transport->requests.size(), 2u);
    EXPECT_EQ(transport->requests[0].body,
              R"({"did":"sdk-device","content":"卡住了","version":")" MANTIS_VERSION
              R"(","platform":"Android","deviceKind":"Desktop"})");
    EXPECT_NE(transport->requests[1].body.find(R"("level":1,"chapterId":1})"), std::string::npos);

    // The refusal is logged at once, and the request count stays at 2 even after more frames.
    GameSettings::Instance().NetEnable = false;
    NetAPI::commitIssue("off", nullptr, nullptr);
    EXPECT_TRUE(LogContains("提交失败：服务器未启用"));
    Frames(0.5f);
    EXPECT_EQ(transport->requests.size(), 2u);
}

TEST_F(NetConfigManagerTest, ConfigLoadsOnceAndFeedsTheValues) {
    transport->answers = {
        R"({"code":0,"config":{"androidQQKey":"server-key","androidQQNum":777,"lotteryEnable":"true",
            "lotteryStartTime":"2025-12-01","lotteryEndTime":"2026-1-5"}})"};
    // Before Init has loaded anything the key comes from the settings.
    EXPECT_EQ(config->GetQQKey(), "settings-key");
    config->Init();
    Frames(0.5f);
    EXPECT_TRUE(LogContains("加载服务器配置：成功"));
    EXPECT_EQ(config->GetQQKey(), "server-key");
    // The server sends this as a number, and it is given out as text.
    EXPECT_EQ(config->GetQQNum(), "777");
    EXPECT_TRUE(config->IsLotteryActiveOpen());
    // Month and day are padded to two digits for display, so 2026-1-5 becomes 2026年01月05日, while
    // the log keeps the text as sent.
    EXPECT_EQ(config->GetLotteryActiveTime(), "2025年12月01日-2026年01月05日");
    EXPECT_TRUE(LogContains("抽奖活动时间：2025-12-01——2026-1-5"));
    EXPECT_EQ(transport->requests.size(), 1u);
}

TEST_F(NetConfigManagerTest, ThreeAttemptsOneSecondApartThenTheSettings) {
    // No answer is queued, so each attempt fails. The requests stand at 1 after 0.5 seconds, 2
    // after 1.5 and 3 after 4.5, where a fourth would have shown if there were one.
    config->Init();
    Frames(0.5f);
    EXPECT_EQ(transport->requests.size(), 1u);
    Frames(1.0f);
    EXPECT_EQ(transport->requests.size(), 2u);
    Frames(3.0f);
    EXPECT_EQ(transport->requests.size(), 3u);
    EXPECT_EQ(LogCount("加载服务器配置：失败"), 3);
    EXPECT_EQ(config->GetQQNum(), "12345");
    EXPECT_TRUE(LogContains("抽奖活动未开启"));
}

TEST_F(NetConfigManagerTest, SuccessWithoutConfigEndsAfterOneRequest) {
    // A zero code ends the loading even without a config member, so there is no retry and the
    // config stays empty.
    transport->answers = {R"({"code":0})"};
    config->Init();
    Frames(3.0f);
    EXPECT_EQ(transport->requests.size(), 1u);
    EXPECT_TRUE(config->NetConfig().empty());
}

TEST_F(NetConfigManagerTest, LotteryWindowRules) {
    // Open and datesSet are separate, because a window that has not begun yet is closed but still
    // has its dates.
    struct Case {
        const char* config;
        bool open;
        bool datesSet;
    };
    // The test clock stands at 2026-01-01 00:00 UTC (08:00 at UTC+8).
    const std::vector<Case> cases = {
        {R"({"lotteryEnable":"true","lotteryStartTime":"2026-1-1","lotteryEndTime":"2026-1-1"})", true, true},
        {R"({"lotteryEnable":"true","lotteryStartTime":"2026-1-2","lotteryEndTime":"2026-1-9"})", false,
         true},
        {R"({"lotteryEnable":true,"lotteryStartTime":"2026-1-1","lotteryEndTime":"2026-1-1"})", false, false},
        {R"({"lotteryEnable":"true","lotteryStartTime":"2026/1/1","lotteryEndTime":"2026-1-1"})", false,
         false},
        {R"({"lotteryEnable":"true","lotteryStartTime":"2026-2-30","lotteryEndTime":"2026-3-1"})", false,
         false},
    };
    for (const Case& c : cases) {
        transport->answers = {std::string(R"({"code":0,"config":)") + c.config + "}"};
        // A new manager for each row, so that no dates remain from the row before.
        auto* manager = Make<NetConfigManager>("Config");
        manager->Init();
        Frames(0.5f);
        EXPECT_EQ(manager->IsLotteryActiveOpen(), c.open) << c.config;
        EXPECT_EQ(manager->StartTime() != 0, c.datesSet) << c.config;
    }
}

TEST_F(NetConfigManagerTest, NetworkOffMeansNoRequest) {
    GameSettings::Instance().NetEnable = false;
    config->Init();
    Frames(1.0f);
    // With the network off Init sends nothing at all, and the values come from the settings.
    EXPECT_TRUE(transport->requests.empty());
    EXPECT_EQ(config->GetQQNum(), "12345");
}

}  // namespace
