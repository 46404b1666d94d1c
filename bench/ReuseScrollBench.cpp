// The recycling list's cost per frame while the player scrolls through 10,000 entries: the scroll
// view's update, the recycling of the cells it reports, re-binding their texts, and the list's
// layout and draw list. Reported as a share of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"

using namespace engine;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kEntries = 10000;

// Cells of a background, an icon and a label, three a line.
struct ListScreen : IReuseScrollRect {
    GameObject* content = nullptr;
    std::vector<GameObject*> cells;

    Vector2 GetItemSize() override { return {320, 160}; }
    Vector2 GetItemGap() override { return {20, 20}; }
    int GetAllDataCount() override { return kEntries; }
    std::vector<GameObject*> CreateUIItems(int count) override {
        std::vector<GameObject*> made;
        for (int i = 0; i < count; ++i) {
            GameObject* cell = CreateUiObject(content, "Cell");
            RectTransform::Of(cell)->sizeDelta = GetItemSize();
            cell->AddComponent<Image>()->color = {0.2f, 0.3f, 0.2f, 1};
            GameObject* icon = CreateUiObject(cell, "Icon");
            icon->AddComponent<Image>()->sprite = "Common/ImageRes/Props/Gold.png";
            GameObject* label = CreateUiObject(cell, "Label");
            RectTransform::Of(label)->sizeDelta = {300, 40};
            label->AddComponent<Text>();
            cells.push_back(cell);
            made.push_back(cell);
        }
        return made;
    }
    void UpdateItem(int itemIndex, int dataIndex) override {
        cells[static_cast<size_t>(itemIndex)]->Find("Label")->GetComponent<Text>()->text =
            "螳螂 " + std::to_string(dataIndex);
    }
    int GetEachLineCount() override { return 3; }
    int GetBottom() override { return 0; }
};

void BM_ReuseScrollFrame(benchmark::State& state) {
    World::ResetInstance();
    ResetAll();
    GameObject* canvas = World::Instance().GetActiveScene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* view = CreateUiObject(canvas, "List");
    RectTransform::Of(view)->sizeDelta = {1040, 1600};
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    GameObject* content = CreateUiObject(view, "Content");
    auto* rt = RectTransform::Of(content);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0, 1};
    rt->sizeDelta = {0, 0};
    scroll->content = rt;
    ListScreen screen;
    screen.content = content;
    auto* list = view->AddComponent<ReuseScrollRectCtrl>();
    World::Instance().Step(1.0f / 60);
    list->InitComponent(&screen);
    World::Instance().Step(1.0f / 60);

    // A steady fling: 2 % of the content a frame, down to the end and back up.
    float y = 1, step = -0.02f;
    for (auto _ : state) {
        y += step;
        if (y <= 0 || y >= 1) step = -step;
        scroll->SetVerticalNormalizedPosition(y);
        World::Instance().Step(1.0f / 60);
        benchmark::DoNotOptimize(DrawList::Instance().Commands().size());
    }
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cells"] = static_cast<double>(list->uiItems.size());
    World::ResetInstance();
    ResetAll();
}

}  // namespace

BENCHMARK(BM_ReuseScrollFrame)->Unit(benchmark::kMicrosecond);
