#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace testing_support {

// Drives the UI as a finger would: real pointer events through engine::Input at canvas points, one
// frame stepped after each gesture.
class UiDriver {
  public:
    // stepFrame runs one frame (a fixture's Step()).
    explicit UiDriver(std::function<void()> stepFrame);

    // Taps the button named by a path of names below root ("Panel/Sell", each found below the one
    // before at any depth) or by its name anywhere below it ("Sell"), at the centre of where the
    // last frame drew it, as engine::AimButton aims. Fails, with the reason, when there is no such
    // button, the last frame drew none or two of that name, it is inactive or not interactable,
    // something else covers it there, or the tap did not click it.
    ::testing::AssertionResult Press(engine::GameObject* root, const std::string& nameOrPath);
    // An object by path or name below root (inactive ones too); null when there is none.
    engine::GameObject* Find(engine::GameObject* root, const std::string& nameOrPath) const;
    // The first live text below root whose text contains the fragment.
    engine::Text* FindText(engine::GameObject* root, const std::string& fragment) const;
    // The text of the Text at a path or name below root; empty when there is none.
    std::string TextOf(engine::GameObject* root, const std::string& nameOrPath) const;

    void Tap(engine::Vector2 canvasPoint);
    // Down at from, moves in equal steps (a frame each), up at to.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 5);
    // Drags from the centre of where the last frame drew an object by a canvas offset.
    ::testing::AssertionResult DragObject(engine::GameObject* root, const std::string& nameOrPath,
                                          engine::Vector2 offset, int steps = 5);

    // The same gestures at world points, through the main camera, as a finger on a farm or battle
    // field: the press, the drag steps of the frames it is held and the release reach the world
    // objects' own pointer handlers through the event system.
    void TapWorld(engine::Vector3 world);
    // Down at from, moves in equal steps (a frame each), up at to.
    void DragWorld(engine::Vector3 from, engine::Vector3 to, int steps = 5);
    // Down only, a frame stepped; Release ends it.
    void PressWorld(engine::Vector3 world);
    void MoveWorld(engine::Vector3 world);
    void ReleaseWorld(engine::Vector3 world);
    // The canvas point of a world point through the main camera.
    static engine::Vector2 CanvasOf(engine::Vector3 world);

  private:
    void Push(engine::PointerEvent::Type type, engine::Vector2 canvasPoint);
    std::function<void()> mStep;
};

}  // namespace testing_support
