// The draw-list fill of the farm screen with 20 mantises, their coins and badges, against the
// 16.7 ms frame, headless; and the farm screen with 30 mantises drawn through the window back end
// (the software renderer under Xvfb).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "support/ShippedFarm.h"

#ifdef MANTIS_HAVE_SDL
#include "engine/backend/sdl/SdlBackend.h"
#include "support/BenchWindow.h"
#endif

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// The shipped farm after a minute of life, so that coins lie about.
void OpenLivedInFarm(int mantises) {
    engine::World::ResetInstance();
    engine::ResetAll();
    engine::Log::SetEnabled(false);
    testing_support::PrepareShippedFarm(mantises, 20);
    testing_support::OpenShippedFarm();
    for (int i = 0; i < 3600; ++i) engine::World::Instance().Step(1.0f / 60);
    engine::UiSystem::DrawFrame();
}

void BM_FarmDrawList(benchmark::State& state) {
    OpenLivedInFarm(20);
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

#ifdef MANTIS_HAVE_SDL
void BM_FarmDrawSdl(benchmark::State& state) {
    std::unique_ptr<engine::SdlBackend> backend = OpenBenchWindow(state);
    if (!backend) return;
    OpenLivedInFarm(30);
    backend->DrawFrame();  // textures and glyphs made once, as after the first frame of a screen
    backend->Present();
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        backend->DrawFrame();
        backend->Present();
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["commands"] = static_cast<double>(engine::DrawList::Instance().Commands().size());
    state.counters["budget_share"] =
        totalMs / static_cast<double>(state.iterations()) / (kFrameBudgetSeconds * 1000);
    engine::World::ResetInstance();
    engine::ResetAll();
}
BENCHMARK(BM_FarmDrawSdl)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
