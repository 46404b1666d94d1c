#pragma once
#include <memory>

#include "combat_framework/OffsetPositionFinder.h"
#include "engine/core/Math.h"
#include "skill_assets/combat/ExcutionReason.h"
#include "skill_assets/combat/ViewPointType.h"

namespace Vorn::Combat {

class UnitFinder;

enum class PositionFinderType { Custom = 0, Input = 1, UnitPosition = 2 };

// Names a point of an execution: a fixed point, the input point or a unit's position, optionally
// pushed along a direction.
class PositionFinder : public ExcutionReason {
  public:
    PositionFinder() = default;
    explicit PositionFinder(ActionExcutionReason reason)
        : ExcutionReason(reason), mOffsetPositionFinder(reason) {}

    PositionFinderType mPositionFinderType = PositionFinderType::Custom;
    engine::Vector3 mCustomPosition;
    std::shared_ptr<UnitFinder> mUnitFinder;
    ViewPointType mViewPointType = ViewPointType::Body;
    OffsetPositionFinder mOffsetPositionFinder;
};

}  // namespace Vorn::Combat
