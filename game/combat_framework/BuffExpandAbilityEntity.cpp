/*
 * Lets an expansion of a buff react to events with a pause between reactions, and run scripts in
 * the buff's name. Create ties it to the unit and the buff, ActivateAbility takes over the level,
 * and EventHandler drops events until Update has counted the pause down.
 */
#include "combat_framework/BuffExpandAbilityEntity.h"

#include "combat_framework/BuffAbilityEntity.h"
#include "combat_framework/EventExecution.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"
#include "skill_assets/combat/BuffExpandAbilityConfigBase.h"
#include "skill_assets/combat/EventData.h"

namespace Vorn::Combat {

BuffExpandAbilityEntity* BuffExpandAbilityEntity::Create(const BuffExpandAbilityConfigBase& config,
                                                         UnitEntity* excutor,
                                                         BuffAbilityEntity* buffAbility) {
    Entity* created = Entity::CreateWithParent(config.Attribute().ExcutionType, excutor, &config);
    auto* expansion = dynamic_cast<BuffExpandAbilityEntity*>(created);
    if (!expansion) {
        if (created) Entity::Destroy(created);
        Log::Error("Buff扩展类型错误：" + config.Attribute().ExcutionType);
        return nullptr;
    }
    expansion->mBuffAbility = buffAbility;
    return expansion;
}

const BuffExpandAbilityConfigBase* BuffExpandAbilityEntity::Config() const {
    // any_cast needs the exact stored type, so the init data must be a pointer to the base config;
    // a pointer to a derived class would give null.
    auto* const* config = std::any_cast<const BuffExpandAbilityConfigBase*>(&mInitData);
    return config ? *config : nullptr;
}

void BuffExpandAbilityEntity::Update(float dt) {
    Entity::Update(dt);
    if (mTriggerIntervalTime > 0) mTriggerIntervalTime -= dt;
}

void BuffExpandAbilityEntity::ActivateAbility() {
    // Copied once; a later change of the buff's level is not followed.
    if (mBuffAbility) mLevel = mBuffAbility->mLevel;
}

void BuffExpandAbilityEntity::EventHandler(std::string_view eventType, TriggerDataBase* triggerData) {
    if (mTriggerIntervalTime > 0) return;
    ExecEventHandler(eventType, triggerData);
    // The pause starts after the handler, whatever it did with the event, so an event raised
    // inside the handler still gets through.
    if (const BuffExpandAbilityConfigBase* config = Config())
        mTriggerIntervalTime = config->mTriggerIntervalTime;
}

void BuffExpandAbilityEntity::ExecEvent(const EventData& eventData) {
    ExecData execData;
    execData.mBuffAbilityEntity = mBuffAbility;
    execData.mBuffBindUnit = mOwnerUnit();
    execData.mBuffTriggerUnit = mBuffAbility ? mBuffAbility->mCasterUnit : nullptr;
    auto* execution =
        Entity::CreateWithParent<EventExecution>(mOwnerUnit(), ExecutionIncomingData{&eventData, execData});
    execution->BeginExecute();
}

}  // namespace Vorn::Combat
