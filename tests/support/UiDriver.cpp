#include "support/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::PointerEvent;

namespace testing_support {
namespace {

GameObject* FindByName(GameObject* node, const std::string& name) {
    for (const auto& child : node->RawChildren()) {
        if (child->IsDestroyed()) continue;
        if (child->GetName() == name) return child.get();
        if (GameObject* found = FindByName(child.get(), name)) return found;
    }
    return nullptr;
}

std::optional<engine::Vector2> CentreOf(GameObject* object) {
    engine::RectTransform* rt = engine::RectTransform::Of(object);
    if (!rt) return std::nullopt;
    engine::Canvas::ForceUpdateCanvases();
    return rt->GetCanvasCenter();
}

}  // namespace

UiDriver::UiDriver(std::function<void()> stepFrame) : mStep(std::move(stepFrame)) {}

GameObject* UiDriver::Find(GameObject* root, const std::string& nameOrPath) const {
    if (!root) return nullptr;
    if (nameOrPath.find('/') != std::string::npos) return root->Find(nameOrPath);
    return FindByName(root, nameOrPath);
}

::testing::AssertionResult UiDriver::Press(GameObject* root, const std::string& nameOrPath) {
    GameObject* object = Find(root, nameOrPath);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return ::testing::AssertionFailure() << "no button " << nameOrPath;
    const engine::Handle<engine::Button> handle(button);
    bool clicked = false;
    const int listener = button->onClick.AddListener([&clicked] { clicked = true; });
    const std::optional<std::string> refused = engine::PressButton(object, object->GetName());
    if (!refused) mStep();
    if (handle) handle->onClick.RemoveListener(listener);
    if (refused) return ::testing::AssertionFailure() << *refused;
    if (clicked) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << nameOrPath << " did not click";
}

engine::Text* UiDriver::FindText(GameObject* root, const std::string& fragment) const {
    std::vector<engine::Text*> texts;
    if (root) root->GetComponentsInChildren(texts);
    for (engine::Text* t : texts)
        if (t->text.find(fragment) != std::string::npos) return t;
    return nullptr;
}

std::string UiDriver::TextOf(GameObject* root, const std::string& nameOrPath) const {
    GameObject* object = Find(root, nameOrPath);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

void UiDriver::Tap(engine::Vector2 canvasPoint) {
    engine::Input::Instance().Push({PointerEvent::Type::Down, canvasPoint, 0});
    engine::Input::Instance().Push({PointerEvent::Type::Up, canvasPoint, 0});
    mStep();
}

void UiDriver::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    engine::Input::Instance().Push({PointerEvent::Type::Down, from, 0});
    mStep();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::Instance().Push({PointerEvent::Type::Move, from + (to - from) * t, 0});
        mStep();
    }
    engine::Input::Instance().Push({PointerEvent::Type::Up, to, 0});
    mStep();
}

::testing::AssertionResult UiDriver::DragObject(GameObject* root, const std::string& nameOrPath,
                                                engine::Vector2 offset, int steps) {
    GameObject* object = Find(root, nameOrPath);
    if (!object || !object->IsActiveInHierarchy())
        return ::testing::AssertionFailure() << "no active object " << nameOrPath;
    const std::optional<engine::Vector2> centre = CentreOf(object);
    if (!centre) return ::testing::AssertionFailure() << nameOrPath << " has no rectangle";
    Drag(*centre, *centre + offset, steps);
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
