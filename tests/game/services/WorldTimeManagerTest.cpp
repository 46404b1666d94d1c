#include "services/WorldTimeManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/net/WorkerGroup.h"
#include "framework/CommonEvent.h"
#include "framework/CommonEventType.h"
#include "framework/GameSettings.h"
#include "framework/MessageManager.h"
#include "game/services/ServicesTest.h"
#include "support/FakeNtpServer.h"

namespace {

using testing_support::FakeNtpServer;

class WorldTimeManagerTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        GameSettings::Instance().NTP_CHECK_ENABLE = true;
        Settings().NtpReceiveTimeoutMs = 300;
    }
    void UseServers(std::initializer_list<FakeNtpServer*> servers) {
        Settings().NtpServers.clear();
        for (auto* s : servers) Settings().NtpServers.push_back(s->Address());
    }
    WorldTimeManager* StartManager() {
        Make<CommonEvent>("CommonEvent");  // turns the engine's focus change into the bus route
        auto* m = Make<WorldTimeManager>("WorldTimeManager");
        Step();  // Start: the first query
        return m;
    }
    // Lets the workers finish, then one frame sees their result.
    void Settle() {
        engine::WorkerGroup::Shared().JoinAll();
        Step();
    }
};

TEST_F(WorldTimeManagerTest, WithCheckingOffTimeIsAlwaysTrustedAndNothingIsAsked) {
    GameSettings::Instance().NTP_CHECK_ENABLE = false;
    FakeNtpServer server;
    UseServers({&server});
    WorldTimeManager* m = StartManager();
    Advance(3.0f);
    EXPECT_TRUE(m->IsWorldTimeSafe());
    engine::World::Instance().SendApplicationFocus(true);
    EXPECT_TRUE(m->IsWorldTimeSafe());
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(m->TimestampNow(), mClock->NowMs());
}

TEST_F(WorldTimeManagerTest, SmallDifferencesKeepTheOffsetLargeOnesReplaceIt) {
    struct Case {
        int64_t aheadMs;
        int64_t expectedOffset;
    };
    for (const Case& c : {Case{20000, 0}, Case{31000, 31000}, Case{-45000, -45000}}) {
        FakeNtpServer server;
        server.offsetMs = c.aheadMs;
        server.Hold();
        UseServers({&server});
        WorldTimeManager* m = StartManager();
        ASSERT_TRUE(server.WaitForRequests(1));
        EXPECT_FALSE(m->IsWorldTimeSafe());
        server.Release();
        Settle();
        EXPECT_TRUE(m->IsWorldTimeSafe());
        EXPECT_NEAR(double(m->OffsetTime()), double(c.expectedOffset), 1.0) << c.aheadMs;
        EXPECT_TRUE(LogContains("获取时间成功："));
    }
}

TEST_F(WorldTimeManagerTest, OnlyTheFirstAnswerOfAQueryCounts) {
    FakeNtpServer first;
    FakeNtpServer second;
    first.offsetMs = 60000;
    second.offsetMs = 120000;
    UseServers({&first, &second});
    WorldTimeManager* m = StartManager();
    Settle();
    EXPECT_EQ(first.Requests() + second.Requests(), 2);
    const double offset = double(m->OffsetTime());
    EXPECT_TRUE(std::abs(offset - 60000) <= 1 || std::abs(offset - 120000) <= 1) << offset;
}

TEST_F(WorldTimeManagerTest, InvalidAnswersFailTheQueryAndANewOneFollows) {
    FakeNtpServer server;
    server.stratum = 0;
    UseServers({&server});
    WorldTimeManager* m = StartManager();
    Settle();
    Step();
    EXPECT_FALSE(m->IsWorldTimeSafe());
    EXPECT_TRUE(LogContains("获取时间失败"));
    EXPECT_EQ(m->OffsetTime(), 0);
    server.stratum = 2;
    Advance(1.1f);  // the one-second tick starts the next query
    Settle();
    EXPECT_TRUE(m->IsWorldTimeSafe());
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(WorldTimeManagerTest, FocusRegainedDistrustsTheClockUntilTheNextAnswer) {
    FakeNtpServer server;
    UseServers({&server});
    WorldTimeManager* m = StartManager();
    Settle();
    ASSERT_TRUE(m->IsWorldTimeSafe());
    engine::World::Instance().SendApplicationFocus(true);
    EXPECT_FALSE(m->IsWorldTimeSafe());
    EXPECT_TRUE(LogContains("非安全时间"));
    Advance(1.1f);
    Settle();
    EXPECT_TRUE(m->IsWorldTimeSafe());
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
    EXPECT_FALSE(m->IsWorldTimeSafe());
}

TEST_F(WorldTimeManagerTest, ASilentServerEndsTheQueryAtTheTimeOutAndANewQueryFollows) {
    Settings().NtpReceiveTimeoutMs = 60000;  // the game's time-out, not the socket's, ends the query
    FakeNtpServer server;
    server.Hold();
    UseServers({&server});
    WorldTimeManager* m = StartManager();
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(m->PendingCount(), 1);
    Advance(WorldTimeManager::kQueryTimeoutSeconds - 0.7f, 0.5f);
    EXPECT_EQ(m->PendingCount(), 1);
    EXPECT_FALSE(LogContains("获取时间失败"));
    Advance(1.0f, 0.5f);
    EXPECT_TRUE(LogContains("获取时间失败"));
    EXPECT_FALSE(m->IsWorldTimeSafe());
    Advance(1.0f, 0.5f);
    EXPECT_TRUE(server.WaitForRequests(2));
    server.stratum = 16;  // the kept requests now get answers that fail at once
    server.Release();
    Settle();
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_FALSE(m->IsWorldTimeSafe());
}

TEST_F(WorldTimeManagerTest, AQueryWhileOneIsPendingIsRefused) {
    FakeNtpServer server;
    server.Hold();
    UseServers({&server});
    WorldTimeManager* m = StartManager();
    int64_t answer = -1;
    m->GetWorldTime([&](int64_t t) { answer = t; });
    EXPECT_TRUE(LogContains("当前正在更新世界时间，无法重复获取"));
    EXPECT_EQ(answer, -1);
    server.stratum = 16;
    server.Release();
    Settle();
    Step();
    int64_t failed = -1;
    m->GetWorldTime([&](int64_t t) { failed = t; });
    Settle();
    Step();
    EXPECT_EQ(failed, 0);
}

TEST_F(WorldTimeManagerTest, GmOfflineTimeMovesTheClockAndIsKept) {
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    GameSettings::Instance().NTP_CHECK_ENABLE = false;
    WorldTimeManager* m = StartManager();
    const int64_t before = m->TimestampNow();
    m->AddGMOffLineTime(60);
    EXPECT_EQ(m->TimestampNow() - before, 60000);
    EXPECT_EQ(ServiceHost::Instance().GetPrefInt("KEY_GM_OFFLINE_TIME"), 60);
    auto* again = Make<WorldTimeManager>("WorldTimeManager2");
    Step();
    EXPECT_EQ(again->GetGMOffLineTime(), 60);
}

TEST_F(WorldTimeManagerTest, UpdateWorldTimeAsksThePlayerAfterAFailure) {
    GameSettings::Instance().NTP_CHECK_ENABLE = false;
    WorldTimeManager* m = StartManager();
    GameSettings::Instance().NTP_CHECK_ENABLE = true;
    FakeNtpServer server;
    server.stratum = 16;  // every answer fails
    UseServers({&server});
    // The component copied the switch when it started; a second one takes it on.
    auto* checking = Make<WorldTimeManager>("Checking");
    Step();
    Settle();
    Step();
    checking->StartRoutine(checking->UpdateWorldTime());
    Settle();
    Step(2);
    EXPECT_EQ(pops, std::vector<std::string>{"连接超时，请检查网络后重试"});
    EXPECT_TRUE(m->IsWorldTimeSafe());
}

}  // namespace
