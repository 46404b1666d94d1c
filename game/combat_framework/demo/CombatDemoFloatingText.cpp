/*
 * Builds a short-lived piece of world-space text and then animates it. Show assembles the canvas
 * and its text child and adds this component last; from there Update ages the object, lifts it and
 * destroys it, so the caller has nothing to clean up.
 */
#include "combat_framework/demo/CombatDemoFloatingText.h"

#include "combat_framework/demo/CombatDemoHealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vorn::Combat {

CombatDemoFloatingText* CombatDemoFloatingText::Show(engine::GameObject* parent, engine::Vector3 at,
                                                     const std::string& text, engine::Color colour,
                                                     float fontSize) {
    engine::GameObject* object = engine::CreateUiObject(parent, "FloatingText");
    object->SetWorldPosition(at);
    // With an unscaled parent, 0.01 turns the 300 by 60 canvas into 3 by 0.6 world units.
    object->GetTransform().localScale = {0.01f, 0.01f, 1};
    engine::RectTransform::Of(object)->sizeDelta = {300, 60};
    object->AddComponent<engine::Canvas>()->worldSpace = true;
    auto* shown = CombatDemoHealthBar::Stretched(object, "Text")->AddComponent<engine::Text>();
    shown->text = text;
    shown->color = colour;
    shown->fontSize = fontSize;
    shown->alignment = engine::TextAlign::MiddleCenter;
    shown->outline = true;
    shown->raycastTarget = false;
    return object->AddComponent<CombatDemoFloatingText>();
}

void CombatDemoFloatingText::Update() {
    mAge += engine::Time::deltaTime;
    if (mAge >= kLife) {
        engine::World::Instance().Destroy(GetGameObject());
        return;
    }
    // Scaling by frame time keeps the climb independent of frame rate: about 0.8 * 0.9 = 0.72
    // units over the whole life.
    GetGameObject()->GetTransform().localPosition.y += kRise * engine::Time::deltaTime;
}

}  // namespace Vorn::Combat
