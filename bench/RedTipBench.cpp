// The check in which every red dot of the main screen recomputes: one dot of each kind, the costly
// kinds flagged by a goods change, over a player owning 1,000 mantises with the shipped tasks,
// achievements and upgrades; reported as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/UserModel.h"
#include "screens/hud/RedTipWidget.h"
#include "support/ShippedTables.h"

using namespace engine;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kFrame = 1.0f / 60;
constexpr int kMantises = 1000;
constexpr int kKinds = 13;

// A fresh world with the shipped tables and a mid-game player owning 1,000 mantises.
void OwnThousandMantises() {
    World::ResetInstance();
    ResetAll();
    static const std::string folder = [] {
        char pattern[] = "/tmp/mantis-bench-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    DataFolder::SetOverride(folder);
    AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR);
    testing_support::UseShippedTables();
    GameScenes::Register();
    UserModel& model = UserModel::Instance();
    model.mChapterID = 30;
    model.mMyMantisInfos.clear();
    for (int i = 0; i < kMantises; ++i) {
        MantisBaseInfo mantis;
        mantis.ID = "Mantis" + std::to_string(i % 20 + 1);
        model.AddMyMantis(mantis, i % 3 == 0 ? MantisPlace::TreeHole : MantisPlace::Breed);
    }
}

std::vector<RedTipWidget*> MakeDots() {
    Scene& scene = World::Instance().GetActiveScene();
    std::vector<RedTipWidget*> dots;
    for (int kind = 1; kind <= kKinds; ++kind) {
        GameObject* button = scene.CreateObject("Button");
        GameObject* dot = scene.CreateObject("RedTip");
        dot->SetParent(button);
        auto* widget = button->AddComponent<RedTipWidget>();
        widget->mRedTip = Handle<GameObject>(dot);
        widget->mRedType = static_cast<RedType>(kind);
        dots.push_back(widget);
    }
    World::Instance().Step(kFrame);
    return dots;
}

void BM_RedTipEveryDotRecomputes(benchmark::State& state) {
    OwnThousandMantises();
    const std::vector<RedTipWidget*> dots = MakeDots();
    for (auto _ : state) {
        MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
        for (RedTipWidget* dot : dots) dot->CheckRed();
    }
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    World::ResetInstance();
    ResetAll();
}
BENCHMARK(BM_RedTipEveryDotRecomputes)->Unit(benchmark::kMicrosecond);

}  // namespace
