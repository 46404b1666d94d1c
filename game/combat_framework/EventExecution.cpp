/*
 * Walks the actions of one script as a coroutine. Executing loads them into a working queue and a
 * full copy; ExecNextAction has ExecAction carry out the front action, suspends while its task is
 * pending, then removes it. A jump rebuilds the working queue from the full copy. Destroying the
 * entity empties the queue, ends the action still being waited for and lowers the count of running
 * scripts.
 */
#include "combat_framework/EventExecution.h"

#include <exception>
#include <stdexcept>

#include "combat_framework/ActionExecutionEntity.h"
#include "combat_framework/BuffAbilityEntity.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/SkillAbilityEntity.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/ActionBase.h"
#include "skill_assets/combat/ActionDelayTime.h"
#include "skill_assets/combat/ActionGotoTag.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace Vorn::Combat {

// Null when InitData is empty or holds another type, because the pointer form of any_cast does not
// throw.
const ExecutionIncomingData* EventExecution::Incoming() const {
    return std::any_cast<ExecutionIncomingData>(&InitData);
}

void EventExecution::Executing() {
    const ExecutionIncomingData* incoming = Incoming();
    const auto* script = incoming ? dynamic_cast<const EventData*>(incoming->mIncomingData) : nullptr;
    mActionList.clear();
    if (script) {
        // The queue borrows the script's actions, so the script must outlive the run. Null entries
        // are left out because the walk dereferences each action.
        for (const auto& action : script->ActionList)
            if (action) mActionList.push_back(action.get());
    }
    mActionListBak = mActionList;
    ++CurExecEventCount;
    // Set before the walk starts, since the walk may finish within this very call. OnDestroy
    // lowers the count only when this is set, so an execution that never started is not
    // subtracted.
    mIsCounted = true;
    ExecNextAction();
}

engine::Task<void> EventExecution::ExecNextAction() {
    // Counts actions finished without suspending, including waits that were already complete. The
    // 1000th still passes and the 1001st stops the script; a real suspension starts the count
    // again.
    int sameStep = 0;
    while (!mActionList.empty() && !mIsEnded) {
        const ActionBase* action = mActionList.front();
        std::optional<engine::Task<bool>> wait;
        try {
            wait = ExecAction(action);
        } catch (const std::exception& e) {
            Log::Error(e);
            break;
        }
        if (wait && !wait->IsCompleted()) {
            sameStep = 0;
            co_await *wait;
        } else if (++sameStep > kMaxSameStepActions) {
            Log::Error("动作列表在同一步内执行超过" + std::to_string(kMaxSameStepActions) +
                       "个动作，已停止：" + ScriptName() + " 标签:" + mLastJumpTag);
            break;
        }
        // Pops only the action just run, as the queue may have been emptied or rebuilt in the
        // meantime.
        if (!mActionList.empty() && mActionList.front() == action) mActionList.pop_front();
        mCurActionExecution = nullptr;
    }
    EndExecute();
}

std::optional<engine::Task<bool>> EventExecution::ExecAction(const ActionBase* action) {
    if (const auto* jump = dynamic_cast<const ActionGotoTag*>(action)) {
        mLastJumpTag = jump->Tag;
        if (GotoTag(jump->Tag)) {
            // Put back in front for the walk to pop. This matters when the jump directly follows
            // its tag: the rebuilt queue starts with this same jump, which would otherwise be
            // popped as already done, and the loop would end.
            mActionList.push_front(jump);
        } else {
            Log::Warning("跳转标签失败:" + jump->Tag);
        }
        return std::nullopt;
    }
    if (dynamic_cast<const ActionTag*>(action)) return std::nullopt;
    if (const auto* delay = dynamic_cast<const ActionDelayTime*>(action)) {
        // Drawn anew each time the action is reached, so a looping script gets varying delays.
        const float time = delay->IsRandomTime
                               ? RandomHelper::RandomRange(delay->DelayTimeMin, delay->DelayTimeMax)
                               : delay->DelayTime;
        return WaitAsync(time);
    }
    // Incoming() is not null here, since Executing fills the list only from incoming data.
    ActionExecutionEntity* execution = ActionExecutionEntity::Create(*action, Incoming()->mExecData);
    // Caught in ExecNextAction, which logs it and ends the whole script rather than skipping the
    // action.
    if (!execution) throw std::runtime_error("动作执行器无法创建：" + action->Attribute().ExcutionType);
    mCurActionExecution = execution;
    if (action->mWaitEnd) return execution->BeginExecute();
    execution->BeginExecute();
    // An action that is not waited for is let go at once, so destroying the script does not end
    // it.
    mCurActionExecution = nullptr;
    return std::nullopt;
}

bool EventExecution::GotoTag(const std::string& tagId) {
    for (const ActionBase* action : mActionListBak) {
        const auto* tag = dynamic_cast<const ActionTag*>(action);
        // The first match in the full list wins wherever the walk stands, so jumps go backward as
        // well as forward.
        if (tag && action->ActionType() == 0 && tag->Tag == tagId) {
            UpdateEventList(action->UniqueId);
            return true;
        }
    }
    return false;
}

// Matches by name alone, without GotoTag's test of ActionType.
const ActionBase* EventExecution::GetActionBaseByTag(const std::deque<const ActionBase*>& list,
                                                     const std::string& tag) {
    for (const ActionBase* action : list) {
        const auto* found = dynamic_cast<const ActionTag*>(action);
        if (found && found->Tag == tag) return action;
    }
    return nullptr;
}

void EventExecution::UpdateEventList(int64_t uniqueId) {
    std::deque<const ActionBase*> list;
    GetNewEventList(list, mActionListBak, uniqueId);
    mActionList = std::move(list);
}

// Appends what follows the matching action, without the action itself: ids 1, 2, 3, 4 searched for
// 2 give 3, 4. An unknown id adds nothing.
void EventExecution::GetNewEventList(std::deque<const ActionBase*>& newList,
                                     const std::deque<const ActionBase*>& searchList, int64_t uniqueId) {
    bool found = false;
    for (const ActionBase* action : searchList) {
        if (found) newList.push_back(action);
        if (!found && action->UniqueId == uniqueId) found = true;
    }
}

// The buff's or skill's asset id when the record has one, else the executing unit's.
std::string EventExecution::ScriptName() const {
    const ExecutionIncomingData* incoming = Incoming();
    if (!incoming) return "";
    const ExecData& data = incoming->mExecData;
    if (data.mBuffAbilityEntity && data.mBuffAbilityEntity->mBuffData)
        return data.mBuffAbilityEntity->mBuffData->Id;
    if (data.mSkillAbilityEntity && data.mSkillAbilityEntity->mSkillData())
        return data.mSkillAbilityEntity->mSkillData()->Id;
    for (const UnitEntity* unit : {data.mBehaviorExcutorUnit, data.mSkillReleaseUnit, data.mBuffBindUnit}) {
        if (unit && unit->mUnitDataObject) return unit->mUnitDataObject->Id;
    }
    return "";
}

void EventExecution::OnDestroy() {
    if (IsDisposed) {
        ExecutionEntity::OnDestroy();
        return;
    }
    // Emptied before the current action is ended, so that a walk resumed by that ending finds
    // nothing left to run.
    mActionList.clear();
    if (ExecutionEntity* current = mCurActionExecution) {
        // Cleared first, so a nested call cannot end the same execution twice.
        mCurActionExecution = nullptr;
        current->EndExecute();
    }
    if (mIsCounted) {
        mIsCounted = false;
        --CurExecEventCount;
    }
    ExecutionEntity::OnDestroy();
}

}  // namespace Vorn::Combat
