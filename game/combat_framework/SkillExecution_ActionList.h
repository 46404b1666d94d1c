#pragma once
#include "combat_framework/SkillExecution.h"
#include "engine/core/Task.h"

namespace Vorn::Combat {

class SkillConfig_ActionList;

// A release that runs its template's script and ends when the script does.
class SkillExecution_ActionList : public SkillExecution {
  public:
    const SkillConfig_ActionList* mSkillConfig = nullptr;
    ExecutionEntity* mCurExecutionEntity = nullptr;

    void Awake(std::any initData) override;
    void OnDestroy() override;
    void SkillExecuting() override;

  private:
    engine::Task<void> RunScript();
};

}  // namespace Vorn::Combat
