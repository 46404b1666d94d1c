#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "battle/manager/BattleManager.h"
#include "battle/skills/BattleCommonActionExecution.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Log.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillConfig_NormalAttack.h"

namespace {

constexpr double kMeleeFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kMeleeFrameTime = 1.0f / 60.0f;
constexpr int kMeleeUnitsPerSide = 24;

// A unit that swings its sweep again as soon as the last one ends, never moving.
class SweepingUnit : public BattleUnitObjectData {
  public:
    void UpdateAI(float time) override {
        if (!IsHaveExecuteAction()) {
            auto sweep = std::make_unique<BattleCommonActionExecution>();
            sweep->InitByConfig(*mSweep, 1);
            sweep->mCreater = this;
            StartNewAction(std::move(sweep));
        }
        mCurAction->BattleUpdate(time);
    }
    SkillConfig_NormalAttack* mSweep = nullptr;
};

// The busiest melee of a chapter battle: 24 units a side packed into one brawl, every one sweeping
// all hostiles in reach every frame of a long execute stage (each hits a unit once per use, then
// keeps testing). One iteration is one manager frame step; with the argument 1 the diagnostic log
// lines are written to the console as in a development run, with 0 they are switched off as the
// settings of a release run switch them.
void BM_ManagerFrameWithEveryUnitSweeping(benchmark::State& state) {
    engine::Log::SetEnabled(state.range(0) != 0);
    BattleManager::ResetInstance();
    BattleManager& manager = BattleManager::Instance();
    manager.Init();
    SkillConfig_NormalAttack sweep;
    sweep.mBehindShakeTime = 0;
    sweep.mAfterShakeTime = 0;
    sweep.mNeedTime = 2;
    sweep.mDamageRange = 1.5f;
    for (int i = 0; i < 2 * kMeleeUnitsPerSide; ++i) {
        auto unit = std::make_unique<SweepingUnit>();
        unit->Init();
        unit->mBaseType = BattleBaseObjectType::UNIT;
        unit->mCampType = i % 2 == 0 ? BattleObjectCampType::PLAYER : BattleObjectCampType::ENEMY;
        unit->SetPos({static_cast<float>(i % 8) * 0.5f, static_cast<float>(i / 8) * 0.5f, 0});
        unit->mSweep = &sweep;
        BattleUnitObjectData* listed = manager.AddObject(std::move(unit));
        listed->SetAttribute(AttributeType::MaxHp, 1e30f);
        listed->SetAttribute(AttributeType::Hp, 1e30f);
        listed->SetAttribute(AttributeType::Attack, 1);
    }
    manager.mBattleState = BattleState::COMMON;
    manager.BattleUpdate(kMeleeFrameTime);

    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        manager.BattleUpdate(kMeleeFrameTime);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    const double share = seconds / static_cast<double>(state.iterations()) / kMeleeFrameBudgetSeconds;
    state.counters["frame_budget_share_percent"] = share * 100.0;
    state.counters["units"] = static_cast<double>(manager.GetBattleObjectList().size());
    state.SetLabel(state.range(0) != 0 ? "log on" : "log off");
    BattleManager::ResetInstance();
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_ManagerFrameWithEveryUnitSweeping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
