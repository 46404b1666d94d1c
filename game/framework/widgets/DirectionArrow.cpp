/*
 * Shows and turns an arrow by listening to the nearest joystick above it. Start finds the
 * joystick, subscribes and hides the arrow; a nonzero stick value shows it and a release hides it
 * again.
 */
#include "framework/widgets/DirectionArrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "framework/Log.h"
#include "framework/widgets/JoystickController.h"

void DirectionArrow::Start() {
    // The search begins at the parent and stops at the first joystick found.
    for (engine::GameObject* o = GetGameObject()->GetParent(); o && !joystick; o = o->GetParent())
        joystick = o->GetComponent<JoystickController>();
    if (!joystick) {
        Log::Error(
            "The directional arrow is an optional part of the joystick and it relies on the instance of the "
            "joystick!");
        return;
    }
    // The listeners live in the joystick, so they hold a handle that is tested before use.
    engine::Handle<DirectionArrow> self(this);
    mUpListener = joystick->OnPointerUp.AddListener([self](engine::Vector2) {
        if (self) self->GetGameObject()->SetActive(false);
    });
    mValueListener = joystick->OnValueChanged.AddListener([self](engine::Vector2 v) {
        if (self) self->Point(v);
    });
    GetGameObject()->SetActive(false);
}

void DirectionArrow::Point(engine::Vector2 direction) {
    if (direction == engine::Vector2{}) return;
    GetGameObject()->SetActive(true);
    const float length = direction.Length();
    // Rounding can push the ratio just past 1, where acos gives NaN. acos covers only 0 to 180, so
    // the sign of y picks the half: (0, -1) gives -90.
    const float degrees =
        static_cast<float>(std::acos(std::clamp(direction.x / length, -1.0f, 1.0f)) * 180 / std::numbers::pi);
    GetGameObject()->GetTransform().localRotation = direction.y > 0 ? degrees : -degrees;
}

void DirectionArrow::OnDestroy() {
    if (!joystick) return;
    joystick->OnPointerUp.RemoveListener(mUpListener);
    joystick->OnValueChanged.RemoveListener(mValueListener);
}
