#include "combat_framework/UnitEntity.h"

#include "combat_framework/AttackComponent.h"
#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/EventComponent.h"
#include "combat_framework/UnitDataObject.h"
#include "combat_framework/UnitViewComponent.h"

namespace Vorn::Combat {

namespace {

constexpr StatusType kStatusTypes[] = {
    StatusType::None,         StatusType::MoveForbid,       StatusType::SkillForbid,
    StatusType::AttackForbid, StatusType::TurnAroundForbid, StatusType::ImmuneDamage,
    StatusType::BlinkForbid,  StatusType::FroceBody,        StatusType::LockAnimation,
    StatusType::Stun,
};

}  // namespace

void UnitEntity::Awake(std::any initData) {
    for (StatusType type : kStatusTypes) mBuffStatusCounts[type] = 0;
    if (auto* asset = std::any_cast<const UnitDataObject*>(&initData)) mUnitDataObject = *asset;
    mAttributeComponent = AddComponent<AttributeComponent>();
    mEventComponent = AddComponent<EventComponent>();
    mAttackComponent = AddComponent<AttackComponent>();
}

void UnitEntity::Update(float dt) {
    Entity::Update(dt);
    if (mIsDestorying) return;
    if (mIsDead) {
        OnDead();
        return;
    }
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
    mIsDestorying = true;
    if (mUnitViewComponent) {
        if (dead) {
            mUnitViewComponent->OnDead();
        } else {
            mUnitViewComponent->OnDelete();
        }
    }
    if (BattleContext::Instance) BattleContext::Instance->RemoveUnitEntity(this);
    StartSchedulerOnce([this] { Entity::Destroy(this); }, 4);
}

void UnitEntity::TriggerEvent(std::string_view eventType, TriggerDataBase* triggerData) {
    mEventComponent->TriggerEvent(eventType, triggerData);
}

void UnitEntity::TriggerEvent(EventTriggerType eventType, TriggerDataBase* triggerData) {
    mEventComponent->TriggerEvent(eventType, triggerData);
}

int UnitEntity::StatusCount(StatusType type) const {
    auto it = mBuffStatusCounts.find(type);
    return it == mBuffStatusCounts.end() ? 0 : it->second;
}

engine::Vector3 UnitEntity::mPosition() const {
    return mUnitViewComponent ? mUnitViewComponent->GetPosition() : engine::Vector3{};
}

float UnitEntity::GetRaduis() const {
    return mUnitViewComponent ? mUnitViewComponent->GetRaduis() : 0;
}

}  // namespace Vorn::Combat
