/*
 * Checks how ReflashDataManager decides that a new day has begun and what then happens to its
 * stored values. The fixture registers a counting listener for the reflash event and creates a
 * WorldTimeManager first; a test then typically seeds PlayerPrefsEx with a last login time, sets
 * the test clock and calls Init on a fresh manager. Results are read back through the listener's
 * count, the stored timestamp and the store's own getters.
 */
#include "framework/ReflashDataManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/CommonEventType.h"
#include "framework/GameSettings.h"
#include "framework/MessageManager.h"
#include "framework/PlayerPrefsEx.h"
#include "services/ServiceHost.h"
#include "services/WorldTimeManager.h"
#include "support/EngineTest.h"

namespace {

struct NewDayListener : IMessageHandler {
    void MessageCallbackHandler(const std::string&, const std::any&) override { ++days; }
    int days = 0;
};

constexpr int64_t kHourInMs = 3600000;

class ReflashDataManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_REFLASH_DATA, &listener);
        // Network-time checking is off in the shipped settings: the time is trusted.
        time = engine::World::Instance()
                   .GetActiveScene()
                   .CreateObject("WorldTimeManager")
                   ->AddComponent<WorldTimeManager>();
        Step();
    }
    void TearDown() override {
        // The listener is a member of this fixture while MessageManager is a singleton, so it is
        // unregistered before the fixture is destroyed; otherwise a later event could call through
        // a dangling pointer.
        MessageManager::Instance().RemoveListenerAll(&listener);
        EngineTest::TearDown();
    }
    ReflashDataManager* Make() {
        auto* object = engine::World::Instance().GetActiveScene().CreateObject("ReflashDataManager");
        return object->AddComponent<ReflashDataManager>();
    }
    // 2026-01-01 at the given UTC hour and minute.
    static int64_t At(int hour, int minute = 0) { return 1767225600000 + hour * kHourInMs + minute * 60000; }
    NewDayListener listener;
    WorldTimeManager* time = nullptr;
};

TEST_F(ReflashDataManagerTest, FirstStartOnlyRecordsTheTime) {
    Make()->Init();
    EXPECT_EQ(listener.days, 0);
    EXPECT_EQ(PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE),
              std::to_string(mClock->NowMs()));
}

TEST_F(ReflashDataManagerTest, TheDayChangesAtSixteenHundredUtc) {
    struct Case {
        int64_t last;
        int64_t now;
        int resets;
    };
    // A reset needs a later UTC+8 date, not a number of elapsed hours. At(-1) is 07:00 and At(1)
    // is 09:00 on 1 January at UTC+8, so nothing fires. At(20) is already 04:00 on 2 January, and
    // going back from there to At(10) must not fire either, though the stored time still becomes
    // the current one.
    const std::vector<Case> cases = {
        {At(15, 59), At(16, 0), 1},            // 23:59 -> 00:00 at UTC+8
        {At(-1), At(1), 0},                    // 23:00 UTC -> 01:00 UTC: the same UTC+8 date
        {At(10), At(10) + 72 * kHourInMs, 1},  // three days later: one reset
        {At(20), At(10), 0},                   // the clock went back
    };
    for (const Case& c : cases) {
        listener.days = 0;
        PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, std::to_string(c.last));
        mClock->SetNowMs(c.now);
        ReflashDataManager* store = Make();
        store->Init();
        EXPECT_EQ(listener.days, c.resets) << c.last << " -> " << c.now;
        EXPECT_EQ(PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE), std::to_string(c.now));
    }
}

TEST_F(ReflashDataManagerTest, ANewDayWhileRunningClearsTheStoreWithinAMinute) {
    mClock->SetNowMs(At(15, 59));
    ReflashDataManager* store = Make();
    store->Init();
    store->SetInt("SAVE_KEY_SEND_EMAIL_KEY", 3);
    Advance(30.0f, 0.5f);
    EXPECT_EQ(store->GetInt("SAVE_KEY_SEND_EMAIL_KEY"), 3);
    // 61 seconds after 15:59:00 it is 16:00:01, past the boundary and past a full minute of
    // running, so a check made once a minute has had its turn.
    Advance(31.0f, 0.5f);
    EXPECT_EQ(listener.days, 1);
    EXPECT_EQ(store->GetInt("SAVE_KEY_SEND_EMAIL_KEY"), 0);
    EXPECT_FALSE(PlayerPrefsEx::HasKey(ReflashDataManager::REFLASH_DATA_KEY));
    EXPECT_TRUE(LogContains("清除昨日数据"));
}

TEST_F(ReflashDataManagerTest, ValuesSurviveARestartAndReadLeniently) {
    ReflashDataManager* store = Make();
    store->Init();
    store->SetBool("flag", true);
    store->SetInt("count", 5);
    store->SetString("text", "abc");
    ReflashDataManager* again = Make();
    again->Init();
    // Values are read across types: true comes back as the number 1, 5 does not count as true, and
    // text that is no number gives 0.
    EXPECT_EQ(again->GetInt("flag"), 1);
    EXPECT_FALSE(again->GetBool("count"));
    EXPECT_EQ(again->GetInt("count"), 5);
    EXPECT_EQ(again->GetInt("text"), 0);
    EXPECT_EQ(again->GetString("text"), "abc");
    EXPECT_EQ(again->GetString("missing"), std::nullopt);
    EXPECT_FALSE(again->GetBool("missing"));
}

TEST_F(ReflashDataManagerTest, AnUndecodableStoreStartsEmpty) {
    PlayerPrefsEx::SetString(ReflashDataManager::REFLASH_DATA_KEY, "not base64 !!");
    ReflashDataManager* store = Make();
    store->Init();
    EXPECT_EQ(store->GetString("x"), std::nullopt);
}

TEST_F(ReflashDataManagerTest, NoCheckWhileNetworkTimeIsUntrusted) {
    GameSettings::Instance().NTP_CHECK_ENABLE = true;
    ServiceHost::Instance().settings.NtpServers.clear();  // no server: the time stays untrusted
    engine::World::Instance()
        .GetActiveScene()
        .CreateObject("WorldTimeManager")
        ->AddComponent<WorldTimeManager>();
    Step();
    PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, std::to_string(At(-20)));
    ReflashDataManager* store = Make();
    store->Init();
    // 61 seconds cover the check made while running as well as the one in Init. The old timestamp
    // has to stay, because overwriting it would lose the day change that is still due once the
    // time becomes trusted.
    Advance(61.0f, 0.5f);
    EXPECT_EQ(listener.days, 0);
    EXPECT_EQ(PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE), std::to_string(At(-20)));
}

}  // namespace
