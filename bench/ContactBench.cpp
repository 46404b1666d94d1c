/*
 * Compares the engine's contact pass with a plain double loop over the same shapes. Each benchmark
 * rebuilds the field from the same seed, so both work on identical positions, and both are timed
 * by one helper that stores the mean as a percentage of a 60 Hz frame. Only the contact pass is
 * held to a limit; the plain loop is there as a yardstick. The shape pointers stay usable until
 * the world is reset at the end of each benchmark.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resettable.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleShape2D.h"
#include "engine/physics/ContactSystem.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kUnits = 100;
constexpr int kBullets = 200;

// A battlefield of 100 unit capsules in five lines of twenty and 200 bullet triggers scattered over
// it on a fixed seed, with one pass run so the pairs already touching are known.
std::vector<engine::ContactShape*> BuildField() {
    engine::World::ResetInstance();
    engine::ResetAll();
    // Seeding before the first draw makes every build scatter the bullets alike.
    engine::Random::Instance().Seed(7);
    engine::Scene& scene = engine::World::Instance().GetActiveScene();
    std::vector<engine::ContactShape*> shapes;
    for (int i = 0; i < kUnits; ++i) {
        engine::GameObject* unit = scene.CreateObject("unit");
        // Unit 47 is eighth in the third line: x = 7 * 0.6 - 6 = -1.8, y = 2 * 1.5 = 3. The lines
        // span x -6 to 5.4 and y 0 to 6, the area the bullets are drawn over.
        unit->GetTransform().localPosition = {static_cast<float>(i % 20) * 0.6f - 6, static_cast<float>(i / 20) * 1.5f, 0};
        shapes.push_back(unit->AddComponent<engine::CapsuleCollider>());
    }
    for (int i = 0; i < kBullets; ++i) {
        engine::GameObject* bullet = scene.CreateObject("bullet");
        bullet->GetTransform().localPosition = {engine::Random::Instance().Range(-6.0f, 6.0f),
                                                engine::Random::Instance().Range(0.0f, 6.0f), 0};
        auto* trigger = bullet->AddComponent<engine::CircleShape2D>();
        trigger->radius = 0.2f;
        trigger->isTrigger = true;
        shapes.push_back(trigger);
    }
    engine::ContactSystem::RunContactPass();
    return shapes;
}

// Runs the pass once per iteration and leaves its result in the counter, which a caller can read
// back once this returns.
template <typename Pass>
void MeasurePass(benchmark::State& state, Pass pass) {
    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        pass();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["frame_budget_share_percent"] =
        seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds * 100.0;
}

// The contact pass of one fixed step.
void BM_ContactPass(benchmark::State& state) {
    BuildField();
    // Nothing moves between iterations, so each pass meets the same layout.
    MeasurePass(state, [] { engine::ContactSystem::RunContactPass(); });
    benchmark::DoNotOptimize(engine::ContactSystem::TouchingCount());
    // The counter is already in percent, so 1.0 means about 167 us per pass.
    if (state.counters["frame_budget_share_percent"] >= 1.0)
        state.SkipWithError("the contact pass exceeds 1% of the frame budget");
    engine::World::ResetInstance();
}
BENCHMARK(BM_ContactPass)->Unit(benchmark::kMicrosecond);

// For comparison: every pair of the same shapes tested once, as discs in the plane, from their
// objects' world positions, without any bookkeeping.
void BM_PlainPairLoop(benchmark::State& state) {
    const std::vector<engine::ContactShape*> shapes = BuildField();
    MeasurePass(state, [&shapes] {
        int touching = 0;
        for (size_t i = 0; i < shapes.size(); ++i) {
            const engine::Vector3 a = shapes[i]->GetGameObject()->GetWorldPosition();
            // Starting at i + 1 visits each pair once: 300 shapes make 44,850 pairs.
            for (size_t j = i + 1; j < shapes.size(); ++j) {
                // Two triggers are not tested against each other, which drops the 19,900
                // bullet-to-bullet pairs.
                if (shapes[i]->isTrigger && shapes[j]->isTrigger) continue;
                const engine::Vector3 d = shapes[j]->GetGameObject()->GetWorldPosition() - a;
                // Compares squared distances to avoid a square root: 0.49 is 0.7 squared, one
                // reach for every pair whatever its shapes. Neighbours in a line, 0.6 apart, give
                // 0.36 and count as touching.
                touching += d.x * d.x + d.y * d.y < 0.49f;
            }
        }
        benchmark::DoNotOptimize(touching);
    });
    engine::World::ResetInstance();
}
BENCHMARK(BM_PlainPairLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
