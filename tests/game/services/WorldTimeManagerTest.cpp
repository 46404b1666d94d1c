#include "services/WorldTimeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/net/NtpClient.h"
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
        // Answers are only believed after the build day; the fake servers answer from this clock.
        mClock->SetNowMs(engine::NtpClient::EarliestTrustedUnixMs() + 8 * 86400000LL);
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
    // Second by second, each second's workers finished before the clock moves on.
    void AdvanceSettled(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Advance(1.0f, 0.25f);
            engine::WorkerGroup::Shared().JoinAll();
        }
    }
    // Seconds (whole, settled) until the server hears from us again; limit + 1 when it does not.
    int SecondsUntilNextRequest(const FakeNtpServer& server, int limit) {
        const int before = server.Requests();
        for (int second = 1; second <= limit; ++second) {
            AdvanceSettled(1);
            if (server.Requests() > before) return second;
        }
        return limit + 1;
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

// A refused answer fails the query and leaves the offset alone; the server is asked again only after
// its back-off, and then a proper answer is taken.
TEST_F(WorldTimeManagerTest, ARefusedAnswerFailsTheQueryAndTheServerIsAskedAgainAfterItsBackOff) {
    const int64_t buildDayFromClock = engine::NtpClient::EarliestTrustedUnixMs() - mClock->NowMs();
    struct Case {
        const char* what;
        int stratum;
        int64_t offsetMs;
    };
    for (const Case& c :
         {Case{"bad stratum", 16, 0}, Case{"a time before the build", 2, buildDayFromClock - 3600000},
          Case{"a time near 1900", 2, -mClock->NowMs() - 2208988800000LL + 1000}}) {
        mLog.clear();
        FakeNtpServer server;
        server.stratum = c.stratum;
        server.offsetMs = c.offsetMs;
        UseServers({&server});
        WorldTimeManager* m = StartManager();
        Settle();
        Step();
        EXPECT_FALSE(m->IsWorldTimeSafe()) << c.what;
        EXPECT_TRUE(LogContains("获取时间失败")) << c.what;
        EXPECT_EQ(m->OffsetTime(), 0) << c.what;
        server.stratum = 2;
        server.offsetMs = 0;
        const int gap = SecondsUntilNextRequest(server, 63);
        EXPECT_GE(gap, 59) << c.what;
        EXPECT_LE(gap, 62) << c.what;
        Settle();
        EXPECT_TRUE(m->IsWorldTimeSafe()) << c.what;
        EXPECT_EQ(server.Requests(), 2) << c.what;
    }
}

// Every kind of refused answer backs off the same way: doubling from 60 s up to 30 minutes, one log
// line per back-off (not one per answer or per second); a proper answer ends it.
struct RefusedAnswer {
    const char* name;
    const char* why;  // as the log line gives it
    void (*answer)(FakeNtpServer&);
};

class RefusedAnswerTest : public WorldTimeManagerTest, public testing::WithParamInterface<RefusedAnswer> {};

TEST_P(RefusedAnswerTest, LeavesThatServerAloneForADoublingCappedBackOff) {
    FakeNtpServer server;
    GetParam().answer(server);
    UseServers({&server});
    WorldTimeManager* m = StartManager();
    Settle();
    EXPECT_EQ(LogCount("NTP answer refused, " + std::string(GetParam().why)), 1);
    // Each back-off, in seconds (the tick adds up to a second).
    const std::vector<int> backOffs = {60, 120, 240, 480, 960, 1800, 1800};
    for (int backOff : backOffs) {
        const int gap = SecondsUntilNextRequest(server, backOff + 3);
        EXPECT_GE(gap, backOff - 1) << "asked again within a back-off of " << backOff << " s";
        EXPECT_LE(gap, backOff + 2) << "not asked again after a back-off of " << backOff << " s";
        Settle();
        EXPECT_TRUE(LogContains("not asked again for " + std::to_string(std::min(backOff * 2, 1800)) + " s"))
            << backOff;
    }
    EXPECT_EQ(server.Requests(), int(backOffs.size()) + 1);
    EXPECT_EQ(LogCount("NTP answer refused, "), server.Requests());
    EXPECT_EQ(LogCount("获取时间失败"), server.Requests());
    EXPECT_FALSE(m->IsWorldTimeSafe());
    // A proper answer ends the back-off: the next refusal starts again at 60 s.
    server.stratum = 2;
    server.mode = 4;
    server.echoOrigin = true;
    server.offsetMs = 0;
    SecondsUntilNextRequest(server, 1803);
    Settle();
    ASSERT_TRUE(m->IsWorldTimeSafe());
    GetParam().answer(server);
    engine::World::Instance().SendApplicationFocus(true);
    EXPECT_LE(SecondsUntilNextRequest(server, 3), 2);
    const int gap = SecondsUntilNextRequest(server, 63);
    EXPECT_GE(gap, 59);
    EXPECT_LE(gap, 62);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedAnswerTest,
    testing::Values(RefusedAnswer{"KissOfDeath", "kiss of death", [](FakeNtpServer& s) { s.stratum = 0; }},
                    RefusedAnswer{"TimeNear1900", "time before the program was built",
                                  [](FakeNtpServer& s) {
                                      s.offsetMs = -engine::Clock::Current().NowMs() - 2208988800000LL + 1000;
                                  }},
                    RefusedAnswer{"BadStratum", "bad stratum", [](FakeNtpServer& s) { s.stratum = 16; }},
                    RefusedAnswer{"ClientModePacket", "not a server reply",
                                  [](FakeNtpServer& s) { s.mode = 3; }},
                    RefusedAnswer{"ForeignOrigin", "origin time does not match the request",
                                  [](FakeNtpServer& s) { s.echoOrigin = false; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the server that refused backs off; one that does not answer at all is asked again at each
// tick after its query failed.
TEST_F(WorldTimeManagerTest, TheBackOffIsPerServer) {
    Settings().NtpReceiveTimeoutMs = 50;
    FakeNtpServer refusing;
    FakeNtpServer silent;
    refusing.stratum = 0;
    silent.silent = true;
    UseServers({&refusing, &silent});
    WorldTimeManager* m = StartManager();
    Settle();
    AdvanceSettled(30);
    EXPECT_EQ(refusing.Requests(), 1);
    EXPECT_GE(silent.Requests(), 10);
    silent.silent = false;
    AdvanceSettled(3);
    EXPECT_TRUE(m->IsWorldTimeSafe());
    EXPECT_EQ(refusing.Requests(), 1);
}

// Quitting stops the workers: one waiting for a server that never answers gives up within a
// receive slice instead of after its 9 s time-out. The bound is generous; the figure is printed.
TEST_F(WorldTimeManagerTest, QuittingDoesNotWaitForASilentServer) {
    Settings().NtpReceiveTimeoutMs = 9000;
    FakeNtpServer server;
    server.silent = true;
    UseServers({&server});
    StartManager();
    ASSERT_TRUE(server.WaitForRequests(1));
    const auto start = std::chrono::steady_clock::now();
    engine::WorkerGroup::Shared().StopAll();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("stopping the time workers took %.3f s\n", seconds);
    EXPECT_LT(seconds, 3.0);
    EXPECT_TRUE(LogContains("stopped"));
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
