/*
 * Connects a unit's view to its model: it finds the animator and the animation config, and answers
 * radius, attachment point and timing queries from the config. InitUnit and UpdateMode refresh
 * both handles after the base class has done its part, and the other methods read them and accept
 * empty ones. Playback speed is combined with the battle's time scale at the moment of the call.
 */
#include "combat_framework/GameUnitView.h"

#include "combat_framework/AnimationConfig.h"
#include "combat_framework/AnimationNames.h"
#include "combat_framework/BattleContext.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace Vorn::Combat {
namespace {

// Outside a battle there is no context, and animations run at normal scale.
float BattleTimeScale() {
    return BattleContext::Instance ? BattleContext::Instance->mTimeScale : 1;
}

template <typename T>
engine::Handle<T> FirstBelow(const engine::Handle<engine::GameObject>& root) {
    // An absent root yields an empty handle, which the users of the handle test for.
    return engine::Handle<T>(root ? root->GetComponentInChildren<T>(true) : nullptr);
}

}  // namespace

void GameUnitView::InitUnit() {
    UnitViewBase::InitUnit();
    mAnimator = FirstBelow<engine::Animator>(mModelRoot);
    // Searched from the whole game object, whereas UpdateMode searches below the model root.
    mAnimationConfig =
        engine::Handle<AnimationConfig>(GetGameObject()->GetComponentInChildren<AnimationConfig>(true));
    // Read after the config is found, because GetRaduis depends on it; earlier it would return the
    // fallback of 1.
    const float radius = GetRaduis();
    if (auto* agent = GetNavMeshAgent()) agent->radius = radius;
    if (auto* capsule = GetGameObject()->GetComponent<engine::CapsuleCollider>()) capsule->radius = radius;
}

void GameUnitView::UpdateMode(const std::string& unitMode, float unitModeScale) {
    // Must come before the searches, which start from the model root as the base class leaves it.
    UnitViewBase::UpdateMode(unitMode, unitModeScale);
    mAnimator = FirstBelow<engine::Animator>(mModelRoot);
    mAnimationConfig = FirstBelow<AnimationConfig>(mModelRoot);
}

// A config radius of 0.5 with a unit scale of 2 gives 1. Missing unit data counts as scale 1,
// while a missing config gives 1 whatever the unit's scale.
float GameUnitView::GetRaduis() const {
    if (!mAnimationConfig) return 1;
    return mAnimationConfig->mModeRadius * (mUnitData ? mUnitData->UnitModeScale : 1);
}

engine::GameObject* GameUnitView::GetPointGameObject(ViewPointType viewPointType) const {
    return mAnimationConfig ? mAnimationConfig->GetModelPoint(viewPointType) : GetGameObject();
}

// Without a config, the defaults of a fresh one.
AnimationType GameUnitView::Resolve(AnimationType animationType) const {
    if (mAnimationConfig) return mAnimationConfig->ConvertAnimationType(animationType);
    if (animationType == AnimationType::DefaultAttack) return AnimationType::Attack;
    if (animationType == AnimationType::DefaultRelease) return AnimationType::Release;
    return animationType;
}

void GameUnitView::PlayAnimation(AnimationType animationType, float speed) {
    if (!mAnimator) return;
    // The time scale is sampled here, so a later change does not reach the animator until one of
    // the speed-setting calls runs again. A scale of 2 and a speed of 0.5 give 1.
    mAnimator->speed = BattleTimeScale() * speed;
    mAnimator->Play(AnimationTypeName(Resolve(animationType)));
}

void GameUnitView::SetAnimationSpeed(float speed) {
    if (mAnimator) mAnimator->speed = BattleTimeScale() * speed;
}

float GameUnitView::GetAnimTotalTime(AnimationType animationType) const {
    // Without a config this and the two key point timings are 0, so code that waits for them has
    // nothing to wait for.
    return mAnimationConfig ? mAnimationConfig->GetAnimTotalTime(animationType) : 0;
}

float GameUnitView::GetAnimKeyPointTime(AnimationType animationType) const {
    return mAnimationConfig ? mAnimationConfig->GetAnimKeyPointTime(animationType) : 0;
}

float GameUnitView::GetAnimKeyPointLeftTime(AnimationType animationType) const {
    return mAnimationConfig ? mAnimationConfig->GetAnimKeyPointLeftTime(animationType) : 0;
}

// The death animation starts first; OnDelete then switches off navigation and collision but leaves
// the animator alone, so the animation can play on.
void GameUnitView::OnDead() {
    PlayAnimation(AnimationType::Dead, 1);
    OnDelete();
}

void GameUnitView::OnDelete() {
    if (auto* agent = GetNavMeshAgent()) agent->SetEnabled(false);
    if (auto* capsule = GetGameObject()->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
}

void GameUnitView::SetVisiable(bool isShow) {
    // Toggles the model root and leaves the enabled flags of the agent and the capsule as they
    // are.
    if (mModelRoot) mModelRoot->SetActive(isShow);
}

}  // namespace Vorn::Combat
