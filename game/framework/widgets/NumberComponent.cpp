/*
 * Rolls a shown number towards its target with SmoothDamp in each Update, until the two are equal.
 */
#include "framework/widgets/NumberComponent.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

const engine::FieldTable& NumberComponent::Fields() {
    static const engine::FieldTable table{engine::Field("mSpeed", &NumberComponent::mSpeed)};
    return table;
}

void NumberComponent::Awake() {
    mText = GetGameObject()->GetComponent<engine::Text>();
}

void NumberComponent::mNumber(int number) {
    _number = number;
    UpdateSpeed();
}

void NumberComponent::UpdateSpeed() {
    // From 0 to 500 at speed 1 this is 0.5; at speed 2 it is 0.25. The roll then starts from rest.
    mTime = std::abs(static_cast<float>(_number) - mCurNumber) / 1000 / mSpeed;
    mCurSpeed = 0;
}

void NumberComponent::ForceSetNumber(int number) {
    _number = number;
    mCurNumber = static_cast<float>(number);
    ShowCurrent();
}

void NumberComponent::Update() {
    const auto target = static_cast<float>(_number);
    if (mCurNumber == target) return;
    mCurNumber = engine::SmoothDamp(mCurNumber, target, mCurSpeed, mTime, engine::Time::deltaTime);
    // Smoothing only approaches the target, so the last 0.1 is skipped; this lets the equality
    // test above end the roll.
    if (std::abs(mCurNumber - target) < 0.1f) mCurNumber = target;
    ShowCurrent();
}

void NumberComponent::ShowCurrent() {
    if (mText) mText->text = std::to_string(static_cast<int>(mCurNumber));
}
