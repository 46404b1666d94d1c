// One frame of the UI, headless: pointer events, layout and the draw list, for a screen of 500
// images and 50 texts; and a battle's world pass: 40 units with a 30-slot skeleton and an hp bar on
// a world-space canvas each, and 100 projectile sprites, ordered by sorting order, z and live order.
// Reported as a share of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonRenderer.h"
#include "engine/ui/SpriteRenderer.h"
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
        // Panels are 36 high and 38 apart, leaving a gap of 2: panel 0 sits at 900, panel 1 at 862
        // and panel 49 at -962.
        rt->SetAnchoredPosition({0, 900.0f - static_cast<float>(p) * 38});
        for (int i = 0; i < 10; ++i) {
            GameObject* icon = CreateUiObject(panel, "Icon" + std::to_string(i));
            RectTransform::Of(icon)->sizeDelta = {30, 30};
            // Icons run from -450 to -90 in steps of 40, so the 30-wide images never overlap.
            RectTransform::Of(icon)->SetAnchoredPosition({-450.0f + static_cast<float>(i) * 40, 0});
            auto* image = icon->AddComponent<Image>();
            image->sprite = "Common/ImageRes/Props/Gold.png";
            // Only the first icon of a panel is a button, which gives 50 buttons among the 500
            // images.
            if (i == 0) icon->AddComponent<Button>();
        }
        GameObject* label = CreateUiObject(panel, "Label");
        RectTransform::Of(label)->sizeDelta = {400, 36};
        label->AddComponent<Text>()->text = "金币 <color=#FFCC00>" + std::to_string(p * 100) + "</color>";
    }
}

// The frame's share of the budget and its draw commands; then a clean world for the next benchmark.
void ReportAndReset(benchmark::State& state) {
    // The rate flag turns the value into value * iterations / time, and the invert flag flips that
    // to time per iteration / value. With a hundredth of the budget as the value the result is a
    // percentage: a 0.5 ms frame gives 0.5 / 0.1667 = 3.
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Counts the last frame drawn, so it is read before the resets below.
    state.counters["commands"] = static_cast<double>(DrawList::Instance().Commands().size());
    World::ResetInstance();
    ResetAll();
}

// Each iteration queues a press, a move and a release, lets the event system process them, and
// then draws, so input and drawing are timed together.
void BM_UiFrame(benchmark::State& state) {
    World::ResetInstance();
    ResetAll();
    BuildScreen();
    // One frame is drawn before the loop so that work done only on the first draw stays out of the
    // timing.
    UiSystem::DrawFrame();
    float y = 960;
    for (auto _ : state) {
        // The three events form one short drag, 50 units to the right at a constant height. They
        // must be queued before Process runs, or the frame would have no input to handle.
        Input::Instance().Push({PointerEvent::Type::Down, {90, y}, 0});
        Input::Instance().Push({PointerEvent::Type::Move, {140, y}, 0});
        Input::Instance().Push({PointerEvent::Type::Up, {140, y}, 0});
        EventSystem::Instance().Process();
        UiSystem::DrawFrame();
        benchmark::DoNotOptimize(DrawList::Instance().Commands().size());
        // The press height climbs by 7 per frame, so successive frames do not repeat the same hit.
        // From 960 it reaches 1807 after 121 frames, and the next frame starts again at 100.
        y = y > 1800 ? 100 : y + 7;
    }
    ReportAndReset(state);
}

constexpr int kSlots = 30;

// Writes the skeleton as JSON text and parses it, so no asset file is needed. The bones form one
// chain, root, b0, b1 up to b29, each hanging from the one before, and each bone below the root
// carries one slot.
std::shared_ptr<const SkeletonData> MantisSkeleton() {
    std::string bones = R"({"name": "root"})", slots;
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i);
        // For i = 0 the parent is root, for i = 1 it is b0. A parent is thus listed before its
        // child.
        bones += R"(, {"name": "b)" + n + R"(", "parent": ")" +
                 (i == 0 ? std::string("root") : "b" + std::to_string(i - 1)) +
                 R"(", "x": 3, "rotation": 2})";
        // The bone list already holds root, so its entries can begin with a comma. The slot list
        // starts empty, so its first entry must not.
        slots += std::string(i ? ", " : "") + R"({"name": "s)" + n + R"(", "bone": "b)" + n +
                 R"(", "attachment": "s)" + n + R"(_1"})";
    }
    return SkeletonData::Parse(R"({"bones": [)" + bones + R"(], "slots": [)" + slots + "]}");
}

void BuildBattle() {
    Scene& scene = World::Instance().GetActiveScene();
    GameObject* camera = scene.CreateObject("Camera");
    camera->GetTransform().localPosition = {0, 0, -135};
    camera->AddComponent<Camera>()->orthographicSize = 8;
    // Parsed once and shared by all 40 units.
    const auto skeleton = MantisSkeleton();
    for (int u = 0; u < 40; ++u) {
        GameObject* unit = scene.CreateObject("Unit" + std::to_string(u));
        // Eight columns and five rows: unit 13 stands at x = 13 % 8 - 4 = 1, y = 13 / 8 - 2 = -1,
        // z = 13 % 5 = 3. Neighbours in a row differ in z, which gives the depth ordering
        // something to do.
        unit->GetTransform().localPosition = {static_cast<float>(u % 8) - 4, static_cast<float>(u / 8) - 2,
                                              static_cast<float>(u % 5)};
        unit->AddComponent<SkeletonAnimation>(skeleton);
        unit->AddComponent<SkeletonRenderer>();
        GameObject* bar = unit->CreateChild("HpBar");
        // The camera is at z -135, so -1 places the bar nearer to it than the unit's own origin.
        bar->GetTransform().localPosition = {0, 1, -1};
        bar->AddComponent<RectTransform>()->sizeDelta = {1.2f, 0.15f};
        bar->AddComponent<Canvas>()->worldSpace = true;
        for (const char* part : {"Back", "Trail", "Fill"}) {
            GameObject* image = CreateUiObject(bar, part);
            // Anchors on the parent's opposite corners with a zero size delta stretch each part
            // over the whole bar.
            RectTransform::Of(image)->SetAnchors({0, 0}, {1, 1});
            RectTransform::Of(image)->sizeDelta = {0, 0};
            image->AddComponent<Image>()->sprite = "Scene/BattleScene/Image/tiao_pic_8.png";
        }
    }
    for (int p = 0; p < 100; ++p) {
        GameObject* shot = scene.CreateObject("Shot" + std::to_string(p));
        // A ten by ten grid over three depths: shot 37 is at x = 2, y = -2, z = 1.
        shot->GetTransform().localPosition = {static_cast<float>(p % 10) - 5, static_cast<float>(p / 10) - 5,
                                              static_cast<float>(p % 3)};
        auto* sprite = shot->AddComponent<SpriteRenderer>();
        sprite->sprite = "Battle/Shot.png";
        sprite->size = {0.3f, 0.3f};
        // Half the shots take order 0 and half order 1. Shots whose numbers differ by 6 share both
        // order and z, so the last ordering key is needed too.
        sprite->sortingOrder = p % 2;
    }
}

// The world is not stepped inside the loop, so the same standing battle is drawn each time and the
// animation phase is not part of the result.
void BM_BattleWorldPass(benchmark::State& state) {
    World::ResetInstance();
    ResetAll();
    BuildBattle();
    UiSystem::DrawFrame();
    for (auto _ : state) {
        UiSystem::DrawFrame();
        benchmark::DoNotOptimize(DrawList::Instance().Commands().size());
    }
    ReportAndReset(state);
}

}  // namespace

// The unit affects only how the times are printed; the budget counter stays a percentage.
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleWorldPass)->Unit(benchmark::kMicrosecond);
