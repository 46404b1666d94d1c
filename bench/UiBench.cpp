// One frame of the UI, headless: pointer events, layout and the draw list, for a screen of 500
// images and 50 texts. Reported as a share of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// 50 panels of 10 images each, every panel with a text; a button in each panel.
void BuildScreen() {
    GameObject* canvas = World::Instance().GetActiveScene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < 50; ++p) {
        GameObject* panel = CreateUiObject(canvas, "Panel" + std::to_string(p));
        auto* rt = RectTransform::Of(panel);
        rt->sizeDelta = {1000, 36};
        rt->SetAnchoredPosition({0, 900.0f - static_cast<float>(p) * 38});
        for (int i = 0; i < 10; ++i) {
            GameObject* icon = CreateUiObject(panel, "Icon" + std::to_string(i));
            RectTransform::Of(icon)->sizeDelta = {30, 30};
            RectTransform::Of(icon)->SetAnchoredPosition({-450.0f + static_cast<float>(i) * 40, 0});
            auto* image = icon->AddComponent<Image>();
            image->sprite = "Common/ImageRes/Props/Gold.png";
            if (i == 0) icon->AddComponent<Button>();
        }
        GameObject* label = CreateUiObject(panel, "Label");
        RectTransform::Of(label)->sizeDelta = {400, 36};
        label->AddComponent<Text>()->text = "金币 <color=#FFCC00>" + std::to_string(p * 100) + "</color>";
    }
}

void BM_UiFrame(benchmark::State& state) {
    World::ResetInstance();
    ResetAll();
    BuildScreen();
    UiSystem::DrawFrame();
    float y = 960;
    for (auto _ : state) {
        Input::Instance().Push({PointerEvent::Type::Down, {90, y}, 0});
        Input::Instance().Push({PointerEvent::Type::Move, {140, y}, 0});
        Input::Instance().Push({PointerEvent::Type::Up, {140, y}, 0});
        EventSystem::Instance().Process();
        UiSystem::DrawFrame();
        benchmark::DoNotOptimize(DrawList::Instance().Commands().size());
        y = y > 1800 ? 100 : y + 7;
    }
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["commands"] = static_cast<double>(DrawList::Instance().Commands().size());
    World::ResetInstance();
    ResetAll();
}

}  // namespace

BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);
