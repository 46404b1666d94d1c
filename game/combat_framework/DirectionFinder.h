#pragma once
#include <memory>

#include "skill_assets/combat/ExcutionReason.h"

namespace Vorn::Combat {

class PositionFinder;
class UnitFinder;

enum class DirectionType { InputDirection = 0, UnitDirection = 1, TwoDotDirection = 2 };

// Names a direction of an execution, in degrees: towards the input point, a unit's facing, or
// from one point to another; the offset is added to every answer.
class DirectionFinder {
  public:
    bool Enable = false;
    ActionExcutionReason mReason = ActionExcutionReason::None;
    DirectionType mDirectionType = DirectionType::InputDirection;
    std::shared_ptr<UnitFinder> mUnitFinder;
    std::shared_ptr<PositionFinder> mPositionFinderStart;
    std::shared_ptr<PositionFinder> mPositionFinderEnd;
    float mAngelOffset = 0;
};

}  // namespace Vorn::Combat
