// The draw-list fill of the farm screen with 20 mantises, their coins and badges, against the
// 16.7 ms frame, headless.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "support/ShippedFarm.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

void BM_FarmDrawList(benchmark::State& state) {
    engine::World::ResetInstance();
    engine::ResetAll();
    engine::Log::SetEnabled(false);
    testing_support::PrepareShippedFarm(20, 20);
    testing_support::OpenShippedFarm();
    // A minute of farm life, so that coins lie about.
    for (int i = 0; i < 3600; ++i) engine::World::Instance().Step(1.0f / 60);
    engine::UiSystem::DrawFrame();
    for (auto _ : state) {
        engine::UiSystem::DrawFrame();
        benchmark::DoNotOptimize(engine::DrawList::Instance().Commands().size());
    }
    state.counters["quads"] = static_cast<double>(engine::DrawList::Instance().Commands().size());
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::World::ResetInstance();
    engine::ResetAll();
}
BENCHMARK(BM_FarmDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
