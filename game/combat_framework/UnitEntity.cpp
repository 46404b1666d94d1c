/*
 * Assembles a fighter from components and abilities and takes it through its life to removal.
 * Awake adds the fixed components, then those the battle context names, then attaches and
 * activates the asset's skills and buffs. Update watches for death and for the end of a limited
 * lifetime, and both lead into Leave. Position, rotation and radius are delegated to the view
 * component, and events to the event component. Skills and buffs sit in plain pointer lists, which
 * the attach and detach methods keep up to date.
 */
#include "combat_framework/UnitEntity.h"

#include <algorithm>

#include "combat_framework/AIComponent.h"
#include "combat_framework/AttackComponent.h"
#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/BehaviorComponent.h"
#include "combat_framework/BuffAbilityEntity.h"
#include "combat_framework/EventComponent.h"
#include "combat_framework/MotionComponent.h"
#include "combat_framework/SkillAbilityEntity.h"
#include "combat_framework/TypeRegistry.h"
#include "combat_framework/UnitViewComponent.h"
#include "framework/Log.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace Vorn::Combat {

namespace {

// Only takes the pointer out of the list; the object is not destroyed, and an absent item changes
// nothing.
template <typename T>
void EraseFirst(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void UnitEntity::Awake(std::any initData) {
    for (StatusType type : kStatusTypes) mBuffStatusCounts[type] = 0;
    if (auto* asset = std::any_cast<const UnitDataObject*>(&initData)) mUnitDataObject = *asset;
    // The components come before the abilities because activating a skill or buff works on this
    // unit and may use them.
    mAttributeComponent = AddComponent<AttributeComponent>();
    mEventComponent = AddComponent<EventComponent>();
    mAttackComponent = AddComponent<AttackComponent>();
    mMotionComponent = AddComponent<MotionComponent>();
    const BattleContext* context = BattleContext::Instance;
    if (context) {
        AddRegisteredComponent(context->mAIComponentType);
        AddRegisteredComponent(context->mBehaviorComponentType);
        for (const std::string& type : context->mExpandComponentList) AddRegisteredComponent(type);
    }
    // Looked up afterwards because the context's names decide which classes were added; without a
    // context neither of the two is added here.
    mAIComponent = GetComponent<AIComponent>();
    mBehaviorComponent = GetComponent<BehaviorComponent>();
    // A unit without an asset keeps its components but gets no abilities.
    if (!mUnitDataObject) return;
    if (mUnitDataObject->DefaultNormalAttack) {
        // The normal attack also enters mSkillList, ahead of the others, so GetSkillAbility can
        // find it by id.
        mNormalAttackSKill = AttachSkillAbility(mUnitDataObject->DefaultNormalAttack);
        mNormalAttackSKill->ActivateAbility();
    }
    for (const auto& skill : mUnitDataObject->SkillList) AttachSkillAbility(skill)->ActivateAbility();
    // Buffs granted by the skills above are already in mBuffList, ahead of these.
    for (const auto& buff : mUnitDataObject->BuffList) AttachBuffAbility(buff)->ActivateAbility();
}

// A name outside the closed set of framework components is logged and skipped.
void UnitEntity::AddRegisteredComponent(const std::string& type) {
    std::unique_ptr<Component> component = TypeRegistry<Component>::Make(type);
    if (!component) {
        Log::Error("未注册的战斗组件：" + type);
        return;
    }
    // Read before the move, which may leave component empty. The key is the concrete class the
    // factory made, not Component.
    const std::type_index index = typeid(*component);
    AddComponent(index, std::move(component));
}

void UnitEntity::Update(float dt) {
    Entity::Update(dt);
    // Entity::Update still runs during the leaving phase, but death and expiry are no longer
    // checked, so the sequence does not restart each frame.
    if (mIsDestorying) return;
    // Death is tested first, so a unit that is dead and out of time in the same frame leaves as
    // dead.
    if (mIsDead) {
        OnDead();
        return;
    }
    // Zero or less, such as the default -1, means no time limit. With 0.01 left and a 0.016 frame
    // the value drops to -0.006 and the unit expires in this call.
    if (mLeftTime <= 0) return;
    mLeftTime -= dt;
    if (mLeftTime <= 0) OnDelete();
}

void UnitEntity::OnDelete() {
    Leave(false);
}

void UnitEntity::OnDead() {
    Leave(true);
}

void UnitEntity::Leave(bool dead) {
    // Raised before anything else so that code called below already sees the unit as leaving.
    mIsDestorying = true;
    if (mMotionComponent) mMotionComponent->StopMove();
    if (mBehaviorComponent) mBehaviorComponent->StopBehavior();
    if (mUnitViewComponent) {
        if (dead) {
            mUnitViewComponent->OnDead();
        } else {
            mUnitViewComponent->OnDelete();
        }
    }
    if (BattleContext::Instance) BattleContext::Instance->RemoveUnitEntity(this);
    // Until the timer fires the object still exists, so pointers to it can be followed;
    // mIsDestorying tells that it is on its way out.
    StartSchedulerOnce([this] { Entity::Destroy(this); }, 4);
}

void UnitEntity::TriggerEvent(std::string_view eventType, TriggerDataBase* triggerData) {
    // Awake creates the event component, so no event may be raised before it has run.
    mEventComponent->TriggerEvent(eventType, triggerData);
}

void UnitEntity::TriggerEvent(EventTriggerType eventType, TriggerDataBase* triggerData) {
    mEventComponent->TriggerEvent(eventType, triggerData);
}

SkillAbilityEntity* UnitEntity::AttachSkillAbility(std::shared_ptr<const SkillDataObject> skillData) {
    auto* skill = CreateWithParent<SkillAbilityEntity>(this, std::move(skillData));
    mSkillList.push_back(skill);
    return skill;
}

void UnitEntity::UnAttachSkillAbility(SkillAbilityEntity* skill) {
    EraseFirst(mSkillList, skill);
}

SkillAbilityEntity* UnitEntity::GetSkillAbility(std::string_view skillId) const {
    // Returns the first match in attach order; abilities without an asset are passed over.
    for (SkillAbilityEntity* skill : mSkillList)
        if (skill->mSkillData() && skill->mSkillData()->Id == skillId) return skill;
    return nullptr;
}

BuffAbilityEntity* UnitEntity::AttachBuffAbility(std::shared_ptr<const BuffDataObject> configObject) {
    auto* buff = CreateWithParent<BuffAbilityEntity>(this, std::move(configObject));
    mBuffList.push_back(buff);
    return buff;
}

void UnitEntity::UnAttackBuffAbility(BuffAbilityEntity* buff) {
    EraseFirst(mBuffList, buff);
}

BuffAbilityEntity* UnitEntity::GetBuffAbility(std::string_view buffId) const {
    for (BuffAbilityEntity* buff : mBuffList)
        if (buff->mBuffData && buff->mBuffData->Id == buffId) return buff;
    return nullptr;
}

int UnitEntity::StatusCount(StatusType type) const {
    // Uses find because operator[] would insert and cannot be called on a const map. The value is
    // a count, not a flag: at 2 for MoveForbid, one decrement still leaves mIsEnableMove false.
    auto it = mBuffStatusCounts.find(type);
    return it == mBuffStatusCounts.end() ? 0 : it->second;
}

engine::Vector3 UnitEntity::mPosition() const {
    return mUnitViewComponent ? mUnitViewComponent->GetPosition() : engine::Vector3{};
}

void UnitEntity::SetPosition(engine::Vector3 position) {
    if (mUnitViewComponent) mUnitViewComponent->SetPosition(position);
}

float UnitEntity::mRotation() const {
    return mUnitViewComponent ? mUnitViewComponent->GetRotation() : 0;
}

void UnitEntity::SetRotation(float rotation) {
    if (mUnitViewComponent) mUnitViewComponent->SetRotation(rotation);
}

float UnitEntity::GetRaduis() const {
    return mUnitViewComponent ? mUnitViewComponent->GetRaduis() : 0;
}

}  // namespace Vorn::Combat
