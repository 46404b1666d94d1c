// The farm's logic per frame against the 16.7 ms frame: the farm scene's frame step at 1/60 s (the
// manager's step, the views headless, camera, nests, food and unlock polls) after 10 s of warm-up,
// on the shipped tables and farm with feeding and automatic breeding on and the helpers at their
// first level, without an intrusion; and the same with the helpers upgraded, the breed boost on and
// an intrusion running.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "model/UserModel.h"
#include "skill_assets/AttributeType.h"
#include "support/ShippedFarm.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kDt = 1.0f / 60;

BreedScene* OpenFarm(int mantises, bool intrusion) {
    engine::World::ResetInstance();
    engine::ResetAll();
    engine::Log::SetEnabled(false);
    testing_support::PrepareShippedFarm(mantises, 20);
    UserModel& model = UserModel::Instance();
    if (intrusion) {
        for (StrengthType type : {StrengthType::Snail, StrengthType::UnicornBeetle, StrengthType::Butterfly})
            model.mStrengthInfos[type] = 1;
        model.mBreedHelperTime = 1000000;
    }
    testing_support::OpenShippedFarm();
    BreedManager& manager = BreedManager::Instance();
    for (int i = 0; i < 600; ++i) {
        manager.mIntrusionTimer = 1e9f;
        engine::World::Instance().Step(kDt);
    }
    manager.StartFoodMode();
    if (!intrusion) return manager.mScene.Get();
    manager.StartIntrusion();
    // The intrusion lasts the whole measurement.
    if (BattleUnitObjectData* intruder = manager.mIntruder)
        for (AttributeType type : {AttributeType::MaxHp, AttributeType::Hp})
            intruder->SetAttribute(type, 1e9f);
    return manager.mScene.Get();
}

void FarmFrame(benchmark::State& state, bool intrusion) {
    BreedScene* farm = OpenFarm(static_cast<int>(state.range(0)), intrusion);
    if (!farm) {
        state.SkipWithError("no farm");
        return;
    }
    for (auto _ : state) farm->BattleUpdate(kDt);
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["objects"] = static_cast<double>(BreedManager::Instance().GetBattleObjectList().size());
    engine::World::ResetInstance();
    engine::ResetAll();
}

void BM_FarmFrame(benchmark::State& state) {
    FarmFrame(state, false);
}
BENCHMARK(BM_FarmFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FarmFrameWithHelpersAndIntrusion(benchmark::State& state) {
    FarmFrame(state, true);
}
BENCHMARK(BM_FarmFrameWithHelpersAndIntrusion)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
