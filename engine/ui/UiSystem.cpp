#include "engine/ui/UiSystem.h"

#include <algorithm>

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
    LiveSet<Canvas> canvases;
    LiveSet<Camera> cameras;
    LiveSet<Renderer> renderers;
    uint64_t liveSerial = 0;
    LiveSet<Collider2D> colliders;
};

Registries& State() {
    static Registries* state = [] {
        auto* s = new Registries();
        RegisterReset([s] {
            *s = Registries{};
            DrawList::Instance().Clear();
        });
        return s;
    }();
    return *state;
}

void DrawWorld(DrawList& out) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    struct Entry {
        const Renderer* renderer;
        float z;
    };
    std::vector<Entry> entries;
    for (const Renderer* r : State().renderers.Items())
        entries.push_back({r, r->GetGameObject()->GetWorldPosition().z});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.renderer->LiveSerial() < b.renderer->LiveSerial();
    });
    for (const Entry& e : entries) e.renderer->Draw(*camera, out);
}

struct DrawVisit {
    DrawList& out;
    void operator()(GameObject* node, RectTransform& rt, const UiState& state, const Mask* mask) {
        if (mask && !mask->showMaskGraphic) return;
        for (Graphic* g : node->GetComponents<Graphic>())
            if (g->IsEnabled()) g->Draw(rt, state, out);
    }
};

}  // namespace

void UiSystem::EnsureInstalled() {
    Registries& s = State();
    if (s.installed) return;
    s.installed = true;
    World::Instance().AddPhaseHook(World::Phase::Input, [] { EventSystem::Instance().Process(); });
    World::Instance().AddPhaseHook(World::Phase::Draw, [] { DrawFrame(); });
}

void UiSystem::DrawFrame() {
    DrawList& out = DrawList::Instance();
    out.Clear();
    DrawWorld(out);
    DrawVisit visit{out};
    ui_tree::WalkCanvases(true, visit);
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
