/*
 * Applies a buff to its owner unit and takes it back. Awake stores the asset and the duration,
 * ActivateAbility applies statuses, attribute changes, child buffs, expansions and scripts in that
 * order, and Update counts the lifetime down. EndAbility repeats the status and attribute steps
 * with the opposite sign, so the asset must not change in between. The caster has to be set before
 * activation, because child buffs and scripts take it over at that point.
 */
#include "combat_framework/BuffAbilityEntity.h"

#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BuffExpandAbilityEntity.h"
#include "combat_framework/EventComponent.h"
#include "combat_framework/EventExecution.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/BuffExpandAbilityConfigBase.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/StatusType.h"

namespace Vorn::Combat {

void BuffAbilityEntity::Awake(std::any initData) {
    // Copied out before the init data is moved on. Init data of another type leaves the asset
    // null, and activation and ending then do nothing.
    if (auto* asset = std::any_cast<std::shared_ptr<const BuffDataObject>>(&initData)) mBuffData = *asset;
    AbilityEntity::Awake(std::move(initData));
    if (mBuffData) mLifeTime = mBuffData->DefaultContinueTime;
}

void BuffAbilityEntity::Update(float dt) {
    Entity::Update(dt);
    // A duration of 0 or less never runs out; such a buff stays until something else destroys it.
    if (mLifeTime <= 0) return;
    mLifeTime -= dt;
    if (mLifeTime <= 0) Entity::Destroy(this);
}

void BuffAbilityEntity::ActivateAbility() {
    UnitEntity* owner = mOwnerUnit();
    if (!mBuffData || !owner) return;
    Log::Debug("添加buff:" + mBuffData->Name);
    CountStatus(1);
    ModifyAttributes(1);
    for (const auto& childData : mBuffData->ChildBuffList) {
        if (!childData) continue;
        BuffAbilityEntity* child = owner->AttachBuffAbility(childData);
        // Set before the child is activated, since scripts that run at once already read the
        // caster.
        child->mCasterUnit = mCasterUnit;
        mChildBuffs.push_back(child);
        child->ActivateAbility();
    }
    for (const auto& config : mBuffData->BuffExpandAbilityList) {
        if (!config) continue;
        // Created under the unit and not under this buff, so EndAbility has to destroy it
        // explicitly.
        BuffExpandAbilityEntity* expansion = BuffExpandAbilityEntity::Create(*config, owner, this);
        if (!expansion) continue;
        expansion->ActivateAbility();
        mBuffExpandAbilityList.push_back(expansion);
    }
    for (const auto& eventData : mBuffData->EventDataList) {
        if (!eventData) continue;
        const EventData* script = eventData.get();
        if (script->EventExecType == EventExecType::Now) {
            ExecEvent(*script);
        } else if (script->EventExecType == EventExecType::Interval) {
            // The task captures a raw script pointer, which stays valid because this buff holds
            // the asset. Scripts of type Event start nothing here; they wait for EventHandler.
            StartScheduler([this, script] { ExecEvent(*script); }, script->ExecInterval, -1);
        }
    }
}

void BuffAbilityEntity::ExecEvent(const EventData& eventData) {
    ExecData execData;
    execData.mBuffAbilityEntity = this;
    execData.mBuffBindUnit = mOwnerUnit();
    execData.mBuffTriggerUnit = mCasterUnit;
    auto* execution =
        Entity::CreateWithParent<EventExecution>(this, ExecutionIncomingData{&eventData, execData});
    execution->BeginExecute();
}

void BuffAbilityEntity::EventHandler(std::string_view eventType, TriggerDataBase* /*triggerData*/) {
    if (!mBuffData) return;
    // Works on a copy, since a script may end this buff in the middle of the loop; the disposed
    // check then stops the remaining ones.
    const auto scripts = mBuffData->EventDataList;
    for (const auto& eventData : scripts) {
        if (IsDisposed) return;
        if (!eventData || eventData->EventExecType != EventExecType::Event) continue;
        if (EventTriggerTypeName(eventData->EventTriggerType) == eventType) ExecEvent(*eventData);
    }
}

void BuffAbilityEntity::EndAbility() {
    if (IsDisposed || !mBuffData) return;
    // Taken out of the member first, so that nothing done while a child is destroyed can change
    // the list being walked.
    const auto children = std::move(mChildBuffs);
    mChildBuffs.clear();
    for (BuffAbilityEntity* child : children) Entity::Destroy(child);
    CountStatus(-1);
    ModifyAttributes(-1);
    const auto expansions = std::move(mBuffExpandAbilityList);
    mBuffExpandAbilityList.clear();
    for (BuffExpandAbilityEntity* expansion : expansions) Entity::Destroy(expansion);
    if (UnitEntity* owner = mOwnerUnit()) {
        if (owner->mEventComponent) owner->mEventComponent->RemoveAllListener(this);
        owner->UnAttackBuffAbility(this);
    }
    Log::Debug("移除buff:" + mBuffData->Name);
}

void BuffAbilityEntity::CountStatus(int step) {
    UnitEntity* owner = mOwnerUnit();
    if (mBuffData->StatusType == 0 || !owner) return;
    for (StatusType type : kStatusTypes) {
        int& count = owner->mBuffStatusCounts[type];
        // A counter and not a flag, so overlapping buffs work: two with the same status bring it
        // to 2, and it still holds at 1 after the first ends.
        if (mBuffData->StatusType & static_cast<int>(type)) count += step;
    }
}

// Changes are made and taken back against the value stored now, never by restoring a saved one.
void BuffAbilityEntity::ModifyAttributes(int sign) {
    UnitEntity* owner = mOwnerUnit();
    if (!owner || !owner->mAttributeComponent) return;
    AttributeComponent& attributes = *owner->mAttributeComponent;
    for (const AttributeModify& modify : mBuffData->AttributeModifyList) {
        int direction = 0;
        if (modify.OperatorType == OperatorType::Increase) direction = 1;
        if (modify.OperatorType == OperatorType::Reduce) direction = -1;
        // The same entry is skipped when applying and when taking back, so an unsupported operator
        // leaves the attribute unchanged.
        if (direction == 0) {
            Log::Warning("属性修改只支持加减: buff=" + mBuffData->Name);
            continue;
        }
        const int key = static_cast<int>(modify.NumericType);
        // With 100 stored, an increase of 30 gives 130 and another buff's 20 gives 150; ending the
        // first leaves 120, so the other change survives. A reduction is undone by -1 times -1,
        // which adds the value back. The sum is made in 64 bits, and the result has to fit an int.
        attributes.Set(
            key, static_cast<int>(int64_t{attributes.Get(key)} + int64_t{sign} * direction * modify.Value));
    }
}

}  // namespace Vorn::Combat
