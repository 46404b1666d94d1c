#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/demo/BattleDemo.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/units/BattleBaseObjectData.h"
#include "battle/units/BattleObjectPool.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "support/ShippedTables.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr double kP99Goal = 0.001;
constexpr int kSide = 24;
// The level whose enemies are repeated to 24: one of the largest shipped enemy line-ups.
constexpr int kHeaviestLevel = 9;
constexpr const char* kStormHero = "H1006";
constexpr int kStormHeroes = 6;
constexpr int kFrameCap = 3600 * 5;

// 18 mantises holding the shipped talents in turn at level 5 and six storm heroes, against 24.
BattleDemo::LineUp HeaviestLineUp() {
    BattleDemo::LineUp talents = BattleDemo::TalentLineUp();
    BattleDemo::LineUp lineUp;
    lineUp.talentLevel = 5;
    lineUp.enemyCount = kSide;
    for (int i = 0; i < kSide - kStormHeroes; ++i)
        lineUp.mantises.push_back(talents.mantises[static_cast<size_t>(i) % talents.mantises.size()]);
    lineUp.heroes.assign(kStormHeroes, kStormHero);
    return lineUp;
}

double Percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0;
    const size_t index =
        std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
    return sorted[index];
}

// The heaviest chapter battle built by the headless demonstration: 24 against 24 on the full grid,
// every player mantis with a talent, six heroes casting the bolt storm under auto fight, speed rate 2,
// stepped at a fixed 1/60 s until over. One iteration is one whole battle; each frame's logic time is
// the manager's frame step plus the view step.
void BM_HeaviestChapterBattle(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "mantis-battle-bench";
    std::filesystem::create_directories(data);
    for (auto _ : state) {
        engine::World::ResetInstance();
        engine::ResetAll();
        engine::DataFolder::SetOverride(data.string());
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        auto clock = std::make_shared<engine::ManualClock>();
        engine::Clock::Install(clock);
        engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR);
        testing_support::UseShippedTables();
        GameScenes::Register();
        BattleDemo::DemoLevel() = kHeaviestLevel;
        BattleDemo::ChosenLineUp() = HeaviestLineUp();
        BattleManager& manager = BattleManager::Instance();
        manager.mBattleSeed = 7;
        manager.mBattleTimeRate = 2;
        engine::World::Instance().LoadFirstScene(BattleDemo::kSceneName);
        // The line-up stands until the battle scene is set up and the fight begins; from then on each
        // frame is the manager's frame step and the view step, timed, as the scene runs them
        // (nothing is drawn).
        for (int frame = 0;
             frame < kFrameCap && !(BattleDemo::Instance() && BattleDemo::Instance()->IsSetUp()); ++frame) {
            clock->AdvanceMs(16);
            engine::World::Instance().Step(kFrameTime);
        }
        BattleScene* demo = BattleScene::Instance();
        if (!demo) {
            state.SkipWithError("no battle scene");
            return;
        }
        demo->StartFight();
        std::vector<double> frames;
        size_t objects = 0, projectiles = 0, pool = 0;
        for (int frame = 0; frame < kFrameCap && manager.GetBattleState() != BattleState::BATTLE_OVER;
             ++frame) {
            const float time = kFrameTime * manager.TimeScale();
            const auto begin = std::chrono::steady_clock::now();
            manager.BattleUpdate(time);
            demo->UpdateBattleUnits(time);
            frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
            const auto& list = manager.GetBattleObjectList();
            objects = std::max(objects, list.size());
            projectiles = std::max(projectiles,
                                   static_cast<size_t>(std::count_if(list.begin(), list.end(), [](auto* o) {
                                       return o->mBaseType == BattleBaseObjectType::BULLET;
                                   })));
            if (BattleObjectPool* objectPool = demo->GetObjectPool())
                pool = std::max(pool, objectPool->Entries().size());
        }
        std::sort(frames.begin(), frames.end());
        const double p99 = Percentile(frames, 0.99);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["p50_us"] = Percentile(frames, 0.50) * 1e6;
        state.counters["p95_us"] = Percentile(frames, 0.95) * 1e6;
        state.counters["p99_us"] = p99 * 1e6;
        state.counters["max_us"] = frames.empty() ? 0 : frames.back() * 1e6;
        state.counters["p99_frame_share_percent"] = p99 / kFrameBudgetSeconds * 100;
        state.counters["peak_objects"] = static_cast<double>(objects);
        state.counters["peak_projectiles"] = static_cast<double>(projectiles);
        state.counters["peak_pool_entries"] = static_cast<double>(pool);
        state.counters["player_won"] = manager.mBattleResult == 1 ? 1 : 0;
        state.SetLabel(p99 > kP99Goal ? "p99 above the 1 ms goal" : "p99 within the 1 ms goal");
        BattleDemo::ChosenLineUp().reset();
        BattleDemo::DemoLevel() = BattleDemo::kDemoLevel;
        engine::World::ResetInstance();
        engine::ResetAll();
        engine::Clock::Install(nullptr);
        engine::Log::Reset();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeaviestChapterBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
