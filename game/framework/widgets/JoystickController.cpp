/*
 * Turns one finger's press, drag and release into a handle offset and reports it through events.
 * PointerDown claims the finger, PointerDrag moves the handle for that finger, and PointerUp
 * reports the last value before Restart puts everything back. The handle's local position is the
 * only store of the stick's value: Value reads it from there, so whatever moves the handle changes
 * what listeners get.
 */
#include "framework/widgets/JoystickController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/UiPlacement.h"

using engine::Vector2;

const engine::FieldTable& JoystickController::Fields() {
    static const engine::FieldTable table{engine::Field("maxRadius", &JoystickController::maxRadius),
                                          engine::Field("activatedAxis", &JoystickController::activatedAxis),
                                          engine::Field("dynamic", &JoystickController::dynamic),
                                          engine::Field("handle", &JoystickController::handle),
                                          engine::Field("backGround", &JoystickController::backGround)};
    return table;
}

void JoystickController::Awake() {
    if (backGround) backGroundOriginLocalPostion = backGround->GetGameObject()->GetTransform().localPosition;
}

Vector2 JoystickController::Value() const {
    // Written as a negated comparison so that a NaN radius is refused as well as zero and negative
    // ones. With radius 100 a handle at (50, 0) gives (0.5, 0).
    if (!handle || !(maxRadius > 0)) return {};
    const engine::Vector3 p = handle->GetGameObject()->GetTransform().localPosition;
    return Vector2{p.x, p.y} * (1 / maxRadius);
}

void JoystickController::Update() {
    // Fires on every Update, also when the value is unchanged, so listeners can treat it as a
    // per-frame input.
    OnValueChanged.Invoke(Value());
}

// Canvas points in the joystick's own units (y up).
Vector2 JoystickController::ToLocal(Vector2 canvasPoint) const {
    engine::RectTransform* own = engine::RectTransform::Of(GetGameObject());
    return own ? own->CanvasToLocal(canvasPoint) : canvasPoint;
}

void JoystickController::PointerDown(engine::PointerEventData& data) {
    // A second finger is ignored while one is tracked.
    if (data.pointerId < -1 || IsDraging()) return;
    fingerId = data.pointerId;
    pointerDownPosition = {data.position.x, data.position.y, 0};
    if (dynamic && backGround) {
        engine::GameObject* base = backGround->GetGameObject();
        const Vector2 at = UiPlacement::AnchoredAt(base->GetParent(), data.position);
        base->GetTransform().localPosition.x = at.x;
        base->GetTransform().localPosition.y = at.y;
    }
    OnPointerDown.Invoke(Value());
}

void JoystickController::PointerDrag(engine::PointerEventData& data) {
    if (data.pointerId != fingerId || !handle) return;
    // Both points go through ToLocal, so the drag is measured from where the finger went down, not
    // from the base's centre.
    const Vector2 v = ToLocal(data.position) - ToLocal({pointerDownPosition.x, pointerDownPosition.y});
    const float length = v.Length();
    const Vector2 direction = length > 1e-5f ? v * (1 / length) : Vector2{};
    // A drag of (300, 400) has length 500 and direction (0.6, 0.8); with radius 100 the handle
    // stops at (60, 80).
    Vector2 p = direction * std::min(length, maxRadius);
    // The axis is cut after the radius limit, so the drag above gives (60, 0) on a horizontal
    // stick, not (100, 0).
    if (!(activatedAxis & Horizontal)) p.x = 0;
    if (!(activatedAxis & Vertical)) p.y = 0;
    handle->GetGameObject()->GetTransform().localPosition = {p.x, p.y, 0};
    OnPointDrag.Invoke(Value());
}

void JoystickController::PointerUp(engine::PointerEventData& data) {
    if (data.pointerId != fingerId) return;
    // Must come before Restart, which zeroes the handle and with it the value listeners receive.
    OnPointerUp.Invoke(Value());
    Restart();
}

// Disabling in the middle of a drag frees the finger, so a later press is not refused; OnPointerUp
// is not raised.
void JoystickController::OnDisable() {
    Restart();
}

void JoystickController::Restart() {
    if (backGround) backGround->GetGameObject()->GetTransform().localPosition = backGroundOriginLocalPostion;
    if (handle) handle->GetGameObject()->GetTransform().localPosition = {};
    fingerId = kNoFinger;
}

void JoystickController::DynamicJoystick(bool value) {
    if (dynamic == value) return;
    dynamic = value;
    // A stick that becomes fixed takes the base's present position as its home, to which Restart
    // returns it.
    if (!dynamic && backGround)
        backGroundOriginLocalPostion = backGround->GetGameObject()->GetTransform().localPosition;
    // Raycasts hit the stick's own image while dynamic and the handle's image while fixed.
    if (auto* own = GetGameObject()->GetComponent<engine::Image>()) own->raycastTarget = dynamic;
    if (handle)
        if (auto* image = handle->GetGameObject()->GetComponent<engine::Image>())
            image->raycastTarget = !dynamic;
}

void JoystickController::ShowTransform(bool isShow) {
    if (handle) handle->GetGameObject()->SetActive(isShow);
    if (backGround) backGround->GetGameObject()->SetActive(isShow);
}
