/*
 * Stands between a unit and its scene view: game code calls this component, which passes the call
 * on if the view still exists. Without a view, setters do nothing and getters answer zero or null,
 * so callers need no check of their own for the view but must accept these neutral results.
 * PlayAnimation is the one call filtered here by the owner's state, and OnDestroy takes the scene
 * object away.
 */
#include "combat_framework/UnitViewComponent.h"

#include "combat_framework/UnitEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Vorn::Combat {

void UnitViewComponent::Setup(std::any initData) {
    // The pointer form of any_cast matches the exact type only and gives null otherwise. The init
    // data must therefore hold a UnitViewBase*, as InitUnit passes it; a pointer to a derived view
    // would leave mUnitView unset. The read also has to come before initData is moved from.
    if (auto* const* view = std::any_cast<UnitViewBase*>(&initData)) mUnitView = *view;
    Component::Setup(std::move(initData));
}

UnitEntity* UnitViewComponent::mOwnerUnit() const {
    return dynamic_cast<UnitEntity*>(Entity);
}

engine::Vector3 UnitViewComponent::GetPosition() const {
    return mUnitView ? mUnitView->GetPosition() : engine::Vector3{};
}

void UnitViewComponent::SetPosition(engine::Vector3 position) {
    if (mUnitView) mUnitView->SetPosition(position);
}

float UnitViewComponent::GetRaduis() const {
    // A missing view has radius 0, whereas a view that does not override the radius has 1.
    return mUnitView ? mUnitView->GetRaduis() : 0;
}

float UnitViewComponent::GetRotation() const {
    return mUnitView ? mUnitView->GetRotation() : 0;
}

void UnitViewComponent::SetRotation(float eulerAngel) {
    if (mUnitView) mUnitView->SetRotation(eulerAngel);
}

void UnitViewComponent::MovePosition(engine::Vector3 position) {
    if (mUnitView) mUnitView->MovePosition(position);
}

engine::GameObject* UnitViewComponent::GetPointGameObject(ViewPointType viewPointType) const {
    return mUnitView ? mUnitView->GetPointGameObject(viewPointType) : nullptr;
}

void UnitViewComponent::UpdateMode(const std::string& unitMode, float unitModeScale) {
    if (mUnitView) mUnitView->UpdateMode(unitMode, unitModeScale);
}

// A locked animation shows nothing; a dead unit shows only its death.
void UnitViewComponent::PlayAnimation(AnimationType animationType, float speed) {
    const UnitEntity* owner = mOwnerUnit();
    // The lock is tested before the death rule, so it holds back even the Dead animation.
    if (!mUnitView || (owner && owner->mIsLockAnimation())) return;
    if (owner && owner->mIsDead && animationType != AnimationType::Dead) return;
    mUnitView->PlayAnimation(animationType, speed);
}

void UnitViewComponent::SetAnimationSpeed(float speed) {
    if (mUnitView) mUnitView->SetAnimationSpeed(speed);
}

float UnitViewComponent::GetAnimTotalTime(AnimationType animationType) const {
    return mUnitView ? mUnitView->GetAnimTotalTime(animationType) : 0;
}

float UnitViewComponent::GetAnimKeyPointTime(AnimationType animationType) const {
    return mUnitView ? mUnitView->GetAnimKeyPointTime(animationType) : 0;
}

float UnitViewComponent::GetAnimKeyPointLeftTime(AnimationType animationType) const {
    return mUnitView ? mUnitView->GetAnimKeyPointLeftTime(animationType) : 0;
}

void UnitViewComponent::OnHited() {
    if (mUnitView) mUnitView->OnHited();
}

void UnitViewComponent::SetVisiable(bool isShow) {
    if (mUnitView) mUnitView->SetVisiable(isShow);
}

engine::NavMeshAgent* UnitViewComponent::GetNavMeshAgent() const {
    return mUnitView ? mUnitView->GetNavMeshAgent() : nullptr;
}

engine::Rigidbody* UnitViewComponent::GetRigidbody() const {
    return mUnitView ? mUnitView->GetRigidbody() : nullptr;
}

void UnitViewComponent::OnDead() {
    if (mUnitView) mUnitView->OnDead();
}

void UnitViewComponent::OnDelete() {
    if (mUnitView) mUnitView->OnDelete();
}

void UnitViewComponent::OnDestroy() {
    // The view or its object may have left the scene before the unit does.
    if (!mUnitView || !mUnitView->GetGameObject()) return;
    engine::World::Instance().Destroy(mUnitView->GetGameObject());
}

}  // namespace Vorn::Combat
