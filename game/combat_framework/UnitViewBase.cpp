/*
 * Builds a unit entity out of the settings on a scene object and then mirrors the unit's numbers
 * back onto that object. InitUnit reads the view's public fields once, links unit and view to each
 * other and registers the unit with the battle, so those fields must be filled in before Start
 * runs. From then on Update copies the attribute store into the mirror fields; nothing here writes
 * the mirrors back. The remaining methods act on the scene object itself or on the model under the
 * model root.
 */
#include "combat_framework/UnitViewBase.h"

#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Template.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {

void UnitViewBase::Update() {
    CustomBehaviour::Update();
    if (UnitEntity* unit = mUnitEntity.Get()) RefreshMirrors(*unit);
}

// The unit builds its components in its Awake, before the view is linked to it.
void UnitViewBase::InitUnit() {
    auto* unit = Entity::CreateWithParent<UnitEntity>(MasterEntity::Instance, mUnitData);
    mUnitEntity = unit;
    unit->mUnitViewComponent = unit->AddComponent<UnitViewComponent>(static_cast<UnitViewBase*>(this));
    unit->mGroupType = mGroupType;
    unit->mLevel = mLevel;
    unit->mParentUnit = mParentUnit.Get();
    unit->mLeftTime = mLeftTime;
    // The overrides go in before the unit is registered, so the battle and the hooks below already
    // see the adjusted attributes.
    for (const AttributeValue& value : mAttributeModifyList) {
        unit->mAttributeComponent->Set(value.AttributeType, value.Value);
    }
    BattleContext* context = BattleContext::Instance;
    context->AddUnitEntity(unit);
    if (mIsSelf) context->mPlayerUnit = unit;
    OnInitAfter();
    // A unit that joins a battle already under way gets its start hook here.
    if (context->mIsRunning()) OnGameStart();
    context->OnUnitInitAfter.Invoke(unit);
}

void UnitViewBase::RefreshMirrors(const UnitEntity& unit) {
    const AttributeComponent& store = *unit.mAttributeComponent;
    mHp = store.Get(AttributeType::Hp);
    mMaxHp = store.Get(AttributeType::MaxHP);
    mAttack = store.Get(AttributeType::AttackPower);
    mMoveSpeed = static_cast<float>(store.Get(AttributeType::MoveSpeed));
    // The store holds crit values in percent: a probability of 25 is mirrored as 0.25, and a
    // multiplier of 50 as 150, the whole share of normal damage.
    mCritRate = static_cast<float>(store.Get(AttributeType::CritProbability)) / 100;
    mCritMulti = store.Get(AttributeType::CritMultiplier) + 100;
    mAttackInterval = store.mAttackInterval;
}

// Every old model goes, not only the first, so none is left orphaned in the scene.
void UnitViewBase::UpdateMode(const std::string& unitMode, float unitModeScale) {
    engine::GameObject* root = mModelRoot.Get();
    if (!root) return;
    for (engine::GameObject* child : root->GetChildren()) {
        child->SetParent(nullptr);
        engine::World::Instance().Destroy(child);
    }
    // The old models are already gone at this point, so a template that yields no instance leaves
    // the root empty.
    engine::GameObject* model = engine::Template::Instantiate(unitMode, root).root;
    if (!model) return;
    engine::Transform& transform = model->GetTransform();
    transform.localPosition = {};
    transform.localRotation = 0;
    transform.localScale = {unitModeScale, unitModeScale, unitModeScale};
}

void UnitViewBase::SetRotation(float eulerAngel) {
    const UnitEntity* unit = mUnitEntity.Get();
    if (unit && unit->mIsLockAnimation()) return;
    MathHelper::SetRotation(*GetGameObject(), eulerAngel);
}

float UnitViewBase::GetRotation() const {
    return MathHelper::GetRotation(*GetGameObject());
}

void UnitViewBase::SetPosition(engine::Vector3 position) {
    GetGameObject()->SetWorldPosition(position);
}

engine::Vector3 UnitViewBase::GetPosition() const {
    engine::Vector3 position = GetGameObject()->GetWorldPosition();
    // Only the returned copy is flattened; the object keeps its own z.
    position.z = 0;
    return position;
}

engine::NavMeshAgent* UnitViewBase::GetNavMeshAgent() const {
    return GetGameObject()->GetComponent<engine::NavMeshAgent>();
}

engine::Rigidbody* UnitViewBase::GetRigidbody() const {
    return GetGameObject()->GetComponent<engine::Rigidbody>();
}

}  // namespace Vorn::Combat
