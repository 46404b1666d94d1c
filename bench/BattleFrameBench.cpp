#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "battle/manager/BattleManager.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/MapMsg.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr double kFrameShareLimit = 0.06;
constexpr float kFrameTime = 1.0f / 60.0f;

using engine::Vector2;

// A unit whose AI step chases its target along the roads, as the fighting AI does while out of range.
class ChasingUnit : public BattleUnitObjectData {
  public:
    void UpdateAI(float time) override {
        if (mCurLockOnTarget) UpdateMoveToLockOnTargetByRoad(time, mCurLockOnTarget);
    }
};

std::vector<Vector2> Ring(Vector2 centre, int r) {
    std::vector<Vector2> cells;
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy)
            if (std::max(std::abs(dx), std::abs(dy)) == r)
                cells.push_back({centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)});
    return cells;
}

BattleUnitObjectData* Place(BattleManager& manager, std::unique_ptr<BattleUnitObjectData> unit,
                            BattleObjectCampType camp, Vector2 cell) {
    unit->Init();
    unit->mBaseType = BattleBaseObjectType::UNIT;
    unit->mCampType = camp;
    const Vector2 at = MapMsg::GetWorldPosByMapNodePos(cell);
    unit->SetPos({at.x, at.y, 0});
    return manager.AddObject(std::move(unit));
}

// The worst case of a chapter battle: one enemy walled in by 23 of its own on rings 1 and 2 (48
// units in all), 24 player units on ring 3 chasing it, every one of their searches failing over the
// whole reachable grid. One iteration is one manager frame step: object updates with their road
// searches, removal, depth pass and grid marks.
void BM_ManagerFrameWithRingedTarget(benchmark::State& state) {
    const bool memo = state.range(0) != 0;
    BattleManager::ResetInstance();
    BattleManager& manager = BattleManager::Instance();
    manager.Init();
    manager.mMapMsg.SetRoadMemo(memo);
    const Vector2 centre{40, 40};
    BattleUnitObjectData* target =
        Place(manager, std::make_unique<BattleUnitObjectData>(), BattleObjectCampType::ENEMY, centre);
    std::vector<Vector2> walls = Ring(centre, 1);
    for (Vector2 cell : Ring(centre, 2)) walls.push_back(cell);
    walls.resize(23);
    for (Vector2 cell : walls)
        Place(manager, std::make_unique<BattleUnitObjectData>(), BattleObjectCampType::ENEMY, cell);
    for (Vector2 cell : Ring(centre, 3))
        Place(manager, std::make_unique<ChasingUnit>(), BattleObjectCampType::PLAYER, cell)
            ->mCurLockOnTarget = target;
    manager.mBattleState = BattleState::COMMON;
    manager.BattleUpdate(kFrameTime);  // marks the grid for the first searches
    manager.BattleUpdate(kFrameTime);

    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        manager.BattleUpdate(kFrameTime);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    const double share = seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    state.counters["frame_budget_share_percent"] = share * 100.0;
    state.counters["units"] = static_cast<double>(manager.GetBattleObjectList().size());
    state.SetLabel(memo ? "memoised" : "every search run");
    if (memo && share >= kFrameShareLimit) state.SkipWithError("the frame step exceeds 6% of the frame");
    BattleManager::ResetInstance();
}
BENCHMARK(BM_ManagerFrameWithRingedTarget)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
