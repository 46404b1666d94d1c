#pragma once
#include <memory>

#include "combat_framework/DirectionFinder.h"
#include "skill_assets/combat/ExcutionReason.h"

namespace Vorn::Combat {

// An optional push of a found point along a found direction.
class OffsetPositionFinder : public ExcutionReason {
  public:
    using ExcutionReason::ExcutionReason;

    bool Enable = false;
    std::shared_ptr<DirectionFinder> mOffsetDirectionFinder;
    float mOffsetLength = 0;
};

}  // namespace Vorn::Combat
