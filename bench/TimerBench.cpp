#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/CustomBehaviour.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kComponents = 1000;

// A component with a countdown-like one-second timer and a save-like one-minute timer.
class TwoTimers : public CustomBehaviour {
  public:
    void Start() override {
        StartScheduler([this] { ++mTicks; }, 1.0f, -1);
        StartScheduler([this] { ++mTicks; }, 60.0f, -1);
    }
    int mTicks = 0;
};

// One frame of a scene in which every component steps its two timers.
void BM_FrameWithTimers(benchmark::State& state) {
    engine::World::ResetInstance();
    engine::Scene& scene = engine::World::Instance().GetActiveScene();
    for (int i = 0; i < kComponents; ++i) scene.CreateObject("unit")->AddComponent<TwoTimers>();
    engine::World::Instance().Step(1.0f / 60.0f);  // Start runs once, outside the measurement

    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine::World::Instance().Step(1.0f / 60.0f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    const double share = seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    state.counters["frame_budget_share_percent"] = share * 100.0;
    if (share >= 0.02) state.SkipWithError("timer frame exceeds 2% of the frame budget");
    engine::World::ResetInstance();
}
BENCHMARK(BM_FrameWithTimers)->Unit(benchmark::kMicrosecond);

}  // namespace
