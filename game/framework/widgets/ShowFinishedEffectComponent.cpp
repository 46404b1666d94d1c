/*
 * Publishes the component that woke last as the shared instance and, on request, writes the text
 * before starting the animation; an empty handle skips its own step without stopping the other.
 */
#include "framework/widgets/ShowFinishedEffectComponent.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

const engine::FieldTable& ShowFinishedEffectComponent::Fields() {
    static const engine::FieldTable table{
        engine::Field("mEffectAnim", &ShowFinishedEffectComponent::mEffectAnim),
        engine::Field("mText", &ShowFinishedEffectComponent::mText)};
    return table;
}

void ShowFinishedEffectComponent::Awake() {
    sInstance = this;
}

void ShowFinishedEffectComponent::ShowEffect(const std::string& text) {
    if (mText) mText->text = text;
    if (mEffectAnim) mEffectAnim->Play("Show", 0);
}
