#pragma once
#include <map>
#include <string_view>

#include "combat_framework/Entity.h"
#include "combat_framework/EventTriggerType.h"
#include "combat_framework/GroupType.h"
#include "combat_framework/StatusType.h"
#include "engine/core/Math.h"

namespace Vorn::Combat {

class AttackComponent;
class AttributeComponent;
class EventComponent;
class TriggerDataBase;
class UnitViewComponent;
struct UnitDataObject;

// A fighter of the framework: a side, attributes, an event bus, status counters and a body in the
// scene. It dies or expires through its per-frame check, leaves its team at once and is destroyed
// four seconds later.
class UnitEntity : public Entity {
  public:
    GroupType mGroupType = GroupType::None;
    int mLevel = 0;
    UnitEntity* mParentUnit = nullptr;
    float mLeftTime = -1;
    const UnitDataObject* mUnitDataObject = nullptr;
    AttributeComponent* mAttributeComponent = nullptr;
    EventComponent* mEventComponent = nullptr;
    AttackComponent* mAttackComponent = nullptr;
    UnitViewComponent* mUnitViewComponent = nullptr;
    std::map<StatusType, int> mBuffStatusCounts;
    bool mIsDead = false;
    bool mIsFall = false;
    // Set when the death or expiry sequence starts; no further checks after it.
    bool mIsDestorying = false;

    // The init data is the unit's asset (a const UnitDataObject*).
    void Awake(std::any initData) override;
    void Update(float dt) override;
    // The expiry sequence.
    void OnDelete();
    void TriggerEvent(std::string_view eventType, TriggerDataBase* triggerData);
    void TriggerEvent(EventTriggerType eventType, TriggerDataBase* triggerData);

    int StatusCount(StatusType type) const;
    bool mIsImmuneDamage() const { return StatusCount(StatusType::ImmuneDamage) > 0; }

    // Until the view component exists the unit stands at the origin.
    engine::Vector3 mPosition() const;
    float GetRaduis() const;

  private:
    void OnDead();
    // What death and expiry share; the view is told which one it is.
    void Leave(bool dead);
};

}  // namespace Vorn::Combat
