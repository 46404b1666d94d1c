// One frame of a battle's world pass, headless: 40 units with a 30-slot skeleton and an hp bar on a
// world-space canvas each, and 100 projectile sprites, ordered by sorting order, z and live order
// and drawn into the draw list. Reported as a share of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonRenderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
// Sets the bone count as well as the slot count, as each generated bone gets one slot.
constexpr int kSlots = 30;

// Generates the skeleton in memory as a single chain of bones under root. The depth matters: the
// pose of b29 depends on the 29 numbered bones above it, which makes this a harder case than 30
// bones side by side.
std::shared_ptr<const SkeletonData> MantisSkeleton() {
    std::string bones = R"({"name": "root"})", slots;
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i);
        bones += R"(, {"name": "b)" + n + R"(", "parent": ")" +
                 (i == 0 ? std::string("root") : "b" + std::to_string(i - 1)) +
                 R"(", "x": 3, "rotation": 2})";
        // For i = 2 this adds slot s2 on bone b2 showing attachment s2_1; the comma is left out
        // only for i = 0.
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
    // One parsed skeleton serves all the units, so parsing cost does not grow with their number.
    const auto skeleton = MantisSkeleton();
    for (int u = 0; u < 40; ++u) {
        GameObject* unit = scene.CreateObject("Unit" + std::to_string(u));
        // The division by 8 is done on integers before the cast, so units 0 to 7 share row -2 and
        // units 32 to 39 share row 2.
        unit->GetTransform().localPosition = {static_cast<float>(u % 8) - 4, static_cast<float>(u / 8) - 2,
                                              static_cast<float>(u % 5)};
        unit->AddComponent<SkeletonAnimation>(skeleton);
        unit->AddComponent<SkeletonRenderer>();
        GameObject* bar = unit->CreateChild("HpBar");
        bar->GetTransform().localPosition = {0, 1, -1};
        bar->AddComponent<RectTransform>()->sizeDelta = {1.2f, 0.15f};
        bar->AddComponent<Canvas>()->worldSpace = true;
        // Three stretched images per bar make 120 UI images over the 40 world-space canvases.
        for (const char* part : {"Back", "Trail", "Fill"}) {
            GameObject* image = CreateUiObject(bar, part);
            RectTransform::Of(image)->SetAnchors({0, 0}, {1, 1});
            RectTransform::Of(image)->sizeDelta = {0, 0};
            image->AddComponent<Image>()->sprite = "Scene/BattleScene/Image/tiao_pic_8.png";
        }
    }
    for (int p = 0; p < 100; ++p) {
        GameObject* shot = scene.CreateObject("Shot" + std::to_string(p));
        // Depth cycles with a period of 3 and sorting order with a period of 2, so six
        // combinations occur and neither key alone settles the order.
        shot->GetTransform().localPosition = {static_cast<float>(p % 10) - 5, static_cast<float>(p / 10) - 5,
                                              static_cast<float>(p % 3)};
        auto* sprite = shot->AddComponent<SpriteRenderer>();
        sprite->sprite = "Battle/Shot.png";
        sprite->size = {0.3f, 0.3f};
        sprite->sortingOrder = p % 2;
    }
}

void BM_BattleWorldPass(benchmark::State& state) {
    World::ResetInstance();
    ResetAll();
    BuildBattle();
    // The untimed frame takes any first-draw work out of the loop.
    UiSystem::DrawFrame();
    for (auto _ : state) {
        UiSystem::DrawFrame();
        // Keeps the read of the command count from being optimised away.
        benchmark::DoNotOptimize(DrawList::Instance().Commands().size());
    }
    // Inverted rate: time per iteration divided by a hundredth of the budget. A 1 ms frame reports
    // 6.
    state.counters["budget_%"] =
        benchmark::Counter(kFrameBudgetSeconds / 100,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["commands"] = static_cast<double>(DrawList::Instance().Commands().size());
    // Leaves no units behind for a benchmark that runs later in the same process.
    World::ResetInstance();
    ResetAll();
}

}  // namespace

BENCHMARK(BM_BattleWorldPass)->Unit(benchmark::kMicrosecond);
