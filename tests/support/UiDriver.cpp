/*
 * Turns test gestures into pointer events queued on the engine's input, then runs the caller's
 * frame step so the UI handles them. Object gestures aim at where the last frame drew the target,
 * so a frame must have been drawn beforehand. World gestures are converted to canvas points
 * through the main camera and then take the same route.
 */
#include "support/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::PointerEvent;

namespace testing_support {
namespace {

// Searches depth first, so a match deep under an earlier child wins over a later direct child. The
// starting node itself is not tested, and a destroyed child is skipped with everything below it.
GameObject* FindByName(GameObject* node, const std::string& name) {
    for (const auto& child : node->RawChildren()) {
        if (child->IsDestroyed()) continue;
        if (child->GetName() == name) return child.get();
        if (GameObject* found = FindByName(child.get(), name)) return found;
    }
    return nullptr;
}

// The centre of where the last frame drew the object.
std::optional<engine::Vector2> DrawnCentreOf(const GameObject* object) {
    const std::optional<engine::RectF> place = engine::LastDrawnRect(object);
    if (!place) return std::nullopt;
    return engine::Vector2{place->x + place->w * 0.5f, place->y + place->h * 0.5f};
}

}  // namespace

UiDriver::UiDriver(std::function<void()> stepFrame) : mStep(std::move(stepFrame)) {}

GameObject* UiDriver::Find(GameObject* root, const std::string& nameOrPath) const {
    if (!root) return nullptr;
    // A slash selects the engine's own path lookup; a plain name uses the recursive search above.
    if (nameOrPath.find('/') != std::string::npos) return root->Find(nameOrPath);
    return FindByName(root, nameOrPath);
}

::testing::AssertionResult UiDriver::Press(GameObject* root, const std::string& nameOrPath) {
    if (!root) return ::testing::AssertionFailure() << "no root to press " << nameOrPath << " in";
    const engine::PressAim aim = engine::AimButton(root, nameOrPath);
    if (!aim.point) return ::testing::AssertionFailure() << aim.reason;
    engine::Button* button = aim.button->GetComponent<engine::Button>();
    // The click may destroy the button during the step, so the handle is tested before the button
    // is touched again.
    const engine::Handle<engine::Button> handle(button);
    bool clicked = false;
    // The listener refers to a local variable, so it has to be removed before returning if the
    // button survives. It also proves that the press reached this button and not merely the point.
    const int listener = button->onClick.AddListener([&clicked] { clicked = true; });
    engine::PressAt(*aim.point);
    mStep();
    if (handle) handle->onClick.RemoveListener(listener);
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
    // A missing object, an object without a Text and an empty text all give the same empty result.
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

void UiDriver::Tap(engine::Vector2 canvasPoint) {
    // Down and up are queued together, so a tap takes a single frame.
    Push(PointerEvent::Type::Down, canvasPoint);
    Push(PointerEvent::Type::Up, canvasPoint);
    mStep();
}

// Takes steps + 2 frames: one for the press, one per move and one for the release. From x = 0 to
// 100 in 5 steps the moves land on 20, 40, 60, 80 and 100. With steps at 0 no move is sent, just a
// press at one end and a release at the other.
void UiDriver::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    Push(PointerEvent::Type::Down, from);
    mStep();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Push(PointerEvent::Type::Move, from + (to - from) * t);
        mStep();
    }
    Push(PointerEvent::Type::Up, to);
    mStep();
}

::testing::AssertionResult UiDriver::DragObject(GameObject* root, const std::string& nameOrPath,
                                                engine::Vector2 offset, int steps) {
    GameObject* object = Find(root, nameOrPath);
    // Find also returns inactive objects, so activity is checked separately here.
    if (!object || !object->IsActiveInHierarchy())
        return ::testing::AssertionFailure() << "no active object " << nameOrPath;
    // An active object may still have no drawn rectangle, which is reported as its own failure.
    const std::optional<engine::Vector2> centre = DrawnCentreOf(object);
    if (!centre) return ::testing::AssertionFailure() << nameOrPath << " was not drawn in the last frame";
    Drag(*centre, *centre + offset, steps);
    return ::testing::AssertionSuccess();
}

engine::Vector2 UiDriver::CanvasOf(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    EXPECT_NE(camera, nullptr) << "no main camera for a world gesture";
    // Without a camera the test is marked failed, but the gesture still goes ahead at the canvas
    // origin.
    return camera ? camera->WorldToCanvas(world) : engine::Vector2{};
}

void UiDriver::Push(PointerEvent::Type type, engine::Vector2 canvasPoint) {
    engine::Input::Instance().Push({type, canvasPoint, 0});
}

void UiDriver::TapWorld(engine::Vector3 world) {
    Tap(CanvasOf(world));
}

void UiDriver::DragWorld(engine::Vector3 from, engine::Vector3 to, int steps) {
    // Both ends are converted before the drag starts, so a camera that moves during it does not
    // bend the path.
    Drag(CanvasOf(from), CanvasOf(to), steps);
}

void UiDriver::PressWorld(engine::Vector3 world) {
    // The finger stays down after this call. Later moves and the release convert their points with
    // the camera as it stands at that moment, unlike DragWorld.
    Push(PointerEvent::Type::Down, CanvasOf(world));
    mStep();
}

void UiDriver::MoveWorld(engine::Vector3 world) {
    Push(PointerEvent::Type::Move, CanvasOf(world));
    mStep();
}

void UiDriver::ReleaseWorld(engine::Vector3 world) {
    Push(PointerEvent::Type::Up, CanvasOf(world));
    mStep();
}

}  // namespace testing_support
