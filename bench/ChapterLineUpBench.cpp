// The line-up panel over the chapter battle with 1,000 owned mantises, headless. The opening: the
// panel built from its template with every mantis's derived view computed afresh (powers taken and
// sorted, the first cells bound), then the next frame; against two frames (33.3 ms). A scrolling
// frame of the open panel over the waiting battle, with the panel's own share of it; that share
// against 1.5 times the recycling list's frame of ReuseScrollBench.cpp, which this program runs
// beside it. Reported as shares of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/demo/BattleDemo.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Template.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "model/UserModel.h"
#include "screens/campaign/ChapterMantisDialog.h"
#include "screens/campaign/NormalMantisScrollView.h"
#include "support/ShippedTables.h"

using namespace engine;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kFrame = 1.0f / 60;
constexpr int kMantises = 1000;
constexpr int kSetUpFrameCap = 600;
constexpr int kSettleFrames = 30;

// The demonstration's chapter battle, set up and waiting for "Fight", with the player owning
// 1,000 more mantises of every species. False when the battle scene did not finish its set-up.
bool WaitingBattleWithThousandMantises() {
    World::ResetInstance();
    ResetAll();
    static const std::string folder = [] {
        char pattern[] = "/tmp/mantis-lineup-bench-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    DataFolder::SetOverride(folder);
    Log::SetSink([](Log::Level, std::string_view) {});
    auto clock = std::make_shared<ManualClock>();
    Clock::Install(clock);
    AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR);
    testing_support::UseShippedTables();
    GameScenes::Register();
    BattleDemo::DemoLevel() = BattleDemo::kDemoLevel;
    World::Instance().LoadFirstScene(BattleDemo::kSceneName);
    for (int frame = 0;
         frame < kSetUpFrameCap && !(BattleDemo::Instance() && BattleDemo::Instance()->IsSetUp()); ++frame) {
        clock->AdvanceMs(16);
        World::Instance().Step(kFrame);
    }
    if (!BattleDemo::Instance() || !BattleDemo::Instance()->IsSetUp()) return false;
    UserModel& model = UserModel::Instance();
    for (int i = 0; i < kMantises; ++i) {
        MantisBaseInfo mantis;
        mantis.ID = "Mantis" + std::to_string(i % 20 + 1);
        mantis.extraZiZhi = static_cast<float>((i * 37) % 400);
        model.AddMyMantis(mantis, MantisPlace::Breed);
    }
    return true;
}

// The panel in the dialog layer, as the dialog manager places it, with its first frame run.
ChapterMantisDialog* OpenPanel() {
    DialogManager* dialogs = DialogManager::Instance();
    GameObject* root =
        Template::Instantiate(Constant::ChapterMantisDialog, dialogs ? dialogs->GetGameObject() : nullptr)
            .root;
    World::Instance().Step(kFrame);
    return root ? root->GetComponent<ChapterMantisDialog>() : nullptr;
}

void ClosePanel(ChapterMantisDialog* panel) {
    if (panel) World::Instance().Destroy(panel->GetGameObject());
    World::Instance().Step(kFrame);
}

void Report(benchmark::State& state) {
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    World::ResetInstance();
    ResetAll();
    Clock::Install(nullptr);
    Log::Reset();
}

void BM_LineUpPanelOpening(benchmark::State& state) {
    if (!WaitingBattleWithThousandMantises()) return state.SkipWithError("the battle scene was not set up");
    // The first opening loads the templates and sprites; the timed ones find them cached, but take
    // every power afresh.
    ClosePanel(OpenPanel());
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& [uid, mantis] : UserModel::Instance().mMyMantisInfos) mantis.ClearCacheData();
        state.ResumeTiming();
        ChapterMantisDialog* panel = OpenPanel();
        World::Instance().Step(kFrame);
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        ClosePanel(panel);
        state.ResumeTiming();
    }
    Report(state);
}
BENCHMARK(BM_LineUpPanelOpening)->Unit(benchmark::kMillisecond);

double TimedFrame() {
    const auto begin = std::chrono::steady_clock::now();
    World::Instance().Step(kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Each iteration is a scrolling frame, timed; a still frame of the same panel over the same battle
// runs before it, so that the panel's own share (the scrolling frame less the still one) is
// reported beside the whole frame, under the same machine load.
void BM_LineUpPanelScrollFrame(benchmark::State& state) {
    if (!WaitingBattleWithThousandMantises()) return state.SkipWithError("the battle scene was not set up");
    ChapterMantisDialog* panel = OpenPanel();
    NormalMantisScrollView* list = panel ? panel->mNormalMantisScrollView.Get() : nullptr;
    ReuseScrollRectCtrl* recycling = list ? list->mScrollCtrl.Get() : nullptr;
    ScrollRect* scroll = recycling ? recycling->scrollRect.Get() : nullptr;
    if (!scroll) return state.SkipWithError("the panel's list did not open");
    for (int frame = 0; frame < kSettleFrames; ++frame) World::Instance().Step(kFrame);
    // A steady fling: 2 % of the content a frame, down to the end and back up.
    float y = 1, step = -0.02f;
    double still = 0, scrolling = 0;
    for (auto _ : state) {
        still += TimedFrame();
        y += step;
        if (y <= 0 || y >= 1) step = -step;
        scroll->SetVerticalNormalizedPosition(y);
        const double frame = TimedFrame();
        scrolling += frame;
        state.SetIterationTime(frame);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["still_frame_us"] = still / n * 1e6;
    state.counters["scroll_share_us"] = (scrolling - still) / n * 1e6;
    state.counters["cells"] = static_cast<double>(list->mGoodItemWeight.size());
    Report(state);
}
BENCHMARK(BM_LineUpPanelScrollFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
