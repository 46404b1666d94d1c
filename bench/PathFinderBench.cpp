#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "battle/units/MapMsg.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr double kSearchFrameShareLimit = 0.06;

using engine::Vector2;

// The cells at Chebyshev distance r around a centre cell.
std::vector<Vector2> Ring(Vector2 centre, int r) {
    std::vector<Vector2> cells;
    for (int dx = -r; dx <= r; ++dx) {
        for (int dy = -r; dy <= r; ++dy) {
            if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
            cells.push_back({centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)});
        }
    }
    return cells;
}

// The worst case of a chapter battle: one target walled in by 24 teammates (rings 1 and 2) and 24
// attackers on ring 3, each without a road, so each searches the whole reachable grid every frame.
struct RingedTarget {
    Vector2 target{40, 40};
    std::vector<Vector2> defenders;
    std::vector<Vector2> attackers = Ring(target, 3);

    RingedTarget() {
        defenders = Ring(target, 1);
        const std::vector<Vector2> outer = Ring(target, 2);
        defenders.insert(defenders.end(), outer.begin(), outer.end());
    }

    // What one frame asks of the grid: the manager's re-marking (every unit's cell, no road step
    // under way) and one road search per attacker.
    size_t Frame(MapMsg& map) const {
        map.ResetMapNode();
        for (const std::vector<Vector2>* side : {&defenders, &attackers}) {
            for (const Vector2 cell : *side) {
                map.ChangeMapNodeSign(cell, MapSign::BAN);
                map.ChangeMapNodeSign({-1, -1}, MapSign::BAN);
            }
        }
        map.ChangeMapNodeSign(target, MapSign::BAN);
        size_t steps = 0;
        for (const Vector2 cell : attackers) steps += map.FindRoad(cell, target).size();
        return steps;
    }
};

void BM_RingedTargetFrame(benchmark::State& state) {
    const bool memo = state.range(0) != 0;
    MapMsg map;
    map.SetRoadMemo(memo);
    const RingedTarget battle;
    benchmark::DoNotOptimize(battle.Frame(map));  // the first frame fills the memo

    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(battle.Frame(map));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    const double share = seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    state.counters["frame_budget_share_percent"] = share * 100.0;
    state.SetLabel(memo ? "memoised" : "every search run");
    if (memo && share >= kSearchFrameShareLimit) state.SkipWithError("road searches exceed 6% of the frame");
}
BENCHMARK(BM_RingedTargetFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One full search that finds no road, as the memo-off frame runs it 24 times.
void BM_UnreachableSearch(benchmark::State& state) {
    MapMsg map;
    map.SetRoadMemo(false);
    for (const Vector2 cell : Ring({40, 40}, 1)) map.ChangeMapNodeSign(cell, MapSign::BAN);
    for (auto _ : state) benchmark::DoNotOptimize(map.FindRoad({0, 0}, {40, 40}));
}
BENCHMARK(BM_UnreachableSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
