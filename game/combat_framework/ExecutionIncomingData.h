#pragma once
#include "combat_framework/ExecData.h"
#include "skill_assets/combat/ExcutionReason.h"

namespace Vorn::Combat {

// The init data of an action, behaviour or event execution: its description (owned by its asset)
// and who is involved.
struct ExecutionIncomingData {
    const ExcutionReason* mIncomingData = nullptr;
    ::Vorn::Combat::ExecData mExecData;
};

}  // namespace Vorn::Combat
