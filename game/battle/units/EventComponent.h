#pragma once
#include "battle/units/TriggerData.h"
#include "skill_assets/EventTriggerBaseType.h"

class BattleSkillData;
class BattleUnitObjectData;

// A unit's event dispatcher: an event fired on a unit starts every ready skill of the unit whose
// trigger type it is (each beside whatever the unit is doing), then the unit reacts to it itself
// (rage gain).
class EventComponent {
  public:
    explicit EventComponent(BattleUnitObjectData* owner) : mOwner(owner) {}
    virtual ~EventComponent() = default;

    void Init(BattleUnitObjectData* owner) { mOwner = owner; }
    BattleUnitObjectData* Owner() const { return mOwner; }
    void BattleUpdate(float /*time*/) {}

    void TriggerEvent(EventTriggerBaseType type, TriggerData& data);
    // Walks the owner's skill list by index, re-reading its size: a skill added while the event is
    // handled is reached in the same pass.
    void CheckTriggerSkillList(EventTriggerBaseType type, TriggerData& data);
    // Rolls the skill's chance and, when it fires, starts it beside the owner's current action.
    virtual void TriggerSkill(BattleSkillData& skill, TriggerData& data);

    BattleUnitObjectData* mOwner;

  private:
    bool RollChance(const BattleSkillData& skill) const;
};
