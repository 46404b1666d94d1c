// The draw list of the heaviest chapter battle (bench/support/HeaviestBattle: 24 against 24 on
// "6;4", storms, summoners) drawn through the window back end (the software renderer under Xvfb).
// The battle is fought headless first at 1/60 s frames, keeping every kStride-th frame's draw
// list; the kept lists are then drawn and presented in turn, each put into the draw list before
// its frame is timed, so only the back end is timed. The p95 frame is weighed against the
// 16.7 ms frame.
#include <benchmark/benchmark.h>

#ifdef MANTIS_HAVE_SDL
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "support/BenchWindow.h"
#include "support/HeaviestBattle.h"

namespace {

using namespace bench_support;
using Clock = std::chrono::steady_clock;

// Every 20th frame of the battle (a third of a second apart) is drawn.
constexpr int kStride = 20;

// The draw lists of the battle's frames, every kStride-th from the start of the fight to its end.
std::vector<std::vector<engine::DrawCommand>> FightDrawLists(const char*& error) {
    std::vector<std::vector<engine::DrawCommand>> lists;
    std::shared_ptr<engine::ManualClock> clock;
    BattleScene* scene = OpenHeaviestBattle(clock, error);
    if (!scene) return lists;
    BattleManager& manager = BattleManager::Instance();
    scene->StartFight();
    for (int frame = 0; frame < kFrameCap && manager.GetBattleState() != BattleState::BATTLE_OVER; ++frame) {
        clock->AdvanceMs(16);
        engine::World::Instance().Step(kFrameTime);
        if (frame % kStride != 0) continue;
        // The step's draw phase has filled the frame's list.
        const auto commands = engine::DrawList::Instance().Commands();
        lists.emplace_back(commands.begin(), commands.end());
    }
    CloseHeaviestBattle();
    return lists;
}

void Fill(const std::vector<engine::DrawCommand>& commands) {
    engine::DrawList& list = engine::DrawList::Instance();
    list.Clear();
    for (const engine::DrawCommand& c : commands) list.Add(c);
}

void BM_BattleDrawSdl(benchmark::State& state) {
    std::unique_ptr<engine::SdlBackend> backend = OpenBenchWindow(state);
    if (!backend) return;
    const char* error = nullptr;
    const auto lists = FightDrawLists(error);
    if (lists.empty()) {
        state.SkipWithError(error ? error : "the battle drew nothing");
        return;
    }
    // Textures and glyphs are made once, as after the first frames of the battle.
    for (const auto& commands : lists) {
        Fill(commands);
        backend->EndFrame();
    }
    std::vector<double> frames;
    size_t commandCount = 0;
    for (auto _ : state) {
        for (const auto& commands : lists) {
            // Filling the list is the game's part of the frame, not the back end's.
            Fill(commands);
            const Clock::time_point begin = Clock::now();
            backend->EndFrame();  // drawn and presented
            frames.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
            commandCount += commands.size();
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["commands_per_frame"] =
        static_cast<double>(commandCount) / static_cast<double>(frames.size());
    for (const auto& [name, p] : {std::pair{"p50", 0.50}, std::pair{"p95", 0.95}}) {
        const double value = Percentile(frames, p);
        state.counters[std::string(name) + "_ms"] = value * 1e3;
        state.counters[std::string(name) + "_share_%"] = value / kFrameBudgetSeconds * 100;
    }
    engine::DrawList::Instance().Clear();
}
BENCHMARK(BM_BattleDrawSdl)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
#else
namespace {
void BM_BattleDrawSdl(benchmark::State& state) {
    state.SkipWithError("built without SDL");
}
BENCHMARK(BM_BattleDrawSdl);
}  // namespace
#endif
