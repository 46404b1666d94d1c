#pragma once
#include <vector>

#include "skill_assets/combat/AIBehaviorConfig.h"

namespace Vorn::Combat {

enum class PatrolType {
    None = 0,
    Auto = 1,
    MarkPath = 2,
};

// A unit asset's AI settings.
struct UnitAIDataConfig {
    bool Enable = false;
    int FrobidType = 0;  // StatusType bits raised for the unit's whole life
    ::Vorn::Combat::PatrolType PatrolType = ::Vorn::Combat::PatrolType::Auto;
    bool IsActiveAttack = true;
    float WarningRange = -1;
    float OutOfRange = -1;
    bool CustomAIBehavior = false;
    std::vector<AIBehaviorConfig> AIBehaviorConfigList;
};

}  // namespace Vorn::Combat
