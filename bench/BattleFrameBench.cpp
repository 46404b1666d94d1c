#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <utility>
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
// It counts the road searches it makes (one in every step without a road step under way) and the
// roads they found.
class ChasingUnit : public BattleUnitObjectData {
  public:
    void UpdateAI(float time) override {
        if (!mCurLockOnTarget) return;
        const bool searches = mIsFinishRoadMove;
        UpdateMoveToLockOnTargetByRoad(time, mCurLockOnTarget);
        if (!searches) return;
        ++mSearches;
        if (!mIsFinishRoadMove) ++mRoadsFound;
    }

    int64_t mSearches = 0;
    int64_t mRoadsFound = 0;
};

// A unit without AI: it stands on its cell, so the ring it is part of stays closed.
class StillUnit : public BattleUnitObjectData {
  public:
    void UpdateAI(float /*time*/) override {}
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

// The searches and the roads found by all chasers so far.
std::pair<int64_t, int64_t> Searches(const std::vector<ChasingUnit*>& chasers) {
    std::pair<int64_t, int64_t> sum;
    for (const ChasingUnit* chaser : chasers) {
        sum.first += chaser->mSearches;
        sum.second += chaser->mRoadsFound;
    }
    return sum;
}

// The worst case of a chapter battle: one enemy walled in by 23 of its own on rings 1 and 2 (48
// units in all, the enemies without AI so the ring stays closed), 24 player units on ring 3 chasing
// it, every one of their searches failing over the whole reachable grid. One iteration is one
// manager frame step: object updates with their road searches, removal, depth pass and grid marks.
// The run fails when a frame has fewer searches than chasers or one of them finds a road: the case
// it measures is gone.
void BM_ManagerFrameWithRingedTarget(benchmark::State& state) {
    const bool memo = state.range(0) != 0;
    BattleManager::ResetInstance();
    BattleManager& manager = BattleManager::Instance();
    manager.Init();
    manager.mMapMsg.SetRoadMemo(memo);
    const Vector2 centre{40, 40};
    BattleUnitObjectData* target =
        Place(manager, std::make_unique<StillUnit>(), BattleObjectCampType::ENEMY, centre);
    std::vector<Vector2> walls = Ring(centre, 1);
    for (Vector2 cell : Ring(centre, 2)) walls.push_back(cell);
    walls.resize(23);
    for (Vector2 cell : walls)
        Place(manager, std::make_unique<StillUnit>(), BattleObjectCampType::ENEMY, cell);
    std::vector<ChasingUnit*> chasers;
    for (Vector2 cell : Ring(centre, 3))
        chasers.push_back(static_cast<ChasingUnit*>(
            Place(manager, std::make_unique<ChasingUnit>(), BattleObjectCampType::PLAYER, cell)));
    manager.mBattleState = BattleState::COMMON;
    manager.BattleUpdate(kFrameTime);  // marks every unit's cell before anyone searches
    for (ChasingUnit* chaser : chasers) chaser->mCurLockOnTarget = target;
    manager.BattleUpdate(kFrameTime);

    double seconds = 0;
    bool walledIn = true;
    const std::pair<int64_t, int64_t> before = Searches(chasers);
    std::pair<int64_t, int64_t> last = before;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        manager.BattleUpdate(kFrameTime);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        const std::pair<int64_t, int64_t> now = Searches(chasers);
        walledIn =
            now.first - last.first == static_cast<int64_t>(chasers.size()) && now.second == last.second;
        last = now;
        if (!walledIn) break;
    }
    const double frames = static_cast<double>(state.iterations());
    const double share = seconds / frames / kFrameBudgetSeconds;
    state.counters["frame_budget_share_percent"] = share * 100.0;
    state.counters["units"] = static_cast<double>(manager.GetBattleObjectList().size());
    // Memoised, most of them are answered from the memo instead of searched again.
    state.counters["road_searches_per_frame"] = static_cast<double>(last.first - before.first) / frames;
    state.SetLabel(memo ? "memoised" : "every search run");
    if (!walledIn) {
        state.SkipWithError("the chasers stopped searching in vain: the target is no longer walled in");
    } else if (memo && share >= kFrameShareLimit) {
        state.SkipWithError("the frame step exceeds 6% of the frame");
    }
    BattleManager::ResetInstance();
}
BENCHMARK(BM_ManagerFrameWithRingedTarget)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
