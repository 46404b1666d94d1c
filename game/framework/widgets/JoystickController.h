/*
 * Declares an on-screen stick in two layers. The lower class receives the engine's pointer
 * callbacks and forwards them to pure virtual methods with shorter names. This frees the names
 * OnPointerDown and OnPointerUp for the event members of the stick itself, which hide the
 * inherited methods. One finger id is the shared drag state: it is set on press, compared on drag
 * and release, and reset at the end.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class RectTransform;
}

// The pointer handlers of the joystick, under other names: its events take the handlers' names.
class JoystickPointerInput : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler {
  public:
    void OnPointerDown(engine::PointerEventData& data) override { PointerDown(data); }
    void OnDrag(engine::PointerEventData& data) override { PointerDrag(data); }
    void OnPointerUp(engine::PointerEventData& data) override { PointerUp(data); }

  protected:
    virtual void PointerDown(engine::PointerEventData& data) = 0;
    virtual void PointerDrag(engine::PointerEventData& data) = 0;
    virtual void PointerUp(engine::PointerEventData& data) = 0;
};

// An on-screen joystick: a handle that follows the tracked finger within maxRadius of its base. Its
// events carry the handle's offset over maxRadius (each part in -1 .. 1).
class JoystickController : public JoystickPointerInput {
  public:
    // Bit flags, so both axes together are 3.
    enum Direction { Horizontal = 1, Vertical = 2 };
    using JoystickEvent = engine::UiEvent<engine::Vector2>;
    // The smallest int, written as a subtraction because 2147483648 does not fit an int literal.
    // PointerDown refuses ids below -1, so a tracked finger cannot equal it.
    static constexpr int kNoFinger = -2147483647 - 1;

    static const engine::FieldTable& Fields();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void PointerDown(engine::PointerEventData& data) override;
    void PointerDrag(engine::PointerEventData& data) override;
    void PointerUp(engine::PointerEventData& data) override;

    bool DynamicJoystick() const { return dynamic; }
    void DynamicJoystick(bool value);
    bool IsDraging() const { return fingerId != kNoFinger; }
    void ShowTransform(bool isShow);
    engine::Vector2 Value() const;

    float maxRadius = 100;
    int activatedAxis = Horizontal | Vertical;
    bool dynamic = true;
    engine::Handle<engine::RectTransform> handle;
    engine::Handle<engine::RectTransform> backGround;
    JoystickEvent OnValueChanged, OnPointDrag, OnPointerDown, OnPointerUp;
    // Home of the base, taken in Awake and again when the stick becomes fixed.
    engine::Vector3 backGroundOriginLocalPostion;
    // In canvas points, not in the stick's own units; PointerDrag converts it.
    engine::Vector3 pointerDownPosition;
    int fingerId = kNoFinger;

  private:
    void Restart();
    engine::Vector2 ToLocal(engine::Vector2 canvasPoint) const;
};
