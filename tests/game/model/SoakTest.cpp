#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/ShippedTables.h"
#include "engine/core/Random.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/ReflashDataManager.h"
#include "framework/SerializeHelper.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "services/AdManager.h"
#include "services/SDKManager.h"
#include "services/WorldTimeManager.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

// The sanitizer build runs a shorter season.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDays = 30;
#else
constexpr int kDays = 90;
#endif

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kUtc8Ms = 8 * 3'600'000;

int64_t DayAtUtc8(int64_t ms) {
    return (ms + kUtc8Ms) / kDayMs;
}

std::string Encoded(const UserModelRecord& record) {
    return SerializeHelper::BinarySerilizeToString(record);
}

// Counts of what the scripted player did and what the rules answered.
struct Tally {
    int done = 0;
    int refused = 0;
    int hatched = 0;
    int laid = 0;
    int sold = 0;
    int devoured = 0;
    int trainEvents = 0;
    int battlesWon = 0;
    int64_t ticks = 0;
    int dayResets = 0;
};

// A season of play on the shipped tables: the game clock ticks through the player's sessions, the
// time between them is paid as offline time, the daily store resets at each UTC+8 day change, and a
// seeded player lays, hatches, sells, devours, answers training events, signs in, claims and fights.
class SoakTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadShippedTables();
        BuildServices();
        engine::Random::Instance().Seed(20260101);
        UserModel& model = UserModel::Instance();
        model.mFinishedGuideGroupList.push_back(StaticDataInterface::Guide.GetStartGuideGroupID());
        model.Init();
        mRunning->mIsInited = true;
        mDay = DayAtUtc8(mClock->NowMs());
    }

    static void LoadShippedTables() {
        StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
        StaticDataInterface::Init();
    }

    void BuildServices() {
        auto& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Time")->AddComponent<WorldTimeManager>();
        scene.CreateObject("Sdk")->AddComponent<SDKManager>();
        mDaily = scene.CreateObject("Daily")->AddComponent<ReflashDataManager>();
        mRunning = scene.CreateObject("Running")->AddComponent<RunningManager>();
        scene.CreateObject("Ads")->AddComponent<AdManager>();
        Step();
        mRunning->CurScene = Constant::MainScene;
        mDaily->Init();
        GameUi::Sink& sink = GameUi::Current();
        sink.createDialog = [](const std::string&, GameUi::ParametersPtr, GameUi::CompleteCallback done) {
            if (done) done(true);
        };
        sink.addTip = [](const std::string&) {};
        for (const auto& [id, row] : StaticDataInterface::Intruder.mDatas) mIntruders.push_back(id);
    }

    static UserModel& Model() { return UserModel::Instance(); }
    static int Pick(int n) { return n <= 0 ? 0 : engine::Random::Instance().Range(0, n); }
    static bool Chance(int percent) { return Pick(100) < percent; }

    static int CountInBreedArea() { return static_cast<int>(GameFunction::GetInBreedMantis().size()); }

    static int64_t PickUid() {
        const auto& owned = Model().mMyMantisInfos;
        if (owned.empty()) return 0;
        return std::next(owned.begin(), Pick(static_cast<int>(owned.size())))->first;
    }

    // ---- the clock ----------------------------------------------------------------------------

    // The daily store checks whenever the calendar day at UTC+8 has moved on.
    void PassDayChange() {
        const int64_t day = DayAtUtc8(mClock->NowMs());
        if (day == mDay) return;
        mDay = day;
        mDaily->CkeckReflash();
        ++mTally.dayResets;
    }

    void TickOneSecond() {
        mClock->AdvanceMs(1000);
        mRunning->Tick();
        ++mTally.ticks;
        PassDayChange();
    }

    // Away from the game: the first tick back pays the gap as offline time.
    void StayAway(int64_t seconds) {
        mClock->AdvanceMs(seconds * 1000 - 1000);
        TickOneSecond();
        ExpectInvariants("offline catch-up");
    }

    // A session: the clock ticks every second and the player acts every few seconds; leaving the
    // game sends the save route.
    void PlaySession(int64_t seconds) {
        SignInAndClaim();
        int64_t nextAction = 1 + Pick(30);
        for (int64_t s = 1; s <= seconds; ++s) {
            TickOneSecond();
            if (s < nextAction) continue;
            nextAction = s + 1 + Pick(30);
            PlayerAction();
        }
        MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    }

    // ---- the scripted player -------------------------------------------------------------------

    void Count(int code) { ++(code == ApiHelper::kDone ? mTally.done : mTally.refused); }
    ApiHelper::CodeCallback Counted() {
        return [this](int code) { Count(code); };
    }
    ApiHelper::GoodsCallback CountedGoods() {
        return [this](int code, const GoodsList*) { Count(code); };
    }

    void SignInAndClaim() {
        ApiHelper::SignIn(CountedGoods());
        ApiHelper::ReceiveGuideTaskReward(CountedGoods());
        std::vector<std::string> tasks;
        for (const auto& [id, task] : Model().mAllChallengeTaskInfos) tasks.push_back(id);
        for (const std::string& id : tasks) ApiHelper::ReceiveChallengeTaskReward(id, CountedGoods());
        std::vector<std::string> rewards;
        for (const auto& [id, claimed] : Model().mChallengeTaskRoundRewards) rewards.push_back(id);
        for (const std::string& id : rewards) ApiHelper::ReceiveChallengeTaskRoundReward(id, CountedGoods());
        std::vector<std::string> achievements;
        for (const auto& [id, task] : Model().mAchievementInfos) achievements.push_back(id);
        for (const std::string& id : achievements) ApiHelper::ReceiveAchievementReward(id, CountedGoods());
        ApiHelper::RececiveOnHookReward(1, CountedGoods());
        ExpectInvariants("sign-in and claims");
    }

    void LayEgg() {
        const std::vector<MyMantisInfo*> breeding = GameFunction::GetInBreedMantis();
        if (breeding.size() < 2) return;
        const int first = Pick(static_cast<int>(breeding.size()));
        int second = Pick(static_cast<int>(breeding.size()) - 1);
        if (second >= first) ++second;
        const int slot = Pick(GameFunction::GetEggSlotCount());
        ApiHelper::GenerateEgg(breeding[static_cast<size_t>(first)]->uid,
                               breeding[static_cast<size_t>(second)]->uid, slot,
                               [this](int code, const MantisEggInfo*) {
                                   Count(code);
                                   mTally.laid += code == ApiHelper::kDone;
                               });
    }

    // A hatch from the nest or the warehouse; a twin offer is claimed now and then while there is room.
    ApiHelper::HatchCallback CheckedHatch() {
        const int before = CountInBreedArea();
        const int capacity = GameFunction::GetBreedSlotNumber();
        return [this, before, capacity](int code, const BreedEggResultInfo& result) {
            Count(code);
            if (code != ApiHelper::kDone) return;
            ++mTally.hatched;
            ASSERT_LT(before, capacity) << "a hatch into a full breeding area";
            ASSERT_LE(CountInBreedArea(), capacity) << "hatching overfilled the breeding area";
            if (result.doubleEggMantisInfo && GameFunction::BreedAreaIsHasEmptySlot() && Chance(50))
                ApiHelper::AddMyMantis(result.doubleEggMantisInfo, MantisPlace::Breed);
        };
    }

    void Hatch() {
        const auto& stored = Model().mWareHouseEggInfos;
        if (!stored.empty() && Chance(40)) {
            const int index = Pick(static_cast<int>(stored.size()));
            if (Chance(20)) ApiHelper::ClearWareHorseMantisEggDownTime(index, Counted());
            return ApiHelper::OpenWareHorseMantisEgg(index, CheckedHatch());
        }
        const auto& eggs = Model().mMantisEggInfos;
        if (eggs.empty()) return;
        const int slot = std::next(eggs.begin(), Pick(static_cast<int>(eggs.size())))->first;
        if (Chance(20)) ApiHelper::ClearMantisEggDownTime(slot, Counted());
        ApiHelper::OpenMantisEgg(slot, CheckedHatch());
    }

    void Sell() {
        const auto count = [this](int code, const GoodsList*) {
            Count(code);
            mTally.sold += code == ApiHelper::kDone;
        };
        if (Chance(10)) return ApiHelper::QuicklySellMantis(count);
        ApiHelper::SellMantis(PickUid(), count);
    }

    void Devour() {
        ApiHelper::InheritMantisTalent(PickUid(), PickUid(), Chance(30), false, [this](int code) {
            Count(code);
            mTally.devoured += code == ApiHelper::kDone;
        });
    }

    void AnswerTrainingEvent() {
        const auto& events = Model().mTrainEventInfos;
        if (events.empty()) return;
        const int64_t uid = std::next(events.begin(), Pick(static_cast<int>(events.size())))->first;
        ApiHelper::ExectTrainEvent(uid, 1 + Pick(2), Chance(30), [this](int code) {
            Count(code);
            mTally.trainEvents += code == ApiHelper::kDone;
        });
    }

    void Fight() {
        int started = ApiHelper::kRefused;
        ApiHelper::StartBattle(Model().mChapterID,
                               [&](int code, const BattleChapterData*) { started = code; });
        if (started != ApiHelper::kDone) return;
        const bool win = Chance(60);
        ApiHelper::EndBattle(win, 1, [&](int code, const GoodsList*) {
            Count(code);
            mTally.battlesWon += win && code == ApiHelper::kDone;
        });
    }

    // The farm drives an intruder off and the player collects what it dropped.
    void DriveAwayIntruder() {
        if (mIntruders.empty()) return;
        GameFunction::ExecTaskEvent(TaskType::DefeatOnce, 1, -1);
        ApiHelper::ReceiveIntruderReward(
            mIntruders[static_cast<size_t>(Pick(static_cast<int>(mIntruders.size())))], CountedGoods());
    }

    void WatchAd() {
        GameFunction::ShowRewardAd("Soak", [this] {
            if (Chance(50)) return ApiHelper::ReceiveGoldNotEnoughAdsReward(CountedGoods());
            ApiHelper::ReceiveSkipBreedEggAdsReward(CountedGoods());
        });
    }

    // Food put out is eaten by the farm's mantises, which counts as feeding.
    void Feed(int count) {
        ApiHelper::StartFooding(count, [this, count](int code) {
            Count(code);
            if (code == ApiHelper::kDone) GameFunction::ExecTaskEvent(TaskType::FeedOnce, count, -1);
        });
    }

    void Care() {
        switch (Pick(5)) {
            case 4:
                return ApiHelper::OpenAutoBreed(GameFunction::IsUnlockAutoBreed() && Chance(80));
            case 0:
                return ApiHelper::UpLevelStrength(static_cast<StrengthType>(1 + Pick(17)), Counted());
            case 1:
                return Feed(1 + Pick(3));
            case 2:
                return ApiHelper::UpdateMantisStatus(PickUid(), static_cast<MantisPlace>(1 + Pick(2)),
                                                     Counted());
            default:
                return ApiHelper::LockMantis(PickUid(), Chance(20), Counted());
        }
    }

    // One action, picked by its weight out of a hundred.
    void PlayerAction() {
        struct Action {
            int weight;
            void (SoakTest::*run)();
        };
        static constexpr Action kActions[] = {{30, &SoakTest::LayEgg},
                                              {25, &SoakTest::Hatch},
                                              {10, &SoakTest::Sell},
                                              {7, &SoakTest::Devour},
                                              {10, &SoakTest::AnswerTrainingEvent},
                                              {5, &SoakTest::Fight},
                                              {3, &SoakTest::DriveAwayIntruder},
                                              {2, &SoakTest::WatchAd},
                                              {8, &SoakTest::Care}};
        int roll = Pick(100);
        for (const Action& action : kActions) {
            if (roll < action.weight) {
                (this->*action.run)();
                break;
            }
            roll -= action.weight;
        }
        ExpectInvariants("a player action");
    }

    // No prop below 0, and the eggs, the warehouse and the training events within their places.
    void ExpectInvariants(const char* after) {
        UserModel& model = Model();
        for (const auto& [id, count] : model.mProps)
            ASSERT_GE(count, 0) << id << " after " << after << " on day " << mDay;
        for (const auto& [slot, egg] : model.mMantisEggInfos)
            ASSERT_TRUE(slot >= 0 && slot < GameFunction::GetEggSlotCount()) << slot << " after " << after;
        ASSERT_LE(static_cast<int>(model.mWareHouseEggInfos.size()),
                  std::max(0, GameFunction::GetUnlockAutoBreedCount()))
            << "warehouse after " << after;
        ASSERT_LE(static_cast<int>(model.mTrainEventInfos.size()),
                  StaticDataInterface::Configs.GetIntDataById("EventMaxCount"))
            << "training events after " << after;
    }

    // As after a restart: every singleton and the tables fresh, the data folder kept.
    void Restart() {
        engine::FileWriter::Instance().Flush();
        engine::ResetAll();
        engine::DataFolder::SetOverride(mDataDir);
        LoadShippedTables();
    }

    ReflashDataManager* mDaily = nullptr;
    RunningManager* mRunning = nullptr;
    int64_t mDay = 0;
    Tally mTally;
    std::vector<std::string> mIntruders;
};

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(SoakTest, ASeasonOfPlayKeepsPropsNonNegativeTheBreedingAreaInBoundsAndSavesLosslessly) {
    const int64_t end = mClock->NowMs() + kDays * kDayMs;
    const int64_t firstThird = mClock->NowMs() + kDays / 3 * kDayMs;
    long peakAfterFirstThirdKb = 0;
    const auto started = std::chrono::steady_clock::now();
    while (mClock->NowMs() < end && !HasFatalFailure()) {
        if (peakAfterFirstThirdKb == 0 && mClock->NowMs() >= firstThird)
            peakAfterFirstThirdKb = PeakMemoryKb();
        PlaySession(600 + Pick(3000));
        if (HasFatalFailure()) break;
        StayAway(1800 + Pick(5 * 3600));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_FALSE(HasFatalFailure());

    const double msPerDay = seconds * 1000.0 / kDays;
    const long peakAtEndKb = PeakMemoryKb();
    RecordProperty("peak_memory_kb_after_first_third", std::to_string(peakAfterFirstThirdKb));
    RecordProperty("peak_memory_kb_at_end", std::to_string(peakAtEndKb));
    std::cout << "[ soak     ] peak memory " << peakAfterFirstThirdKb << " KiB after a third of the days, "
              << peakAtEndKb << " KiB at the end" << std::endl;
#if !defined(__SANITIZE_ADDRESS__)
    // The model does not grow with play time: the last two thirds add little to the peak.
    EXPECT_LT(peakAtEndKb - peakAfterFirstThirdKb, 16 * 1024);
#endif
    RecordProperty("simulated_days", kDays);
    RecordProperty("ms_per_simulated_day", std::to_string(msPerDay));
    std::cout << "[ soak     ] " << kDays << " days, " << mTally.ticks << " ticks, " << msPerDay
              << " ms per simulated day; done " << mTally.done << ", refused " << mTally.refused << ", laid "
              << mTally.laid << ", hatched " << mTally.hatched << ", sold " << mTally.sold << ", devoured "
              << mTally.devoured << ", training events " << mTally.trainEvents << ", battles won "
              << mTally.battlesWon << ", chapter " << Model().mChapterID << ", challenge round "
              << Model().mChallengeTaskRoundIndex << ", day resets " << mTally.dayResets << std::endl;

    EXPECT_GE(mTally.dayResets, kDays - 1);
    EXPECT_GT(mTally.laid, kDays);
    EXPECT_GT(mTally.hatched, kDays);
    EXPECT_GT(mTally.sold, 0);
    EXPECT_GT(mTally.devoured, 0);
    EXPECT_GT(mTally.trainEvents, 0);
    EXPECT_GT(mTally.battlesWon, 0);
    EXPECT_GT(Model().mChallengeTaskRoundIndex, 1);
    EXPECT_LE(CountInBreedArea(), GameFunction::GetBreedSlotNumber());

    // The written record is the model as it stood, its change flag still set.
    Model().mDataIsChanged = true;
    const std::string saved = Encoded(Model());
    Model().SaveData();
    ASSERT_FALSE(Model().mDataIsChanged) << "the save was not written";
    Restart();
    const std::unique_ptr<UserModel> loaded = UserModel::Load();
    EXPECT_EQ(Encoded(*loaded), saved);
}

}  // namespace
