// The skeletal mantis views of a collection screen, headless: 100 dressed MantisSpineRoot views, each
// playing an idle, posed and filled into the draw list; beside them the same number of plain UI image
// quads in one frame. Reported per quad (the views may cost at most twice the plain quads) and as a
// share of the 16.7 ms frame; a collection screen shows about 15 views at once.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimationRunner.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "engine/ui/UiSystem.h"
#include "screens/mantis/MantisScreensRegistration.h"
#include "screens/kit/MantisSpineRoot.h"
#include "support/ShippedTables.h"

using namespace engine;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kViews = 100;

GameObject* FreshCanvas() {
    World::ResetInstance();
    ResetAll();
    GameObject* canvas = World::Instance().GetActiveScene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

void OpenShippedGame() {
    AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR);
    testing_support::UseShippedTables();
    MantisScreensRegistration::Register();
}

// Per quad and per frame, then a clean world for the next benchmark.
void Report(benchmark::State& state) {
    const double quads = static_cast<double>(DrawList::Instance().Commands().size());
    state.counters["quads"] = quads;
    state.counters["ns_per_quad"] = benchmark::Counter(
        quads * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    World::ResetInstance();
    ResetAll();
}

void BM_MantisSpineViews(benchmark::State& state) {
    GameObject* canvas = FreshCanvas();
    OpenShippedGame();
    for (int i = 0; i < kViews; ++i) {
        GameObject* root = Template::Instantiate("UI/Mantis/MantisSpineRoot.prefab", canvas).root;
        RectTransform::Of(root)->SetAnchoredPosition(
            {-400.0f + static_cast<float>(i % 10) * 90, -850.0f + static_cast<float>(i / 10) * 180});
        root->GetComponent<MantisSpineRoot>()->SetMantis("Mantis" + std::to_string(i % 20 + 1), nullptr);
    }
    UiSystem::DrawFrame();
    Time::deltaTime = 1.0f / 60;
    for (auto _ : state) {
        AnimationRunner::Instance().Step();
        UiSystem::DrawFrame();
        benchmark::DoNotOptimize(DrawList::Instance().Commands().size());
    }
    Report(state);
}
BENCHMARK(BM_MantisSpineViews)->Unit(benchmark::kMicrosecond);

// As many plain images as the views draw quads.
void BM_PlainImageQuads(benchmark::State& state) {
    const int quads = static_cast<int>(state.range(0));
    GameObject* canvas = FreshCanvas();
    OpenShippedGame();
    for (int i = 0; i < quads; ++i) {
        GameObject* icon = CreateUiObject(canvas, "Icon" + std::to_string(i));
        RectTransform::Of(icon)->sizeDelta = {40, 40};
        RectTransform::Of(icon)->SetAnchoredPosition(
            {-500.0f + static_cast<float>(i % 50) * 20, -900.0f + static_cast<float>(i / 50) * 30});
        icon->AddComponent<Image>()->sprite = "Common/Battle/Spine/Mantis/Sprites/Mantis1_Body_shenti.svg";
    }
    UiSystem::DrawFrame();
    for (auto _ : state) {
        UiSystem::DrawFrame();
        benchmark::DoNotOptimize(DrawList::Instance().Commands().size());
    }
    Report(state);
}
BENCHMARK(BM_PlainImageQuads)->Arg(kViews * 30)->Unit(benchmark::kMicrosecond);

}  // namespace
