/*
 * Creates placed UI objects under a given parent. Label builds on Box, so both share the same
 * placement, and then adds a text component to the new object.
 */
#include "framework/widgets/DemoUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::GameObject* DemoUi::Box(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size) {
    // Each call creates a new object, even if the name is already in use under the parent.
    engine::GameObject* o = engine::CreateUiObject(parent, name);
    auto* rect = engine::RectTransform::Of(o);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return o;
}

engine::Text* DemoUi::Label(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size, const std::string& text, float fontSize) {
    auto* label = Box(parent, name, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAlign::MiddleCenter;
    // Touches pass to whatever lies beneath the label.
    label->raycastTarget = false;
    return label;
}
