#pragma once
#include "battle/units/ExecutionParameters.h"

class BattleSkillData;
class BattleUnitObjectData;
namespace Vorn::Combat {
class SkillConfigBase;
}

// One running action of a unit: a skill use, a base attack, a farm action. Only what the unit
// itself calls lives here; "Units that fight" completes it with the skill execution frame.
class BattleExecution {
  public:
    virtual ~BattleExecution() = default;

    // Reads the skill's template at the skill's level, once, before the execution starts.
    virtual void InitByConfig(Vorn::Combat::SkillConfigBase& /*config*/, int /*level*/) {}
    virtual void StartExecution() {}
    virtual void FinishExecution() { mIsFinished = true; }
    // A finished execution does nothing when stepped.
    virtual void BattleUpdate(float /*time*/) {}
    bool IsFinished() const { return mIsFinished; }

    ExecutionParameters parameters;
    BattleUnitObjectData* mCreater = nullptr;
    BattleSkillData* mBattleSkillData = nullptr;
    bool mIsFinished = false;
};
