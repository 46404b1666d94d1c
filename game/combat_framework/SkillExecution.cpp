/*
 * Drives one release of a skill from its start to its end. Awake takes the skill ability from the
 * init data; Executing then schedules the sound, spawns the effect, starts the cool-down and hands
 * over to the virtual PlayAnimation and SkillExecuting. Derived classes do their work in
 * SkillExecuting and can use CreateEventExecution to turn scripted actions into a runnable
 * execution. The skill asset is reached through the ability, so without an ability there is no
 * sound, effect or cool-down.
 */
#include "combat_framework/SkillExecution.h"

#include <string>

#include "combat_framework/ActionExecutionEntity.h"
#include "combat_framework/EffectEntity.h"
#include "combat_framework/EventExecution.h"
#include "combat_framework/ExecData.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/SkillAbilityEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewComponent.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/ActionBase.h"
#include "skill_assets/combat/EventData.h"

namespace Vorn::Combat {

const SkillDataObject* SkillExecution::mSkillData() const {
    return mSkillAbilityEntity ? mSkillAbilityEntity->mSkillData() : nullptr;
}

std::string SkillExecution::SkillName() const {
    const SkillDataObject* skill = mSkillData();
    return skill ? skill->Name : "";
}

void SkillExecution::Awake(std::any initData) {
    // Must come before the move below, which hands initData's content to the base class.
    if (auto* const* skill = std::any_cast<SkillAbilityEntity*>(&initData)) mSkillAbilityEntity = *skill;
    ExecutionEntity::Awake(std::move(initData));
    Log::Debug("创建技能执行器:" + SkillName());
}

void SkillExecution::OnDestroy() {
    ExecutionEntity::OnDestroy();
    Log::Debug("销毁技能执行器:" + SkillName());
}

void SkillExecution::Executing() {
    const SkillDataObject* skill = mSkillData();
    if (skill) {
        PlaySoundLater();
        CreateReleaseEffect();
        // The cool-down starts with the release, not at its end: a ColdTime of 8 is set in full
        // here, however long the release then runs.
        mSkillAbilityEntity->mCooldownTime = skill->ColdTime;
    }
    // An override may end the release, so IsDisposed is tested before going on to SkillExecuting.
    PlayAnimation();
    // The before-wait completes at once.
    if (!IsDisposed) SkillExecuting();
}

void SkillExecution::PlaySoundLater() {
    // Needs a skill asset, which Executing has checked. The path is copied into the callback, so
    // playing the sound reads neither the asset nor this object.
    const std::string path = mSkillData()->mSkillAudioClip;
    if (path.empty()) return;
    StartSchedulerOnce(
        [path] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(path, true, 1);
        },
        mSkillData()->mAudioDelay);
}

void SkillExecution::CreateReleaseEffect() {
    const EffectConfig& config = mSkillData()->mSkillReleaseEffect;
    if (!config.Enable) return;
    // An attached effect becomes a child of the executor; any other hangs under the master entity
    // and so is not tied to the unit as its child.
    Entity* parent = config.IsAttachUnit ? static_cast<Entity*>(mExecutor) : MasterEntity::Instance;
    auto* effect = CreateWithParent<EffectEntity>(parent);
    const engine::Vector3 at = mExecutor && mExecutor->mUnitViewComponent
                                   ? mExecutor->mUnitViewComponent->GetPosition()
                                   : engine::Vector3{};
    effect->InitEffect(config, mExecutor, mExecutor, at);
}

engine::Task<void> SkillExecution::EndExecuteWithSkillAfter() {
    if (mIsInSkillAfter || !mIsInited) co_return;
    // Set before EndExecute so that a call made while ending returns at the guard above. A call
    // before the release has begun leaves the flag unset, so a later one still works.
    mIsInSkillAfter = true;
    // The after-wait completes at once.
    EndExecute();
}

ExecutionEntity* SkillExecution::CreateEventExecution(const EventData& eventData, UnitEntity* executor,
                                                      UnitEntity* targetUnit,
                                                      engine::Vector3 targetPosition) {
    ExecData execData;
    execData.mSkillReleaseUnit = executor;
    execData.mSkillAttackedUnit = targetUnit;
    execData.mInputPoint = targetPosition;
    execData.mSkillAbilityEntity = mSkillAbilityEntity;
    if (eventData.ActionList.empty()) {
        Log::Warning("执行行为：未设置动作");
        return nullptr;
    }
    if (eventData.ActionList.size() == 1)
        return ActionExecutionEntity::Create(*eventData.ActionList.front(), execData);
    // The script is passed by address and must outlive the execution; execData is passed by value.
    return CreateWithParent<EventExecution>(executor, ExecutionIncomingData{&eventData, execData});
}

}  // namespace Vorn::Combat
