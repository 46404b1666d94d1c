#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <map>
#include <set>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Input.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Template.h"
#include "farm/BattleEffectFoodData.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"
#include "skill_assets/AttributeType.h"
#include "support/EngineTest.h"
#include "support/ShippedFarm.h"
#include "tables/StaticDataInterface.h"

namespace {

// What one run of the farm saw.
struct FarmSimulationRun {
    int coins = 0;
    int expired = 0;
    int foodThrown = 0;
    int foodEaten = 0;
    int eggsLaid = 0;
    size_t peakListed = 0;
    // Seconds each mantis took from its start to the eating mark (absent: it never got there).
    std::map<int64_t, float> reachedMark;
    bool hungerReported = true;
    bool lifted = false;
};

// The farm of the shipped template and tables with a prepared model: six mantises of three
// species, feeding and automatic breeding open, the gold and egg tutorials done.
class FarmSimulationTest : public testing_support::EngineTest {
  protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
    }

    static void OwnMantises(int count) { testing_support::PrepareShippedFarm(count, 3); }

    BreedScene* OpenFarm() {
        testing_support::OpenShippedFarm();
        Step(30, kDt);
        // Nobody drives an intruder off here, and the farm's mantises would flee for good: the
        // intrusions are left to their own tests.
        BreedManager::Instance().mIntrusionTimer = 1e9f;
        BreedScene* farm = BreedManager::Instance().mScene.Get();
        EXPECT_NE(farm, nullptr);
        return farm;
    }

    static std::vector<BattleMantisObjectData*> Mantises() {
        std::vector<BattleMantisObjectData*> mantises;
        for (BattleBaseObjectData* object : BreedManager::Instance().GetBattleObjectList())
            if (auto* mantis = dynamic_cast<BattleMantisObjectData*>(object)) mantises.push_back(mantis);
        return mantises;
    }

    // A tap (press and release) at a world point, as the mouse would give it.
    static void TapAt(engine::Vector3 world) {
        const engine::Vector2 canvas = engine::Camera::Main()->WorldToCanvas(world);
        engine::Input::Instance().Push({engine::PointerEvent::Type::Down, canvas, 0});
        engine::Input::Instance().Push({engine::PointerEvent::Type::Up, canvas, 0});
    }

    // Runs the farm for seconds of frames of dt; every throwEvery seconds (0: never) a tap throws
    // food at a spot of the wandering area.
    FarmSimulationRun Run(float seconds, float dt, float throwEvery) {
        FarmSimulationRun run;
        BreedManager& manager = BreedManager::Instance();
        std::set<int> coins, expired, lyingFood, listedFood;
        std::map<int64_t, bool> atMark;
        const float mark = BattleMantisObjectData::kNeedEatingHunger;
        const float recover = StaticDataInterface::Configs.GetFloatDataById("HungerFoodRecover");
        const int frames = static_cast<int>(seconds / dt);
        const int throwFrames = throwEvery > 0 ? static_cast<int>(throwEvery / dt) : 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (throwFrames && frame % throwFrames == 0) {
                TapAt({static_cast<float>(frame % 7) - 3, -4, 0});
                ++run.foodThrown;
            }
            Step(1, dt);
            const float now = static_cast<float>(frame + 1) * dt;
            for (BattleBaseObjectData* object : manager.GetBattleObjectList()) {
                if (auto* coin = dynamic_cast<BattleEffectGoldData*>(object)) {
                    coins.insert(coin->mUniqueKey);
                    if (coin->mIsPick && coin->mDisappearTimer >= BattleEffectGoldData::kLieTime)
                        expired.insert(coin->mUniqueKey);
                } else if (auto* item = dynamic_cast<BattleEffectFoodData*>(object)) {
                    if (item->mBoxState == 2) lyingFood.insert(item->mUniqueKey);
                } else if (auto* mantis = dynamic_cast<BattleMantisObjectData*>(object)) {
                    const float hunger = mantis->CurHunger();
                    const auto& owned = UserModel::Instance().mMyMantisInfos;
                    const auto info = owned.find(mantis->MantisUid());
                    // Reported every draining frame; a visit's or a meal's gain shows at the next one.
                    if (info != owned.end() && std::abs(info->second.hunger - hunger) > recover + 1)
                        run.hungerReported = false;
                    if (hunger <= mark && !run.reachedMark.contains(mantis->MantisUid()))
                        run.reachedMark[mantis->MantisUid()] = now;
                    if (hunger <= mark) atMark[mantis->MantisUid()] = true;
                    if (hunger > mark && atMark[mantis->MantisUid()]) run.lifted = true;
                }
            }
            run.peakListed = std::max(run.peakListed, manager.GetBattleObjectList().size());
            // Food leaves the list only when a mantis eats it.
            listedFood.clear();
            for (BattleBaseObjectData* object : manager.GetBattleObjectList())
                if (dynamic_cast<BattleEffectFoodData*>(object)) listedFood.insert(object->mUniqueKey);
            for (auto it = lyingFood.begin(); it != lyingFood.end();) {
                if (listedFood.contains(*it)) {
                    ++it;
                    continue;
                }
                ++run.foodEaten;
                it = lyingFood.erase(it);
            }
        }
        run.coins = static_cast<int>(coins.size());
        run.expired = static_cast<int>(expired.size());
        run.eggsLaid = static_cast<int>(UserModel::Instance().mMantisEggInfos.size());
        return run;
    }
};

TEST_F(FarmSimulationTest, TenMinutesOfAFedFarmWithAutomaticBreeding) {
    OwnMantises(6);
    ASSERT_NE(OpenFarm(), nullptr);
    ASSERT_EQ(Mantises().size(), 6u);
    for (BattleMantisObjectData* mantis : Mantises()) ASSERT_NE(mantis->mBattleBaseObjectUnit, nullptr);
    BreedManager::Instance().StartFoodMode();
    const FarmSimulationRun run = Run(600, kDt, 20);
    const float perMantisMinute = static_cast<float>(run.coins) / (6 * 10);
    const float goldCount = StaticDataInterface::Configs.GetFloatDataById("BreedSceneGoldCount");
    RecordProperty("CoinsPerMantisMinute", std::to_string(perMantisMinute));
    std::printf(
        "[ farm     ] %.2f coins per mantis-minute (cool-down rate %.0f), %d expired, %d/%d food eaten, "
        "%d eggs, %zu objects listed at most\n",
        perMantisMinute, goldCount, run.expired, run.foodEaten, run.foodThrown, run.eggsLaid, run.peakListed);
    // A drop waits for the idle action under way to end and its cool-down starts after the drop,
    // so mantises that also play, eat and pair drop at about half the cool-down's rate.
    EXPECT_GE(perMantisMinute, 0.4f * goldCount);
    EXPECT_LE(perMantisMinute, 1.2f * goldCount);
    EXPECT_GT(run.expired, 0);
    EXPECT_GT(run.foodEaten, 0);
    EXPECT_EQ(run.eggsLaid, GameFunction::GetEggSlotCount());
    EXPECT_TRUE(run.hungerReported);
    EXPECT_TRUE(run.lifted);
    EXPECT_LT(run.peakListed, 60u);
}

TEST_F(FarmSimulationTest, WithoutFoodAFullMantisFallsToTheEatingMarkWithinSixMinutes) {
    OwnMantises(6);
    ASSERT_NE(OpenFarm(), nullptr);
    UserModel::Instance().mIsOpenAutoBreed = false;
    const FarmSimulationRun run = Run(600, kDt, 0);
    ASSERT_EQ(run.reachedMark.size(), 6u);
    float sum = 0;
    for (const auto& [uid, seconds] : run.reachedMark) sum += seconds;
    const float mean = sum / 6;
    std::printf("[ farm     ] full to the eating mark in %.0f s on average\n", mean);
    EXPECT_LE(mean, 360.0f);
}

// Hours of farm time: the records the manager holds stay bounded and so does the memory.
TEST_F(FarmSimulationTest, HoursOfATwentyMantisFarmStayBounded) {
#if defined(__SANITIZE_ADDRESS__)
    // A sanitized hour takes minutes; a quarter hour still crosses many eat, drop and breed cycles.
    constexpr int kHours = 1;
    constexpr float kHourSeconds = 900;
    constexpr bool kCheckMemory = false;
#else
    constexpr int kHours = 4;
    constexpr float kHourSeconds = 3600;
    constexpr bool kCheckMemory = true;
#endif
    OwnMantises(20);
    ASSERT_NE(OpenFarm(), nullptr);
    BreedManager& manager = BreedManager::Instance();
    manager.StartFoodMode();
    long firstHourPeak = 0;
    for (int hour = 0; hour < kHours; ++hour) {
        Run(kHourSeconds, 0.1f, 30);
        EXPECT_LT(manager.OwnedRecordCount(), 400u) << "hour " << hour + 1;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (hour == 0) firstHourPeak = usage.ru_maxrss;
        if (kCheckMemory && hour == kHours - 1) {
            EXPECT_LT(usage.ru_maxrss - firstHourPeak, 8 * 1024) << "KiB";
        }
    }
}

}  // namespace
