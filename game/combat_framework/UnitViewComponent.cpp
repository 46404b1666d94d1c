#include "combat_framework/UnitViewComponent.h"

#include "combat_framework/UnitEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {

void UnitViewComponent::Setup(std::any initData) {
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
    return mUnitView ? mUnitView->GetRaduis() : 0;
}

float UnitViewComponent::GetRotation() const {
    return mUnitView && mUnitView->GetGameObject() ? MathHelper::GetRotation(*mUnitView->GetGameObject()) : 0;
}

void UnitViewComponent::SetRotation(float eulerAngel) {
    const UnitEntity* owner = mOwnerUnit();
    if (!mUnitView || !mUnitView->GetGameObject() || (owner && owner->mIsLockAnimation())) return;
    MathHelper::SetRotation(*mUnitView->GetGameObject(), eulerAngel);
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
    if (!mUnitView || !mUnitView->GetGameObject()) return;
    engine::World::Instance().Destroy(mUnitView->GetGameObject());
}

}  // namespace Vorn::Combat
