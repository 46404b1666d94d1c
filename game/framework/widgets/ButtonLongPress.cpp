/*
 * Sorts a press into a click or a long press with one delayed call. Pointer down schedules
 * LongPress, and pointer up withdraws it and reads held to choose the event. mPending holds the id
 * of the waiting call, or -1 when there is none.
 */
#include "framework/widgets/ButtonLongPress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

const engine::FieldTable& ButtonLongPress::Fields() {
    static const engine::FieldTable table{engine::Field("holdTime", &ButtonLongPress::holdTime),
                                          engine::Field("mNormalSprite", &ButtonLongPress::mNormalSprite),
                                          engine::Field("mPressedSprite", &ButtonLongPress::mPressedSprite)};
    return table;
}

void ButtonLongPress::Start() {
    mButtonImage = GetGameObject()->GetComponent<engine::Image>();
}

void ButtonLongPress::ShowSprite(const std::string& sprite) {
    if (!sprite.empty() && mButtonImage) mButtonImage->sprite = sprite;
}

void ButtonLongPress::OnPointerDown(engine::PointerEventData&) {
    ShowSprite(mPressedSprite);
    held = false;
    // A second press before release replaces the waiting call, so one press can't fire two long
    // presses.
    RemoveScheduler(mPending);
    mPending = StartSchedulerOnce([this] { LongPress(); }, holdTime);
}

void ButtonLongPress::LongPress() {
    mPending = -1;
    ShowSprite(mPressedSprite);
    held = true;
    onLongPress.Invoke();
}

void ButtonLongPress::OnPointerUp(engine::PointerEventData&) {
    RemoveScheduler(mPending);
    mPending = -1;
    ShowSprite(mNormalSprite);
    // held is set only once the hold time has passed, so a release raises either onUpPress or
    // onClick, never both.
    if (held)
        onUpPress.Invoke();
    else
        onClick.Invoke();
}

void ButtonLongPress::OnPointerEnter(engine::PointerEventData&) {
    // Without listeners, entering changes neither the sprite nor isEnter; leaving follows the same
    // rule with its own event.
    if (!onEnterEvent.HasListeners()) return;
    ShowSprite(mPressedSprite);
    isEnter = true;
    onEnterEvent.Invoke();
}

void ButtonLongPress::OnPointerExit(engine::PointerEventData&) {
    if (!onExitEvent.HasListeners()) return;
    ShowSprite(mNormalSprite);
    isEnter = false;
    onExitEvent.Invoke();
}
