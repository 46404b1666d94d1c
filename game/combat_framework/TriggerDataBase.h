#pragma once
#include "combat_framework/ExcutionReason.h"
#include "combat_framework/ExecData.h"

namespace Vorn::Combat {

// What a raised combat event carries to its listeners; the bus passes it through untouched.
class TriggerDataBase {
  public:
    virtual ~TriggerDataBase() = default;

    ActionExcutionReason mReason = ActionExcutionReason::None;
    ExecData mExecData;
};

}  // namespace Vorn::Combat
