/*
 * Times the combat framework's per-frame work by itself and holds it to a fixed share of a 60 Hz
 * frame. A scene is filled with views that share one fighter description, the battle is started,
 * and the master entity is stepped by hand, so the world's own step stays out of the measure. The
 * views have to be initialised before the battle starts, and the team lists are read after that.
 * The mean time per iteration becomes counters, and a mean at or over the limit turns the run into
 * an error.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "combat_framework/BattleContext.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "skill_assets/Range.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/Action_WaitTime.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/StatusType.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
// A fraction, not a percentage: 0.02 of 16.7 ms allows about 0.33 ms per iteration.
constexpr double kFrameShareLimit = 0.02;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kUnitsPerSide = 50;

using namespace Vorn::Combat;

class BenchView : public UnitViewBase {};

// The fighter of the measure: an aura whose 1 s script waits 0.5 s, a lasting status buff, a
// default attack and one skill whose cool-downs run the whole time.
UnitDataObject MakeFighter() {
    auto wait = std::make_shared<Action_WaitTime>();
    wait->mWaitTime = 0.5f;
    auto script = std::make_shared<EventData>(ActionExcutionReason::Buff);
    script->IsEventTrigger = true;
    script->EventExecType = EventExecType::Interval;
    script->ExecInterval = 1;
    script->ActionList = {wait};
    auto aura = std::make_shared<BuffDataObject>();
    aura->EventDataList = {script};
    auto status = std::make_shared<BuffDataObject>();
    status->StatusType = static_cast<int>(StatusType::FroceBody);
    auto attack = std::make_shared<SkillDataObject>();
    // At 1/60 s a step, 1e6 s is 60 million steps, so the cool-down keeps counting instead of
    // running out during the measure.
    attack->AwakeColdTime = 1e6f;
    auto skill = std::make_shared<SkillDataObject>();
    skill->AwakeColdTime = 1e6f;
    UnitDataObject fighter;
    fighter.DefaultNormalAttack = attack;
    fighter.SkillList = {skill};
    fighter.BuffList = {aura, status};
    return fighter;
}

// One framework frame: the master walk (timers, cool-downs, buff scripts, AI caches) and one
// nearest-enemy query per unit, over 2 x 50 units.
void BM_CombatFrameworkFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::World::ResetInstance();
    engine::Scene& scene = engine::World::Instance().GetActiveScene();
    auto* context = scene.CreateObject("battle")->AddComponent<BattleContext>();
    // Every view keeps a pointer to this one object, so it must outlive them; the world is reset
    // before it goes out of scope.
    const UnitDataObject fighter = MakeFighter();
    for (int i = 0; i < 2 * kUnitsPerSide; ++i) {
        auto* view = scene.CreateObject("unit")->AddComponent<BenchView>();
        view->mUnitData = &fighter;
        view->mGroupType = i < kUnitsPerSide ? GroupType::SelfTeam : GroupType::EnemyTeam;
        // Integer division puts ten units on each row: unit 7 stands at (7, 0) and unit 57, an
        // enemy, at (7, 5).
        view->GetGameObject()->SetWorldPosition(
            {static_cast<float>(i % kUnitsPerSide), static_cast<float>(i / 10), 0});
        view->InitUnit();
    }
    context->StartBattle();
    std::vector<UnitEntity*> units = context->mSelfTeamList;
    units.insert(units.end(), context->mEnemyTeamList.begin(), context->mEnemyTeamList.end());
    // 120 steps are 2 s of battle, twice the aura's 1 s interval.
    for (int i = 0; i < 120; ++i) MasterEntity::Instance->Update(kFrameTime);  // scripts under way

    double seconds = 0;
    int found = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        MasterEntity::Instance->Update(kFrameTime);
        // Counting the hits gives the queries a used result, so the compiler cannot drop them.
        for (UnitEntity* unit : units) found += context->FindNearEnemy(unit, Range::Max()) ? 1 : 0;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    benchmark::DoNotOptimize(found);
    // A mean of 100 us gives 0.006, reported as 0.6 percent.
    const double share = seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
    state.counters["frame_budget_share_percent"] = share * 100.0;
    state.counters["units"] = static_cast<double>(units.size());
    state.counters["live_entities"] = MasterEntity::LiveEntityCount();
    if (share >= kFrameShareLimit) state.SkipWithError("the framework frame exceeds 2% of the frame");
    engine::World::ResetInstance();
}
BENCHMARK(BM_CombatFrameworkFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
