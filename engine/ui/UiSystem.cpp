#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DrawList.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

struct Registries {
    bool installed = false;
    bool drawing = true;
    LiveSet<Canvas> canvases;
    LiveSet<Camera> cameras;
    LiveSet<Renderer> renderers;
    uint64_t liveSerial = 0;
    LiveSet<Collider2D> colliders;
    uint64_t drawPasses = 0;
};

Registries& State() {
    static Registries* state = [] {
        auto* s = new Registries();
        RegisterReset([s] {
            // The pass count goes on rising: an object kept over a reset must not read as drawn.
            const uint64_t passes = s->drawPasses;
            *s = Registries{};
            s->drawPasses = passes;
            DrawList::Instance().Clear();
        });
        return s;
    }();
    return *state;
}

// Draws the graphics of each node; on screen canvases it also records where each node was shown,
// for presses and guides that aim at what the player sees.
struct DrawVisit {
    DrawList& out;
    bool record = false;
    void operator()(GameObject*, RectTransform& rt, const UiState& state, const Mask* mask) {
        if (record) rt.RecordDrawn(state.clipped ? &state.clip : nullptr);
        if (mask && !mask->showMaskGraphic) return;
        // By index through Parts(): a draw that changed the components would renew the list.
        for (size_t i = 0; i < rt.Parts().graphics.size(); ++i)
            if (Graphic* g = rt.Parts().graphics[i]; g->IsEnabled()) g->Draw(rt, state, out);
    }
};

// One thing the world pass draws: a renderer or a world-space canvas, with its keys in the world
// order.
struct WorldItem {
    const Renderer* renderer = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    float z = 0;
    uint64_t serial = 0;

    void Draw(const Camera& camera, DrawList& out) const {
        if (renderer) {
            renderer->Draw(camera, out);
            return;
        }
        canvas->ComputeRoot();
        const Affine& map = RectTransform::Of(canvas->GetGameObject())->LocalToCanvas();
        UiState state;
        state.fontScale = std::sqrt(std::fabs(map.Determinant()));
        DrawVisit visit{out};
        ui_tree::Walk(canvas->GetGameObject(), nullptr, state, true, visit);
    }
};

void DrawWorld(DrawList& out) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    static std::vector<WorldItem> items;  // kept: the world pass runs every frame
    items.clear();
    for (const Renderer* r : State().renderers.Items())
        items.push_back(
            {r, nullptr, r->sortingOrder, r->GetGameObject()->GetWorldPosition().z, r->LiveSerial()});
    for (Canvas* c : Canvas::AllWorldSpace())
        items.push_back(
            {nullptr, c, c->sortingOrder, c->GetGameObject()->GetWorldPosition().z, c->LiveSerial()});
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    for (const WorldItem& item : items) item.Draw(*camera, out);
}

}  // namespace

void UiSystem::EnsureInstalled() {
    Registries& s = State();
    if (s.installed) return;
    s.installed = true;
    World::Instance().AddPhaseHook(World::Phase::Input, [] { EventSystem::Instance().Process(); });
    World::Instance().AddPhaseHook(World::Phase::Draw, [] {
        if (State().drawing)
            DrawFrame();
        else
            ++State().drawPasses;
    });
}

void UiSystem::SetDrawing(bool on) {
    State().drawing = on;
}

void UiSystem::DrawFrame() {
    ++State().drawPasses;
    DrawList& out = DrawList::Instance();
    out.Clear();
    DrawWorld(out);
    DrawVisit visit{out, true};
    ui_tree::WalkCanvases(true, visit);
}

uint64_t UiSystem::DrawPassCount() {
    return State().drawPasses;
}

LiveSet<Canvas>& UiSystem::Canvases() {
    return State().canvases;
}
LiveSet<Camera>& UiSystem::Cameras() {
    return State().cameras;
}
LiveSet<Renderer>& UiSystem::Renderers() {
    return State().renderers;
}
uint64_t UiSystem::NextLiveSerial() {
    return ++State().liveSerial;
}
LiveSet<Collider2D>& UiSystem::Colliders() {
    return State().colliders;
}

}  // namespace engine
