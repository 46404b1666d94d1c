#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/DrawList.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

struct Registries {
    bool installed = false;
    LiveSet<Canvas> canvases;
    LiveSet<Camera> cameras;
    LiveSet<SpriteRenderer> sprites;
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
    std::vector<SpriteRenderer*> sprites = State().sprites.Items();
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (const SpriteRenderer* s : sprites) s->Draw(*camera, out);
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
LiveSet<SpriteRenderer>& UiSystem::Sprites() {
    return State().sprites;
}
LiveSet<Collider2D>& UiSystem::Colliders() {
    return State().colliders;
}

}  // namespace engine
