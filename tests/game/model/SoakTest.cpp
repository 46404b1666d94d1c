#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Random.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "engine/ui/UiSystem.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/ReflashDataManager.h"
#include "framework/SerializeHelper.h"
#include "model/ApiHelper.h"
#include "model/BattleChapterData.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/ModelTypes.h"
#include "model/RunningManager.h"
#include "model/TaskInfo.h"
#include "model/UserModel.h"
#include "services/DataConstant.h"
#include "support/EngineTest.h"
#include "support/SeasonBattle.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"
#include "tables/TableTypes.h"

namespace {

// The sanitizer build runs a shorter season.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDays = 3;
#else
constexpr int kDays = 32;
#endif

// A battle still running after three minutes of battle time never ends.
constexpr int kBattleFrameCap = 3 * 60 * 60;
// Chapter attempts a session makes at most; a loss ends them until the next session.
constexpr int kChapterAttemptsPerSession = 3;
// Paid hero draws a session makes at most, and the diamonds the player keeps back for skipping
// hatch times.
constexpr int kPaidHeroDrawsPerSession = 3;
constexpr int64_t kDiamondReserve = 300;
// No chapter needs more attempts than this.
constexpr int kMostAttempts = 15;
constexpr int kFirstQuality = static_cast<int>(QualityType::Quality100);
constexpr int kLastQuality = static_cast<int>(QualityType::Quality107);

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
    int heroDraws = 0;
    int battlesWon = 0;
    int battlesLost = 0;
    int battlesUnfinished = 0;
    int64_t ticks = 0;
    int dayResets = 0;
};

// What the season report shows of one day, taken at its end.
struct SeasonDay {
    int day = 0;
    int chapter = 0;
    int64_t gold = 0;
    int64_t diamonds = 0;
    std::map<int, int> mantisesByQuality;
    int won = 0;
    int lost = 0;
};

// How the campaign went: the first day each chapter was won, attempts per chapter, the loss runs.
struct CampaignLog {
    std::map<int, int> dayWon;
    std::map<int, int> attempts;
    std::map<int, int> firstWinAttempt;
    // Lands and duels fought, by level.
    std::map<int, int> sideAttempts;
    int lossRun = 0;
    int longestLossRun = 0;
};

// A season of play on the shipped tables: the game clock ticks through the player's sessions, the
// time between them is paid as offline time, the daily store resets at each UTC+8 day change, and a
// seeded player lays, hatches, sells, devours, answers training events, signs in, claims, spends
// (upgrades, hero draws, hero levels and stars) and fights.
class SoakTest : public testing_support::EngineTest, public testing::WithParamInterface<uint32_t> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The season has no window: its frames, farm and battles alike, leave the draw list out.
        engine::UiSystem::SetDrawing(false);
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        testing_support::RegisterSeasonFarmScene();
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(testing_support::kSeasonFarmScene));
        LoadShippedTables();
        BuildServices();
        engine::Random::Instance().Seed(GetParam());
        UserModel& model = UserModel::Instance();
        model.mFinishedGuideGroupList.push_back(StaticDataInterface::Guide.GetStartGuideGroupID());
        model.Init();
        mRunning->mIsInited = true;
        mDay = DayAtUtc8(mClock->NowMs());
        mToday.day = mDayIndex = 1;
    }

    static void LoadShippedTables() {
        StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
        StaticDataInterface::Init();
    }

    // The managers the game keeps across its scenes, so the battle scenes find them too.
    void BuildServices() {
        GameScenes::BuildKeptManagers(engine::World::Instance().GetActiveScene());
        Step();
        mDaily = ReflashDataManager::Instance();
        mRunning = RunningManager::Instance();
        ASSERT_TRUE(mDaily && mRunning);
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
    static int64_t Held(const std::string& prop) {
        const auto& props = Model().mProps;
        return props.contains(prop) ? props.at(prop) : 0;
    }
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
        CloseTheDay();
    }

    static bool CanProgress(const engine::OrderedMap<std::string, TaskInfo>& tasks) {
        return std::any_of(tasks.begin(), tasks.end(),
                           [](const auto& task) { return task.second.taskStatus != TaskStatus::Received; });
    }

    // The player always has a way forward: a line-up to field, a pair to breed from (or an egg to
    // hatch) and a task or achievement still to progress or claim.
    void ExpectAWayForward() {
        UserModel& model = Model();
        EXPECT_FALSE(model.mMyMantisInfos.empty()) << "no mantis left for a line-up on day " << mDayIndex;
        EXPECT_GT(GameFunction::GetNormalBattleSelfOnWarNumber(), 0)
            << "no line-up cell on day " << mDayIndex;
        const bool canBreed = model.mMyMantisInfos.size() >= 2 || !model.mMantisEggInfos.empty() ||
                              !model.mWareHouseEggInfos.empty();
        EXPECT_TRUE(canBreed) << "neither a pair nor an egg on day " << mDayIndex;
        EXPECT_TRUE(CanProgress(model.mAllChallengeTaskInfos) || CanProgress(model.mAchievementInfos))
            << "no task left to progress on day " << mDayIndex;
    }

    // The campaign's pace: each tenth chapter won by its day (those within the season), no chapter
    // tried more than a few times, the first three chapters at the first attempt.
    void ExpectAPacedCampaign() const {
        constexpr std::pair<int, int> kWonByDay[] = {{10, 3}, {20, 12}, {30, 30}};
        for (const auto& [chapter, byDay] : kWonByDay) {
            if (byDay > kDays) continue;
            const auto won = mCampaign.dayWon.find(chapter);
            EXPECT_TRUE(won != mCampaign.dayWon.end() && won->second <= byDay)
                << "chapter " << chapter << " not won by day " << byDay;
        }
        for (const auto& [chapter, attempts] : mCampaign.attempts)
            EXPECT_LE(attempts, kMostAttempts) << "chapter " << chapter;
        for (int chapter = 1; chapter <= 3; ++chapter) {
            const auto first = mCampaign.firstWinAttempt.find(chapter);
            EXPECT_TRUE(first != mCampaign.firstWinAttempt.end() && first->second == 1)
                << "chapter " << chapter << " not won at the first attempt";
        }
    }

    // The day's line of the season report, and a fresh one for the next day.
    void CloseTheDay() {
        ExpectAWayForward();
        UserModel& model = Model();
        mToday.chapter = model.mChapterID;
        mToday.gold = Held(Constant::Gold_ID);
        mToday.diamonds = Held(Constant::Diamond_ID);
        for (auto& [uid, mantis] : model.mMyMantisInfos)
            ++mToday.mantisesByQuality[mantis.GetRealData().quality];
        mSeason.push_back(mToday);
        mToday = SeasonDay{};
        mToday.day = ++mDayIndex;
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
        SpendSavings();
        int64_t nextAction = 1 + Pick(30);
        for (int64_t s = 1; s <= seconds; ++s) {
            TickOneSecond();
            if (s < nextAction) continue;
            nextAction = s + 1 + Pick(30);
            PlayerAction();
        }
        FightCampaign();
        MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
        DropSessionLog();
    }

    // The fixture keeps every log line for its checks; the season checks none, and a session's
    // battles write thousands of lines (tens of MiB over a season), so they go when it ends.
    void DropSessionLog() {
        mLog.clear();
        mLog.shrink_to_fit();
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

    // A mantis the player can part with: one beyond a full line-up and not standing in it.
    static int64_t PickSpareUid() {
        const auto& owned = Model().mMyMantisInfos;
        if (static_cast<int>(owned.size()) <= GameFunction::GetNormalBattleSelfOnWarNumber()) return 0;
        const int64_t uid = PickUid();
        const auto& lineUp = Model().mBattleMantisPostions;
        const bool fielded =
            std::any_of(lineUp.begin(), lineUp.end(), [uid](const auto& entry) { return entry.uid == uid; });
        return fielded ? 0 : uid;
    }

    void Sell() {
        const auto count = [this](int code, const GoodsList*) {
            Count(code);
            mTally.sold += code == ApiHelper::kDone;
        };
        if (Chance(10)) return ApiHelper::QuicklySellMantis(count);
        if (const int64_t spare = PickSpareUid()) ApiHelper::SellMantis(spare, count);
    }

    void Devour() {
        const int64_t spare = PickSpareUid();
        if (!spare) return;
        ApiHelper::InheritMantisTalent(PickUid(), spare, Chance(30), false, [this](int code) {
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

    // ---- spending -------------------------------------------------------------------------------

    // Before the session's play the player spends its savings as the upgrade and hero screens offer:
    // every environment upgrade it can pay, the free hero draws (each an ad) and a few paid ones while
    // diamonds last beyond a reserve, then its heroes' levels and stars while exp and soul last.
    void SpendSavings() {
        UpgradeEnvironment();
        DrawHeroes();
        RaiseHeroes();
        ExpectInvariants("spending");
    }

    // Pays the next level of an upgrade while one is taken; true when any was.
    template <typename Raise>
    bool RaiseWhileTaken(Raise raise) {
        bool any = false;
        for (bool taken = true; taken;) {
            taken = false;
            raise([this, &taken](int code) {
                Count(code);
                taken = code == ApiHelper::kDone;
            });
            any |= taken;
        }
        return any;
    }

    void UpgradeEnvironment() {
        std::vector<StrengthType> types;
        for (const auto& [type, level] : Model().mStrengthInfos) types.push_back(type);
        for (bool any = true; any;) {
            any = false;
            for (StrengthType type : types)
                any |= RaiseWhileTaken([type](const auto& done) { ApiHelper::UpLevelStrength(type, done); });
        }
    }

    void DrawHeroes() {
        if (!GameFunction::IsUnlockFunctionByChapterID("HeroMantisUnlock")) return;
        const auto drawn = [this](int code, const GoodsList*) {
            Count(code);
            mTally.heroDraws += code == ApiHelper::kDone;
        };
        while (Model().mDrawCardHeroMantisAdsTimes > 0) {
            const int64_t before = Model().mDrawCardHeroMantisAdsTimes;
            GameFunction::ShowRewardAd(DataConstant::AdPosition_OpenDivineCocoon,
                                       [&drawn] { ApiHelper::DrawCardByHeroMantis(true, drawn); });
            if (Model().mDrawCardHeroMantisAdsTimes >= before) break;
        }
        for (int paid = 0; paid < kPaidHeroDrawsPerSession && Held(Constant::Diamond_ID) >= kDiamondReserve;
             ++paid)
            ApiHelper::DrawCardByHeroMantis(false, drawn);
    }

    void RaiseHeroes() {
        std::vector<int64_t> heroes;
        for (const auto& [uid, hero] : Model().mMyHeroMantisInfos) heroes.push_back(uid);
        for (int64_t uid : heroes) {
            RaiseWhileTaken([uid](const auto& done) { ApiHelper::HeroMantisUpLevel(uid, done); });
            RaiseWhileTaken([uid](const auto& done) { ApiHelper::HeroMantisUpStar(uid, done); });
        }
    }

    // ---- the battles ---------------------------------------------------------------------------

    // Each battle its own seed, drawn from the season's.
    uint64_t NextBattleSeed() { return static_cast<uint64_t>(GetParam()) * 1'000'003u + ++mBattlesFought; }
    std::function<void()> Stepper() {
        return [this] { Step(1); };
    }

    // The result screen's claim: the tripled reward when the offered ad was watched, else the single.
    static int ClaimMultiple(bool won, const char* adPosition) {
        if (!won) return 1;
        const auto watched = std::make_shared<bool>(false);
        GameFunction::ShowRewardAd(adPosition, [watched] { *watched = true; });
        return *watched ? 3 : 1;
    }

    // The start's answer: the set-up of a battle the rules let begin.
    static ApiHelper::BattleCallback Into(std::optional<BattleChapterData>& data) {
        return [&data](int code, const BattleChapterData* answer) {
            if (code == ApiHelper::kDone && answer) data = *answer;
        };
    }

    // Counts a fought battle; false when it did not end (the season then stops).
    bool Tallied(const testing_support::FoughtBattle& fought, int level) {
        if (!fought.over) {
            ++mTally.battlesUnfinished;
            ADD_FAILURE() << "the battle of level " << level << " did not end within " << kBattleFrameCap
                          << " frames on day " << mDayIndex << " (" << fought.playersLeft << " players and "
                          << fought.enemiesLeft << " enemies standing)";
            return false;
        }
        ++(fought.won ? mTally.battlesWon : mTally.battlesLost);
        ++(fought.won ? mToday.won : mToday.lost);
        mCampaign.lossRun = fought.won ? 0 : mCampaign.lossRun + 1;
        mCampaign.longestLossRun = std::max(mCampaign.longestLossRun, mCampaign.lossRun);
        return true;
    }

    // One attempt at the current main-line chapter; true when it was won.
    bool FightChapter() {
        const int chapter = Model().mChapterID;
        std::optional<BattleChapterData> data;
        ApiHelper::StartBattle(chapter, Into(data));
        if (!data) return false;
        const auto fought =
            testing_support::FightChapterBattle(*data, NextBattleSeed(), kBattleFrameCap, Stepper());
        if (!Tallied(fought, chapter)) return false;
        const int attempt = ++mCampaign.attempts[chapter];
        const int multiple = ClaimMultiple(fought.won, DataConstant::AdPosition_MultGet_ChapterReward);
        ApiHelper::EndBattle(fought.won, multiple, CountedGoods());
        if (!fought.won) return false;
        EXPECT_EQ(Model().mChapterID, chapter + 1) << "a won chapter did not open the next";
        mCampaign.dayWon.emplace(chapter, mDayIndex);
        mCampaign.firstWinAttempt.emplace(chapter, attempt);
        return true;
    }

    void FightLand() {
        const int land = Model().mUnlcokLandID;
        std::optional<BattleChapterData> data;
        ApiHelper::StartOccupyLand(land, Into(data));
        if (!data) return;
        const auto fought =
            testing_support::FightChapterBattle(*data, NextBattleSeed(), kBattleFrameCap, Stepper());
        if (!Tallied(fought, land)) return;
        ++mCampaign.sideAttempts[land];
        ApiHelper::EndOccupyLand(land, fought.won,
                                 ClaimMultiple(fought.won, DataConstant::AdPosition_Occupy_MultGet),
                                 CountedGoods());
    }

    // The duel is fought by the strongest owned mantis.
    void FightDuel() {
        const int level = Model().mOneByOneLevelID;
        int64_t strongest = 0;
        float power = -1;
        for (auto& [uid, mantis] : Model().mMyMantisInfos)
            if (mantis.GetRealData().fightPower > power) {
                power = mantis.GetRealData().fightPower;
                strongest = uid;
            }
        std::optional<BattleChapterData> data;
        ApiHelper::StartOneByOne(level, strongest, Into(data));
        if (!data) return;
        const auto fought = testing_support::FightDuel(*data, NextBattleSeed(), kBattleFrameCap, Stepper());
        if (!Tallied(fought, level)) return;
        ++mCampaign.sideAttempts[level];
        ApiHelper::EndOneByOne(level, fought.won,
                               ClaimMultiple(fought.won, DataConstant::AdPosition_OneByOne_MultGet),
                               CountedGoods());
    }

    // Before leaving, the player tries the campaign: the chapter until a loss or a few attempts, then
    // the next land and the next duel once each while they are open.
    void FightCampaign() {
        for (int attempt = 0; attempt < kChapterAttemptsPerSession; ++attempt)
            if (!FightChapter()) break;
        FightLand();
        FightDuel();
        ExpectInvariants("the battles");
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
        static constexpr Action kActions[] = {{35, &SoakTest::LayEgg},
                                              {25, &SoakTest::Hatch},
                                              {10, &SoakTest::Sell},
                                              {7, &SoakTest::Devour},
                                              {10, &SoakTest::AnswerTrainingEvent},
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
        const int eggSlots = GameFunction::GetEggSlotCount();
        for (const auto& [slot, egg] : model.mMantisEggInfos)
            ASSERT_TRUE(slot >= 0 && slot < eggSlots) << slot << " after " << after;
        // The warehouse's room is a table lookup; it is read only when the warehouse could be over it.
        if (!model.mWareHouseEggInfos.empty()) {
            ASSERT_LE(static_cast<int>(model.mWareHouseEggInfos.size()),
                      std::max(0, GameFunction::GetUnlockAutoBreedCount()))
                << "warehouse after " << after;
        }
        ASSERT_LE(static_cast<int>(model.mTrainEventInfos.size()),
                  StaticDataInterface::Configs.GetIntDataById("EventMaxCount"))
            << "training events after " << after;
    }

    // As after a restart: every singleton and the tables fresh, the data folder kept.
    void Restart() {
        engine::FileWriter::Instance().Flush();
        engine::ResetAll();
        engine::UiSystem::SetDrawing(false);
        engine::DataFolder::SetOverride(mDataDir);
        LoadShippedTables();
    }

    ReflashDataManager* mDaily = nullptr;
    RunningManager* mRunning = nullptr;
    int64_t mDay = 0;
    int mDayIndex = 0;
    int mBattlesFought = 0;
    SeasonDay mToday;
    std::vector<SeasonDay> mSeason;
    CampaignLog mCampaign;
    Tally mTally;
    std::vector<std::string> mIntruders;
};

// The season report: a line a day, under the build folder.
std::string WriteSeasonReport(const std::vector<SeasonDay>& season, uint32_t seed) {
    const std::filesystem::path folder = std::filesystem::path(MANTIS_BINARY_DIR) / "soak";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / ("season-seed" + std::to_string(seed) + ".csv");
    std::ofstream out(path);
    out << "day,chapter,gold,diamonds";
    for (int quality = kFirstQuality; quality <= kLastQuality; ++quality) out << ",quality" << quality;
    out << ",won,lost\n";
    for (const SeasonDay& day : season) {
        out << day.day << ',' << day.chapter << ',' << day.gold << ',' << day.diamonds;
        for (int quality = kFirstQuality; quality <= kLastQuality; ++quality) {
            const auto owned = day.mantisesByQuality.find(quality);
            out << ',' << (owned == day.mantisesByQuality.end() ? 0 : owned->second);
        }
        out << ',' << day.won << ',' << day.lost << '\n';
    }
    return path.string();
}

// The day each tenth chapter was won ("-" when not within the season) and the most attempts one
// chapter took.
std::string CampaignSummary(const CampaignLog& log) {
    std::ostringstream text;
    for (int chapter = 10; chapter <= 30; chapter += 10) {
        const auto won = log.dayWon.find(chapter);
        text << " chapter " << chapter << " day "
             << (won == log.dayWon.end() ? std::string("-") : std::to_string(won->second));
    }
    const auto most = std::max_element(log.attempts.begin(), log.attempts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most != log.attempts.end())
        text << ", most attempts " << most->second << " (chapter " << most->first << ")";
    text << ", attempts";
    for (const auto& [chapter, attempts] : log.attempts) text << ' ' << chapter << ':' << attempts;
    text << ", lands and duels";
    for (const auto& [level, attempts] : log.sideAttempts) text << ' ' << level << ':' << attempts;
    return text.str();
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_P(SoakTest, ASeasonOfPlayKeepsPropsNonNegativeTheBreedingAreaInBoundsAndSavesLosslessly) {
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
    CloseTheDay();
    const std::string report = WriteSeasonReport(mSeason, GetParam());
    std::cout << "[ season   ] seed " << GetParam() << ":" << CampaignSummary(mCampaign)
              << ", longest loss run " << mCampaign.longestLossRun << ", won " << mTally.battlesWon
              << ", lost " << mTally.battlesLost << "; report " << report << std::endl;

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
              << mTally.devoured << ", training events " << mTally.trainEvents << ", hero draws "
              << mTally.heroDraws << ", battles won " << mTally.battlesWon << ", chapter "
              << Model().mChapterID << ", challenge round " << Model().mChallengeTaskRoundIndex
              << ", day resets " << mTally.dayResets << std::endl;

    EXPECT_GE(mTally.dayResets, kDays - 1);
    EXPECT_GT(mTally.laid, kDays);
    EXPECT_GT(mTally.hatched, kDays);
    EXPECT_GT(mTally.sold, 0);
    EXPECT_GT(mTally.devoured, 0);
    EXPECT_GT(mTally.trainEvents, 0);
    EXPECT_GT(mTally.heroDraws, 0);
    EXPECT_GT(mTally.battlesWon, 0);
    EXPECT_EQ(mTally.battlesUnfinished, 0);
    ExpectAPacedCampaign();
    EXPECT_GT(Model().mChallengeTaskRoundIndex, kDays >= 30 ? 1 : 0);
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

// The sanitizer build fights one seed's season.
#if defined(__SANITIZE_ADDRESS__)
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Values(1u));
#else
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Values(1u, 2u, 3u));
#endif

}  // namespace
