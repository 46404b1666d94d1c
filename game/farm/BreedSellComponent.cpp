/*
 * Passes animator bools and triggers on to the bound mAnimator and drops them silently while that
 * handle is empty, so callers need no check.
 */
#include "farm/BreedSellComponent.h"

const engine::FieldTable& BreedSellComponent::Fields() {
    static const engine::FieldTable table{engine::Field("mAnimator", &BreedSellComponent::mAnimator)};
    return table;
}

void BreedSellComponent::SetCommonBool(const std::string& name, bool key) {
    if (engine::Animator* animator = mAnimator.Get()) animator->SetBool(name, key);
}

void BreedSellComponent::SetCommonTrigger(const std::string& t) {
    if (engine::Animator* animator = mAnimator.Get()) animator->SetTrigger(t);
}
