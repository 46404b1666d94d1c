#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/units/BattleBaseObjectData.h"
#include "battle/units/BattleObjectPool.h"
#include "engine/core/Clock.h"
#include "support/HeaviestBattle.h"

namespace {

using namespace bench_support;

constexpr double kP99Goal = 0.001;

// The heaviest chapter battle built by the headless demonstration: 24 against 24 on the largest grid,
// every player mantis with a talent, six heroes casting the bolt storm under auto fight, enemy
// summoners, speed rate 2, stepped at a fixed 1/60 s until over. One iteration is one whole battle;
// each frame's logic time is the manager's frame step plus the view step.
void BM_HeaviestChapterBattle(benchmark::State& state) {
    for (auto _ : state) {
        std::shared_ptr<engine::ManualClock> clock;
        const char* error = nullptr;
        BattleScene* demo = OpenHeaviestBattle(clock, error);
        if (!demo) {
            state.SkipWithError(error);
            return;
        }
        BattleManager& manager = BattleManager::Instance();
        demo->StartFight();
        std::vector<double> frames;
        size_t objects = 0, projectiles = 0, pool = 0;
        // Records stay with the manager until the battle ends, so an enemy not there at the start
        // was summoned.
        std::set<const BattleBaseObjectData*> enemies;
        for (const auto* unit : manager.GetBattleObjectList())
            if (IsEnemyUnit(*unit)) enemies.insert(unit);
        const size_t lineUpEnemies = enemies.size();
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
            for (const auto* unit : list)
                if (IsEnemyUnit(*unit)) enemies.insert(unit);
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
        state.counters["summons"] = static_cast<double>(enemies.size() - lineUpEnemies);
        state.counters["player_won"] = manager.mBattleResult == 1 ? 1 : 0;
        state.SetLabel(p99 > kP99Goal ? "p99 above the 1 ms goal" : "p99 within the 1 ms goal");
        CloseHeaviestBattle();
    }
}
BENCHMARK(BM_HeaviestChapterBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
