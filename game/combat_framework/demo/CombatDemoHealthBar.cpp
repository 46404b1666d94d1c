/*
 * Puts a two-layer bar over a unit and keeps its length in step with the unit's health. Attach
 * builds the canvas, the backing and the coloured fill, then hands the view and the fill's
 * rectangle to the component. Update reads the view's health each frame and resizes the fill
 * through its anchor alone.
 */
#include "combat_framework/demo/CombatDemoHealthBar.h"

#include <algorithm>

#include "combat_framework/UnitViewBase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Combat {
namespace {

constexpr float kCanvasScale = 0.01f;  // 100 canvas units a world unit
constexpr const char* kBack = "SpriteAtlas/combat_demo/hp_back.svg";
constexpr const char* kFill = "SpriteAtlas/combat_demo/hp_fill.svg";

engine::Image* Picture(engine::GameObject* parent, const char* name, const char* sprite,
                       engine::Color colour) {
    auto* image = CombatDemoHealthBar::Stretched(parent, name)->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

}  // namespace

// Anchors on the parent's opposite corners plus a zero sizeDelta make the child exactly as large
// as its parent, whatever size that is.
engine::GameObject* CombatDemoHealthBar::Stretched(engine::GameObject* parent, const char* name) {
    engine::GameObject* object = engine::CreateUiObject(parent, name);
    auto* rect = engine::RectTransform::Of(object);
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return object;
}

CombatDemoHealthBar* CombatDemoHealthBar::Attach(UnitViewBase& view, bool isSelf) {
    engine::GameObject* bar = engine::CreateUiObject(view.GetGameObject(), "HpBar");
    const engine::GameObject* top = view.GetPointGameObject(ViewPointType::HardTop);
    // The bar sits 0.25 above the view's top point, measured from the unit's origin; a model
    // without that point counts as 1.4 high.
    const float height = top ? top->GetWorldPosition().y - view.GetGameObject()->GetWorldPosition().y : 1.4f;
    bar->GetTransform().localPosition = {0, height + 0.25f, -0.5f};
    bar->GetTransform().localScale = {kCanvasScale, kCanvasScale, 1};
    engine::RectTransform::Of(bar)->sizeDelta = {100, 12};
    bar->AddComponent<engine::Canvas>()->worldSpace = true;
    Picture(bar, "Back", kBack, {1, 1, 1, 1});
    engine::Image* fill =
        Picture(bar, "Fill", kFill,
                isSelf ? engine::Color{0.3f, 0.85f, 0.3f, 1} : engine::Color{0.92f, 0.3f, 0.25f, 1});
    auto* health = bar->AddComponent<CombatDemoHealthBar>();
    health->mView = &view;
    health->mFill = engine::RectTransform::Of(fill->GetGameObject());
    return health;
}

void CombatDemoHealthBar::Update() {
    // The maximum is a divisor below, so the bar keeps its last length until the view has a
    // positive one.
    if (!mView || !mFill || mView->mMaxHp <= 0) return;
    const float share =
        std::clamp(static_cast<float>(mView->mHp) / static_cast<float>(mView->mMaxHp), 0.0f, 1.0f);
    // Moving the right anchor shortens the fill from the right: 30 of 120 health gives 0.25, or 25
    // of the bar's 100 units.
    mFill->anchorMax = {share, 1};
}

}  // namespace Vorn::Combat
