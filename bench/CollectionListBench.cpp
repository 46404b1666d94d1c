// The collection list over 1,000 owned mantises, headless. A sort-tab switch: the sort of the data
// list, the re-binding of the visible cells and the frame that starts their scale-in, with every
// mantis's derived view already computed; reported as a share of the 16.7 ms frame. Beside it the
// first opening, which builds the dialog from its template and computes every derived view.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Template.h"
#include "framework/Constant.h"
#include "framework/ResourceManager.h"
#include "model/UserModel.h"
#include "screens/collection/MyMantisDialog.h"
#include "support/ShippedTables.h"

using namespace engine;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kFrame = 1.0f / 60;
constexpr int kMantises = 1000;

// A fresh world with the shipped game, a canvas and a player owning 1,000 mantises of every species.
GameObject* OwnThousandMantises() {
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
    Scene& scene = World::Instance().GetActiveScene();
    scene.CreateObject("Resources")->AddComponent<ResourceManager>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    UserModel& model = UserModel::Instance();
    model.mChapterID = 30;
    model.mMyMantisInfos.clear();
    for (int i = 0; i < kMantises; ++i) {
        MantisBaseInfo mantis;
        mantis.ID = "Mantis" + std::to_string(i % 20 + 1);
        mantis.extraZiZhi = static_cast<float>((i * 37) % 400);
        model.AddMyMantis(mantis, i % 3 == 0 ? MantisPlace::TreeHole : MantisPlace::Breed);
    }
    return canvas;
}

MyMantisDialog* OpenList(GameObject* canvas) {
    GameObject* root = Template::Instantiate(Constant::MyMantisDialog, canvas).root;
    World::Instance().Step(kFrame);
    return root ? root->GetComponent<MyMantisDialog>() : nullptr;
}

void Report(benchmark::State& state) {
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    World::ResetInstance();
    ResetAll();
}

void BM_CollectionListSortTabSwitch(benchmark::State& state) {
    MyMantisDialog* list = OpenList(OwnThousandMantises());
    if (!list) return state.SkipWithError("the list did not open");
    // The sprite atlases load in the frames after the first; a switch then finds them cached.
    for (int frame = 0; frame < 10; ++frame) World::Instance().Step(kFrame);
    int tab = 1;
    for (auto _ : state) {
        list->TabWeightCallBackAttr(tab);
        World::Instance().Step(kFrame);
        tab = tab == 1 ? 2 : 1;
        benchmark::DoNotOptimize(list->mMantisInfos.front());
    }
    Report(state);
}
BENCHMARK(BM_CollectionListSortTabSwitch)->Unit(benchmark::kMicrosecond);

void BM_CollectionListFirstOpening(benchmark::State& state) {
    GameObject* canvas = OwnThousandMantises();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& [uid, mantis] : UserModel::Instance().mMyMantisInfos) mantis.ClearCacheData();
        state.ResumeTiming();
        MyMantisDialog* list = OpenList(canvas);
        benchmark::DoNotOptimize(list);
        state.PauseTiming();
        if (list) World::Instance().Destroy(list->GetGameObject());
        World::Instance().Step(kFrame);
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(BM_CollectionListFirstOpening)->Unit(benchmark::kMillisecond);

}  // namespace
