/*
 * Plays a skill's action list as the whole content of a release. Awake picks out the matching
 * config, SkillExecuting starts the script, and the release ends when the awaited script finishes.
 * mCurExecutionEntity is set only while a script is in progress, which lets OnDestroy stop one
 * that was cut short.
 */
#include "combat_framework/SkillExecution_ActionList.h"

#include "skill_assets/SkillConfig_ActionList.h"
#include "skill_assets/SkillDataObject.h"

namespace Vorn::Combat {

void SkillExecution_ActionList::Awake(std::any initData) {
    // The base Awake stores the ability that mSkillData reads, so it has to run first.
    SkillExecution::Awake(std::move(initData));
    const SkillDataObject* skill = mSkillData();
    // A config of another class gives null, and RunScript then ends the release at once.
    mSkillConfig =
        skill ? dynamic_cast<const SkillConfig_ActionList*>(skill->SkillTemplateConfig.get()) : nullptr;
}

void SkillExecution_ActionList::SkillExecuting() {
    RunScript();
}

engine::Task<void> SkillExecution_ActionList::RunScript() {
    mCurExecutionEntity =
        mSkillConfig ? CreateEventExecution(mSkillConfig->mEventData, mExecutor, mInputTarget, mInputPoint)
                     : nullptr;
    if (!mCurExecutionEntity) {
        EndExecute();
        co_return;
    }
    co_await mCurExecutionEntity->BeginExecute();
    // Cleared before EndExecute so that OnDestroy does not end the finished script a second time.
    mCurExecutionEntity = nullptr;
    EndExecute();
}

void SkillExecution_ActionList::OnDestroy() {
    if (ExecutionEntity* current = mCurExecutionEntity) {
        mCurExecutionEntity = nullptr;
        current->EndExecute();
    }
    SkillExecution::OnDestroy();
}

}  // namespace Vorn::Combat
