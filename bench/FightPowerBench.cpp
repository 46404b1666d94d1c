// The derived views and fight power of 1,000 owned mantises on the shipped tables, rebuilt from
// scratch: after an environment upgrade drops them, and for the first time after the save loaded
// (no view storage to reuse yet). Reported as a share of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "model/UserModel.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kMantises = 1000;

// A new game on the shipped tables with 1,000 mantises of every species in turn, a handbook of
// every species and a finished specimen, so every bonus term is computed.
UserModel& BuildCollection() {
    StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
    StaticDataInterface::Init();
    UserModel& model = UserModel::Instance();
    std::vector<std::string> species;
    for (const auto& [id, row] : StaticDataInterface::MantisType.mDatas) species.push_back(id);
    for (int i = 0; static_cast<int>(model.mMyMantisInfos.size()) < kMantises; ++i) {
        MantisBaseInfo info;
        info.ID = species[static_cast<size_t>(i) % species.size()];
        info.extraZiZhi = static_cast<float>(i % 50);
        info.moltTimes = i % 2;
        model.AddMyMantis(info, MantisPlace::Breed);
    }
    model.mSpecimenInfos[species.front()] = {MantisPartType::Head, MantisPartType::Claw,
                                             MantisPartType::Body};
    return model;
}

// Runs `rebuild` on a collection of 1,000 mantises once per iteration.
template <class Rebuild>
void MeasureRebuild(benchmark::State& state, Rebuild&& rebuild) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mantis_fight_power_bench";
    std::filesystem::create_directories(folder);
    engine::World::ResetInstance();
    engine::ResetAll();
    engine::DataFolder::SetOverride(folder.string());
    UserModel& model = BuildCollection();
    float total = 0;
    for (auto _ : state) {
        rebuild(model);
        for (auto& [uid, mantis] : model.mMyMantisInfos) total += mantis.GetRealData().fightPower;
        benchmark::DoNotOptimize(total);
    }
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["mantises"] = static_cast<double>(model.mMyMantisInfos.size());
    engine::World::ResetInstance();
    engine::ResetAll();
    std::filesystem::remove_all(folder);
}

void BM_FightPowerOfCollection(benchmark::State& state) {
    MeasureRebuild(state, [](UserModel& model) { model.ClearMyMantisCacheData(); });
}

// As right after loading: the records hold neither views nor their storage.
void BM_FightPowerOfLoadedCollection(benchmark::State& state) {
    MeasureRebuild(state, [](UserModel& model) {
        model.ClearMyMantisCacheData();
        for (auto& [uid, mantis] : model.mMyMantisInfos) mantis.spareView.view.reset();
    });
}

}  // namespace

BENCHMARK(BM_FightPowerOfCollection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightPowerOfLoadedCollection)->Unit(benchmark::kMicrosecond);
