// The farm's logic per frame against the 16.7 ms frame: the farm scene's frame step at 1/60 s (the
// manager's step, the views headless, camera, nests, food and unlock polls) after 10 s of warm-up,
// on the shipped tables and farm with feeding and automatic breeding on.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "support/ShippedFarm.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kDt = 1.0f / 60;

BreedScene* OpenFarm(int mantises) {
    engine::World::ResetInstance();
    engine::ResetAll();
    engine::Log::SetEnabled(false);
    testing_support::PrepareShippedFarm(mantises, 20);
    testing_support::OpenShippedFarm();
    for (int i = 0; i < 600; ++i) engine::World::Instance().Step(kDt);
    BreedManager::Instance().StartFoodMode();
    return BreedManager::Instance().mScene.Get();
}

void BM_FarmFrame(benchmark::State& state) {
    BreedScene* farm = OpenFarm(static_cast<int>(state.range(0)));
    if (!farm) {
        state.SkipWithError("no farm");
        return;
    }
    for (auto _ : state) farm->BattleUpdate(kDt);
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["objects"] = static_cast<double>(BreedManager::Instance().GetBattleObjectList().size());
    engine::World::ResetInstance();
    engine::ResetAll();
}
BENCHMARK(BM_FarmFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
