#pragma once
#include <deque>
#include <optional>
#include <string>

#include "combat_framework/ExecutionEntity.h"
#include "engine/core/Task.h"

namespace Vorn::Combat {

class ActionBase;
class EventData;
struct ExecutionIncomingData;

// Runs one script by walking its action list: tags, jumps and delays in place, every other action
// through its own execution. The walk is a loop, so a looping script runs in constant memory; more
// than kMaxSameStepActions actions in one step without a wait end it with an error.
class EventExecution : public ExecutionEntity {
  public:
    static constexpr int kMaxSameStepActions = 1000;
    static inline int CurExecEventCount = 0;

    std::deque<const ActionBase*> mActionList;
    std::deque<const ActionBase*> mActionListBak;
    ExecutionEntity* mCurActionExecution = nullptr;

    void Executing() override;
    void OnDestroy() override;

    bool GotoTag(const std::string& tagId);
    static const ActionBase* GetActionBaseByTag(const std::deque<const ActionBase*>& list,
                                                const std::string& tag);
    void UpdateEventList(int64_t uniqueId);
    static void GetNewEventList(std::deque<const ActionBase*>& newList,
                                const std::deque<const ActionBase*>& searchList, int64_t uniqueId);

  private:
    const ExecutionIncomingData* Incoming() const;
    engine::Task<void> ExecNextAction();
    // What the walk waits for, or none when the action is done at once.
    std::optional<engine::Task<bool>> ExecAction(const ActionBase* action);
    std::string ScriptName() const;

    bool mIsCounted = false;
    std::string mLastJumpTag;
};

}  // namespace Vorn::Combat
