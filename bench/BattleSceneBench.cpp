// The chapter battle scene's frame in the heaviest battle (bench/support/HeaviestBattle): 48
// dressed mantises on "6;4", storms under auto fight, summoners, speed rate 2, through the real
// scene built from its template, at a fixed 1/60 s until the end. Headless: the whole frame (the
// scene step, the engine's own step and the draw-list fill) against the 16.7 ms frame with its
// split, the pool and the set-up frame. With the window back end (under Xvfb): the drawn frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/ObjectPoolData.h"
#include "engine/core/Clock.h"
#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "support/HeaviestBattle.h"

#ifdef MANTIS_HAVE_SDL
#include "engine/backend/sdl/SdlBackend.h"
#include "support/BenchWindow.h"
#endif

namespace {

using namespace bench_support;
using Clock = std::chrono::steady_clock;

// The parts of one frame, in the order the frame runs them.
enum Part { kManager, kViews, kDestroy, kCameraAndScreen, kEngine, kDrawList, kParts };
constexpr std::array<const char*, kParts> kPartNames{"manager_step",      "view_step",   "destroy_pass",
                                                     "camera_and_screen", "engine_step", "draw_list_fill"};

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Times the world's draw phase where the frame runs it: one draw hook before the UI's (which fills
// the draw list) and one after it. Installed on the emptied world, before anything installs the UI.
struct DrawPhaseClock {
    Clock::time_point begin;
    Clock::time_point end;

    void Install() {
        engine::World& world = engine::World::Instance();
        world.AddPhaseHook(engine::World::Phase::Draw, [this] { begin = Clock::now(); });
        engine::UiSystem::EnsureInstalled();
        world.AddPhaseHook(engine::World::Phase::Draw, [this] { end = Clock::now(); });
    }
    double Seconds() const { return std::chrono::duration<double>(end - begin).count(); }
};

// One frame of the chapter scene, each part timed once: the scene's own frame step as
// `BattleScene::Update` runs it (manager step, view step, destroy pass, then the camera, zoom,
// counters, boss bar and ace buttons), then the world's step with the scene's own step switched
// off for it, split into the engine's own step (animators, skeletons, tweens, timers and every
// other component) and its draw phase (the draw-list fill).
std::array<double, kParts> SceneFrame(BattleScene& scene, const DrawPhaseClock& drawPhase) {
    std::array<double, kParts> parts{};
    BattleManager& manager = BattleManager::Instance();
    const float factor = manager.mTimeScale * manager.mBattleTimeRate;
    if (factor != 0) manager.mTotalTime += kFrameTime;
    const float time = kFrameTime * factor;
    Clock::time_point t = Clock::now();
    const auto lap = [&](Part part) {
        const Clock::time_point now = Clock::now();
        parts[part] = Seconds(t, now);
        t = now;
    };
    if (scene.mStaticTime > 0) {
        scene.mStaticTime = std::max(0.0f, scene.mStaticTime - time);
    } else {
        manager.BattleUpdate(time);
        lap(kManager);
        scene.StepBattleUnits(time);
        lap(kViews);
        scene.DestroyMarkedBattleUnits();
        lap(kDestroy);
        scene.CameraUpdate(time);
        scene.UpdateCameraScaleSize(time);
        scene.UpdateBattleMsgPaint(time);
        scene.UpdateBossData(time);
        scene.UpdateSuperSkill(time);
        lap(kCameraAndScreen);
    }
    scene.mIsInitFinish = false;
    engine::World::Instance().Step(kFrameTime);
    scene.mIsInitFinish = true;
    lap(kEngine);
    parts[kDrawList] = drawPhase.Seconds();
    parts[kEngine] -= parts[kDrawList];
    return parts;
}

// The frame in which the scene finished its set-up (spawns, pool pre-fill, path-map markers).
struct SetUpFrame {
    double seconds = 0;
    bool seen = false;
};

BattleScene* OpenTimed(std::shared_ptr<engine::ManualClock>& clock, const char*& error, SetUpFrame& setUp,
                       DrawPhaseClock& drawPhase) {
    return OpenHeaviestBattle(
        clock, error,
        [&setUp] {
            const Clock::time_point begin = Clock::now();
            engine::World::Instance().Step(kFrameTime);
            const BattleScene* scene = BattleScene::Instance();
            if (setUp.seen || !scene || !scene->mIsInitFinish) return;
            setUp = {Seconds(begin, Clock::now()), true};
        },
        [&drawPhase] { drawPhase.Install(); });
}

// Pool size, keys and entries per key (a fetch scans only its key's entries).
void PoolCounters(benchmark::State& state, BattleScene& scene) {
    const BattleObjectPool* pool = scene.GetObjectPool();
    if (!pool) return;
    std::map<std::string, int> perKey;
    for (const auto& entry : pool->Entries()) ++perKey[entry->mKey];
    int longest = 0;
    for (const auto& [key, count] : perKey) longest = std::max(longest, count);
    state.counters["pool_entries"] = static_cast<double>(pool->Entries().size());
    state.counters["pool_keys"] = static_cast<double>(perKey.size());
    state.counters["pool_longest_key"] = longest;
}

void FrameCounters(benchmark::State& state, const std::vector<std::array<double, kParts>>& frames) {
    std::vector<double> whole;
    std::array<double, kParts> sums{};
    for (const auto& parts : frames) {
        double total = 0;
        for (int p = 0; p < kParts; ++p) {
            total += parts[p];
            sums[p] += parts[p];
        }
        whole.push_back(total);
    }
    std::sort(whole.begin(), whole.end());
    double all = 0;
    for (double s : sums) all += s;
    state.counters["frames"] = static_cast<double>(frames.size());
    for (const auto& [name, p] : {std::pair{"p50", 0.50}, std::pair{"p95", 0.95}, std::pair{"p99", 0.99}}) {
        const double value = Percentile(whole, p);
        state.counters[std::string(name) + "_ms"] = value * 1e3;
        state.counters[std::string(name) + "_share_%"] = value / kFrameBudgetSeconds * 100;
    }
    for (int p = 0; p < kParts; ++p)
        state.counters[std::string(kPartNames[p]) + "_%"] = all > 0 ? sums[p] / all * 100 : 0;
}

// The whole battle, headless.
void BM_ChapterSceneFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::shared_ptr<engine::ManualClock> clock;
        const char* error = nullptr;
        SetUpFrame setUp;
        DrawPhaseClock drawPhase;
        BattleScene* scene = OpenTimed(clock, error, setUp, drawPhase);
        if (!scene) {
            state.SkipWithError(error);
            return;
        }
        BattleManager& manager = BattleManager::Instance();
        scene->StartFight();
        std::vector<std::array<double, kParts>> frames;
        for (int frame = 0; frame < kFrameCap && manager.GetBattleState() != BattleState::BATTLE_OVER;
             ++frame) {
            clock->AdvanceMs(16);
            frames.push_back(SceneFrame(*scene, drawPhase));
        }
        FrameCounters(state, frames);
        PoolCounters(state, *scene);
        state.counters["set_up_ms"] = setUp.seconds * 1e3;
        state.counters["draw_commands"] = static_cast<double>(engine::DrawList::Instance().Commands().size());
        state.counters["player_won"] = manager.mBattleResult == 1 ? 1 : 0;
        CloseHeaviestBattle();
    }
}
BENCHMARK(BM_ChapterSceneFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef MANTIS_HAVE_SDL
// The same battle drawn through the window back end every frame: the frame as headless, and
// "drawn", the back end's drawing and presenting of the frame's draw list.
void BM_ChapterSceneDrawSdl(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<engine::SdlBackend> backend = OpenBenchWindow(state);
        if (!backend) return;
        std::shared_ptr<engine::ManualClock> clock;
        const char* error = nullptr;
        DrawPhaseClock drawPhase;
        BattleScene* scene = OpenHeaviestBattle(clock, error, nullptr, [&drawPhase] { drawPhase.Install(); });
        if (!scene) {
            state.SkipWithError(error);
            return;
        }
        BattleManager& manager = BattleManager::Instance();
        scene->StartFight();
        std::vector<double> drawn;
        std::vector<std::array<double, kParts>> frames;
        for (int frame = 0; frame < kFrameCap && manager.GetBattleState() != BattleState::BATTLE_OVER;
             ++frame) {
            clock->AdvanceMs(16);
            frames.push_back(SceneFrame(*scene, drawPhase));
            const Clock::time_point begin = Clock::now();
            backend->DrawFrame();
            backend->Present();
            drawn.push_back(Seconds(begin, Clock::now()));
        }
        std::sort(drawn.begin(), drawn.end());
        FrameCounters(state, frames);
        state.counters["drawn_p50_ms"] = Percentile(drawn, 0.50) * 1e3;
        state.counters["drawn_p95_ms"] = Percentile(drawn, 0.95) * 1e3;
        state.counters["draw_commands"] = static_cast<double>(engine::DrawList::Instance().Commands().size());
        backend.reset();
        CloseHeaviestBattle();
    }
}
BENCHMARK(BM_ChapterSceneDrawSdl)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
