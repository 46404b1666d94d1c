#pragma once
#include <map>

#include "combat_framework/Entity.h"
#include "combat_framework/GroupType.h"
#include "combat_framework/StatusType.h"
#include "engine/core/Math.h"

namespace Vorn::Combat {

class UnitViewComponent;
struct UnitDataObject;

// A fighter of the framework: a side, status counters and a body in the scene.
class UnitEntity : public Entity {
  public:
    GroupType mGroupType = GroupType::None;
    int mLevel = 0;
    UnitEntity* mParentUnit = nullptr;
    float mLeftTime = -1;
    const UnitDataObject* mUnitDataObject = nullptr;
    UnitViewComponent* mUnitViewComponent = nullptr;
    std::map<StatusType, int> mBuffStatusCounts;
    bool mIsDead = false;
    bool mIsFall = false;

    int StatusCount(StatusType type) const;
    bool mIsImmuneDamage() const { return StatusCount(StatusType::ImmuneDamage) > 0; }

    // Until the view component exists the unit stands at the origin.
    engine::Vector3 mPosition() const;
    float GetRaduis() const;
};

}  // namespace Vorn::Combat
