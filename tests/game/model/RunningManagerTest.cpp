/*
 * Checks how the player model moves with time, second by second while the game runs and in one
 * lump after a gap. Some tests drive RunningManager through Tick, Init or world steps, with a gap
 * made by setting the last settling time back from the test clock. Others call one update of
 * UserModel directly with a number of seconds. The base tables open no gates, so each test opens
 * what it needs. Hooks replace the makers of training events and eggs and merely record the calls.
 */
#include "model/RunningManager.h"

#include <gtest/gtest.h>

#include "ModelTestBase.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "model/ModelHooks.h"
#include "services/ServiceHost.h"

namespace {

class RunningManagerTest : public ModelTestBase {
  protected:
    void SetUp() override {
        ModelTestBase::SetUp();
        mRunning = engine::World::Instance()
                       .GetActiveScene()
                       .CreateObject("Running")
                       ->AddComponent<RunningManager>();
        Step();
        // Set after the Step, so that nothing the component does on starting can overwrite it.
        mRunning->CurScene = Constant::MainScene;
        ModelHooks::Instance().addTrainEvent = [this] { ++mTrainEvents; };
    }
    UserModel& Model() { return UserModel::Instance(); }
    // The model last settled `gapMs` ago.
    void SettledAgo(int64_t gapMs) { Model().mLastReflashTime = mClock->NowMs() - gapMs; }
    // Food needs its gate and a level 0 row for both the cap and the seconds per food. The rows
    // are appended, so calling this again needs a Restart first.
    static void OpenFood(int foodLimit, int recovery) {
        Gate("FeedUnlock", 0);
        Upgrade(StrengthType::FoodLimit, 0, static_cast<float>(foodLimit));
        Upgrade(StrengthType::FoodRecovery, 0, static_cast<float>(recovery));
    }
    // Both parents and the child are M1. A downTime of 0 means the egg is finished.
    MantisEggInfo Egg(int slot, int downTime) {
        MantisEggInfo egg;
        egg.slotIndex = slot;
        egg.downTime = downTime;
        egg.mantisInfo1.ID = egg.mantisInfo2.ID = egg.childMantisInfo.ID = "M1";
        return egg;
    }
    // Opens three slot gates and switches automatic breeding on, then puts finished eggs into
    // slots 0 and 1.
    void TwoFinishedEggsWithRoom() {
        for (int n = 1; n <= 3; ++n) Gate("AutoBreedSlot_" + std::to_string(n), 0);
        Model().mIsOpenAutoBreed = true;
        Model().mMantisEggInfos[0] = Egg(0, 0);
        Model().mMantisEggInfos[1] = Egg(1, 0);
    }

    RunningManager* mRunning = nullptr;
    // Counted by the hook, which adds nothing to mTrainEventInfos.
    int mTrainEvents = 0;
};

TEST_F(RunningManagerTest, GapsAboveFiveSecondsArePaidAsOfflineTime) {
    Gate("OfflineRewardsUnlock", 0);
    IdleCap(3600);
    struct Case {
        int64_t gapMs;
        int64_t idleSeconds;
    };
    // Up to 5000 ms a Tick pays a single second. From 5001 ms it pays the whole gap in full
    // seconds: 5001 gives 5 and 65,999 gives 65.
    for (const Case& c : {Case{1000, 1}, Case{5000, 1}, Case{5001, 5}, Case{65'999, 65}}) {
        // The cases share one model, so the sum has to start from 0 each time.
        Model().mOnHookCumulativeTime = 0;
        SettledAgo(c.gapMs);
        mRunning->Tick();
        EXPECT_EQ(Model().mOnHookCumulativeTime, c.idleSeconds) << c.gapMs;
        // The stamp moves to now in every case, so the same gap is not paid twice.
        EXPECT_EQ(Model().mLastReflashTime, mClock->NowMs());
    }
}

TEST_F(RunningManagerTest, StartPaysGapsOfAtLeastOneSecond) {
    Gate("OfflineRewardsUnlock", 0);
    IdleCap(3600);
    // Init has no five-second threshold: 999 ms pays nothing, 1000 pays 1 and 7500 pays 7.
    for (const auto& [gapMs, idle] : {std::pair<int64_t, int64_t>{999, 0}, {1000, 1}, {7'500, 7}}) {
        Restart();
        // Restart brings back only the base rows, so the gate and the cap are added again.
        Gate("OfflineRewardsUnlock", 0);
        IdleCap(3600);
        // The stamp must be set before Init, because Init settles the gap.
        SettledAgo(gapMs);
        Model().Init();
        EXPECT_EQ(Model().mOnHookCumulativeTime, idle) << gapMs;
    }
}

TEST_F(RunningManagerTest, ClockRunsEverySecondOnceStarted) {
    Gate("OfflineRewardsUnlock", 0);
    // A cap of 3 lies below the five seconds played, so idle time stops at 3 while the butterfly
    // countdown goes from 10 to 5.
    IdleCap(3);
    Model().mButterflyCD = 10;
    Model().mDataIsChanged = false;
    mRunning->Init();
    EXPECT_TRUE(mRunning->mIsInited);
    Step(5, 1.0f);
    EXPECT_EQ(Model().mOnHookCumulativeTime, 3);  // held at the cap
    EXPECT_EQ(Model().mButterflyCD, 5);
    EXPECT_TRUE(Model().mDataIsChanged);
}

TEST_F(RunningManagerTest, NothingMovesWhileNetworkTimeIsUntrusted) {
    GameSettings::Instance().NTP_CHECK_ENABLE = true;
    auto* untrusted = engine::World::Instance().GetActiveScene().CreateObject("Ntp");
    // mTime must not be used from here on. The Step lets the old clock go before the second one is
    // added, so that Instance() answers the new one.
    engine::World::Instance().Destroy(mTime->GetGameObject());
    Step();
    untrusted->AddComponent<WorldTimeManager>();
    Step();
    ASSERT_FALSE(WorldTimeManager::Instance()->IsWorldTimeSafe());
    Model().mButterflyCD = 10;
    SettledAgo(60'000);
    const int64_t stamp = Model().mLastReflashTime;
    mRunning->Tick();
    // The direct call is tried as well as Tick, since the model has to hold still on both paths.
    Model().UpdateOffLineData(60);
    EXPECT_EQ(Model().mButterflyCD, 10);
    // The stamp stays too, so the gap is not marked as settled.
    EXPECT_EQ(Model().mLastReflashTime, stamp);
}

TEST_F(RunningManagerTest, OfflineFoodPaysTheCountdownThenWholeIntervals) {
    struct Case {
        int limit;
        int64_t count, downTime, away;
        int64_t expectedCount, expectedDownTime;
    };
    // First case: the countdown of 10 gives one food, the remaining 90 seconds hold one interval
    // of 60 and leave 30, so the count is 3 + 2 = 5 and the countdown 60 - 30 = 30. With a limit
    // of 4 the first food fills the store and the countdown returns to 60. Four seconds only take
    // 10 down to 6. A full store changes nothing.
    for (const Case& c : {Case{50, 3, 10, 100, 5, 30}, Case{4, 3, 10, 100, 4, 60}, Case{50, 3, 10, 4, 3, 6},
                          Case{3, 3, 10, 100, 3, 10}}) {
        // Clears the food rows of the previous case, which would otherwise remain beside the new
        // ones.
        Restart();
        OpenFood(c.limit, 60);
        Model().mFoodCount = c.count;
        Model().mFoodDownTime = c.downTime;
        Model().UpdateOffLineFoodCount(c.away);
        EXPECT_EQ(Model().mFoodCount, c.expectedCount) << c.limit << " " << c.away;
        EXPECT_EQ(Model().mFoodDownTime, c.expectedDownTime) << c.limit << " " << c.away;
    }
}

TEST_F(RunningManagerTest, FoodAtItsCapHoldsItsCountdown) {
    OpenFood(5, 60);
    Model().mFoodCount = 5;
    Model().mFoodDownTime = 20;
    Model().UpdateFoodDownTime();
    EXPECT_EQ(Model().mFoodDownTime, 20);
    Model().mFoodCount = 4;
    Model().UpdateFoodDownTime();
    EXPECT_EQ(Model().mFoodDownTime, 19);
    // The last second adds the food and starts a new countdown of 60, even though the store is now
    // full.
    Model().mFoodDownTime = 1;
    Model().UpdateFoodDownTime();
    EXPECT_EQ(Model().mFoodCount, 5);
    EXPECT_EQ(Model().mFoodDownTime, 60);
}

TEST_F(RunningManagerTest, OfflineTrainingEventsFillTheFreePlaces) {
    Gate("TrainEventUnlock", 0);
    struct Case {
        int pending;
        int expectedEvents;
    };
    // The first event comes after 5 seconds and the other 600 seconds hold two intervals of 300,
    // so three are due. The limit of 3 from EventMaxCount leaves room for 3, 1 or 0 of them.
    for (const Case& c : {Case{0, 3}, Case{2, 1}, Case{3, 0}}) {
        mTrainEvents = 0;
        Model().mTrainEventInfos.clear();
        for (int i = 0; i < c.pending; ++i) Model().mTrainEventInfos[i] = TrainEventInfo{};
        Model().mTrainEventTriggerDownTime = 5;
        Model().UpdateOffLineTrainEventDownTime(605);
        EXPECT_EQ(mTrainEvents, c.expectedEvents) << c.pending;
        // The countdown is compared only when at least one place was free.
        if (c.pending < 3) {
            EXPECT_EQ(Model().mTrainEventTriggerDownTime, 300) << c.pending;
        }
    }
}

TEST_F(RunningManagerTest, OfflineCardDrawChargesRefill) {
    Model().mDrawCardHeroMantisAdsTimes = 2;
    Model().mDrawCardHeroMantisAdsCD = 20;
    // The first charge comes after 20 seconds; the other 230 hold two intervals of 100 and leave
    // 30. That makes 2 + 3 = 5 charges, below the limit of 10, and a countdown of 100 - 30 = 70.
    Model().UpdateOffLineDrawCardHeroMantisAdsTimesCD(250);
    EXPECT_EQ(Model().mDrawCardHeroMantisAdsTimes, 5);
    EXPECT_EQ(Model().mDrawCardHeroMantisAdsCD, 70);
}

TEST_F(RunningManagerTest, OnlineFinishedEggsMoveOneASecondWithAReplacementAwayFromTheFarm) {
    TwoFinishedEggsWithRoom();
    Listen(Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE);
    std::vector<int> laidInto;
    ModelHooks::Instance().mantisByFinialZiZhi = [](int) { return std::vector<int64_t>{11, 12, 13}; };
    // The hook only notes the slot and lays no egg, so mMantisEggInfos shrinks as eggs move out.
    // It refers to a local, so it is valid only during this test.
    ModelHooks::Instance().generateEgg = [&](int64_t a, int64_t b, int slot) {
        EXPECT_NE(a, b);
        laidInto.push_back(slot);
    };
    mRunning->CurScene = Constant::BattleScene;
    // One call moves one egg although both are finished; the second has to wait for the next call.
    Model().UpdateMantisEggDownTime();
    EXPECT_EQ(Model().mWareHouseEggInfos.size(), 1u);
    EXPECT_EQ(Model().mMantisEggInfos.size(), 1u);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE), 1);
    Model().UpdateMantisEggDownTime();
    EXPECT_EQ(Model().mWareHouseEggInfos.size(), 2u);
    EXPECT_EQ(laidInto, (std::vector<int>{0, 1}));

    mRunning->CurScene = Constant::MainScene;
    Model().mMantisEggInfos[2] = Egg(2, 0);
    Model().UpdateMantisEggDownTime();
    EXPECT_EQ(laidInto.size(), 2u);  // the farm lays its own eggs
}

TEST_F(RunningManagerTest, OfflineFinishedEggsMoveAtOnceWithoutReplacement) {
    TwoFinishedEggsWithRoom();
    // Replaces the zeros set by the helper: 30 and 50 run out within 60 seconds, while 900 goes
    // down to 840.
    Model().mMantisEggInfos[0].downTime = 30;
    Model().mMantisEggInfos[1].downTime = 50;
    Model().mMantisEggInfos[2] = Egg(2, 900);
    int laid = 0;
    ModelHooks::Instance().generateEgg = [&](int64_t, int64_t, int) { ++laid; };
    // Away from the farm, where the online update would lay replacements, so the count of 0 comes
    // from the offline path.
    mRunning->CurScene = Constant::BattleScene;
    Model().UpdateOffLineEggDownTime(60);
    EXPECT_EQ(Model().mWareHouseEggInfos.size(), 2u);
    ASSERT_EQ(Model().mMantisEggInfos.size(), 1u);
    EXPECT_EQ(Model().mMantisEggInfos.at(2).downTime, 840);
    EXPECT_EQ(laid, 0);
}

TEST_F(RunningManagerTest, AwayGoldGrowsOnlyOutsideTheFarmScenes) {
    Gate("SnailUnlock", 0);
    for (const auto& [scene, gain] : {std::pair<const char*, int64_t>{Constant::MainScene, 0},
                                      {Constant::StartScene, 0},
                                      {Constant::BattleScene, 1},
                                      {Constant::PkScene, 1}}) {
        // Reset for each scene, so the gain is that of a single update.
        Model().mMantisFallGoldOffLineTime = 0;
        mRunning->CurScene = scene;
        Model().UpdateMantisFallGoldTime();
        EXPECT_EQ(Model().mMantisFallGoldOffLineTime, gain) << scene;
    }
}

}  // namespace
