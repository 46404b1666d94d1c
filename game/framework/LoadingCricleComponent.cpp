/*
 * Blocks the screen by activating a root object and, at once or after a delay, shows and turns an
 * image inside it. The root's active flag is itself the busy state: it makes a second add do
 * nothing and a removal without an add harmless. Removal undoes both stages, whether or not the
 * spinner has appeared yet.
 */
#include "framework/LoadingCricleComponent.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

const engine::FieldTable& LoadingCricleComponent::Fields() {
    static const engine::FieldTable table{engine::Field("rootNode", &LoadingCricleComponent::rootNode),
                                          engine::Field("cricle", &LoadingCricleComponent::cricle)};
    return table;
}

bool LoadingCricleComponent::IsBlocking() const {
    return rootNode && rootNode->IsActiveSelf();
}

bool LoadingCricleComponent::IsSpinnerShown() const {
    const engine::GameObject* parent = SpinnerParent();
    return IsBlocking() && parent && parent->IsActiveSelf();
}

// The image's parent is what gets shown and hidden; null when no image is bound.
engine::GameObject* LoadingCricleComponent::SpinnerParent() const {
    return cricle ? cricle->GetGameObject()->GetParent() : nullptr;
}

void LoadingCricleComponent::AddLoadingCricle(float delay) {
    if (!rootNode || rootNode->IsActiveSelf()) return;
    rootNode->SetActive(true);
    if (delay <= 0) return ShowSpinner();
    mShowTimer = StartSchedulerOnce(
        [this] {
            mShowTimer = -1;
            ShowSpinner();
        },
        delay);
}

void LoadingCricleComponent::ShowSpinner() {
    engine::GameObject* parent = SpinnerParent();
    if (!parent) return;
    parent->SetActive(true);
    engine::GameObject* spinner = cricle->GetGameObject();
    // Starts from the present angle, so the image does not jump. 100 loops of 180 degrees at 1 s
    // each make 50 full turns in 100 s.
    const float from = spinner->GetTransform().localRotation;
    mTurn = engine::Tweens::Rotate(spinner, from + kTurnDegrees, kTurnTime)
                ->SetLoops(kTurns, engine::LoopType::Incremental);
}

void LoadingCricleComponent::RemoveLoadingCricle() {
    if (!IsBlocking()) return;
    // Without this, a removal during the delay would be followed by a spinner appearing later.
    if (mShowTimer > 0) RemoveScheduler(mShowTimer);
    mShowTimer = -1;
    // The member is emptied before the kill, so it no longer refers to the tween while that is
    // being ended.
    if (auto turn = std::exchange(mTurn, nullptr)) turn->Kill(true);
    if (engine::GameObject* parent = SpinnerParent()) parent->SetActive(false);
    rootNode->SetActive(false);
}
