#pragma once
#include "combat_framework/ExecData.h"
#include "skill_assets/combat/ExcutionReason.h"

namespace Vorn::Combat {

// What a raised combat event carries to its listeners; the bus passes it through untouched.
class TriggerDataBase {
  public:
    virtual ~TriggerDataBase() = default;

    ActionExcutionReason mReason = ActionExcutionReason::None;
    ExecData mExecData;
};

}  // namespace Vorn::Combat
