/*
 * Runs a unit's skill between being granted and being taken away, and starts its releases.
 * Activation sets the first cool-down and attaches the skill's buffs to the owner; ending destroys
 * those same buffs. CreateExecution looks up the template config's class name in the registry and
 * builds the execution class named there, passing this ability as its init data. It does not test
 * the cool-down, so callers decide whether a release is allowed.
 */
#include "combat_framework/SkillAbilityEntity.h"

#include <string>

#include "combat_framework/BuffAbilityEntity.h"
#include "combat_framework/ExecutionEntity.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/SkillTemplateRegistry.h"

namespace Vorn::Combat {

namespace {

// The framework execution a template's attribute names, as a child of the unit that performs it;
// none (logged) when that class is not a framework execution.
ExecutionEntity* CreateTemplateExecution(const std::string& executionClass, UnitEntity* executor,
                                         std::any initData) {
    // The class comes from a string, so the cast is what proves it is an execution. An entity of
    // another class is destroyed again so that it does not stay behind as a child of the unit.
    Entity* created = Entity::CreateWithParent(executionClass, executor, std::move(initData));
    auto* execution = dynamic_cast<ExecutionEntity*>(created);
    if (!execution) {
        if (created) Entity::Destroy(created);
        Log::Error("技能执行器不是战斗框架的执行器：" + executionClass);
        return nullptr;
    }
    execution->mExecutor = executor;
    return execution;
}

}  // namespace

const SkillDataObject* SkillAbilityEntity::mSkillData() const {
    // any_cast matches the exact type: a shared_ptr to a non-const SkillDataObject would yield
    // null here.
    auto* asset = std::any_cast<std::shared_ptr<const SkillDataObject>>(&mInitData);
    return asset ? asset->get() : nullptr;
}

void SkillAbilityEntity::Update(float dt) {
    Entity::Update(dt);
    // The value may stop slightly below zero (0.01 left minus a 0.016 frame gives -0.006), so
    // readiness means <= 0, not == 0.
    if (mCooldownTime > 0) mCooldownTime -= dt;
}

void SkillAbilityEntity::ActivateAbility() {
    const SkillDataObject* skill = mSkillData();
    UnitEntity* owner = mOwnerUnit();
    if (!skill || !owner) return;
    Log::Debug("添加技能:" + skill->Name);
    mCooldownTime = skill->AwakeColdTime;
    for (const auto& buffData : skill->ChildBuffs) {
        if (!buffData) continue;
        BuffAbilityEntity* buff = owner->AttachBuffAbility(buffData);
        // The caster is set before activation so that the buff's activation can already read it.
        buff->mCasterUnit = owner;
        mChildBuffList.push_back(buff);
        buff->ActivateAbility();
    }
}

void SkillAbilityEntity::EndAbility() {
    const SkillDataObject* skill = mSkillData();
    if (skill) Log::Debug("移除技能:" + skill->Name);
    // The list is moved out first, so the loop does not depend on the member while buffs are being
    // destroyed.
    const auto buffs = std::move(mChildBuffList);
    mChildBuffList.clear();
    for (BuffAbilityEntity* buff : buffs) Entity::Destroy(buff);
}

ExecutionEntity* SkillAbilityEntity::CreateExecution() {
    const SkillDataObject* skill = mSkillData();
    SkillConfigBase* config = skill ? skill->SkillTemplateConfig.get() : nullptr;
    const std::string skillId = skill ? skill->Id : "";
    if (!config) {
        Log::Error("技能没有模板配置：" + skillId);
        return nullptr;
    }
    const SkillTemplateRegistry::Entry* entry = SkillTemplateRegistry::Find(config->ClassName());
    if (!entry || entry->isBattleTemplate) {
        Log::Error("战斗技能模板不能在战斗框架中执行：" + skillId + " " + config->ClassName());
        return nullptr;
    }
    return CreateTemplateExecution(entry->attribute.ExcutionType, mOwnerUnit(), this);
}

}  // namespace Vorn::Combat
