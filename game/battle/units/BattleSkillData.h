#pragma once
#include <memory>
#include <string>

#include "battle/units/EventTriggerBaseType.h"

class BattleExecution;
class BattleUnitObjectData;

// One skill of one unit: id, level, cool-down and use range. The fields the unit reads are here;
// "Units that fight" completes it from the skill data assets.
class BattleSkillData {
  public:
    // Use range of a skill until its asset is read.
    static constexpr float kStandInCheckRange = 1;

    void Init(const std::string& id, BattleUnitObjectData* owner);
    bool CanUse() const { return mCooldownTime == 0; }
    // Starts the cool-down.
    void CoolDown() { mCooldownTime = GetCurCooldownValue(); }
    float GetCurCooldownValue() const { return mCooldownValue; }
    // A new execution for one use; the caller sets its parameters and creator.
    std::unique_ptr<BattleExecution> CreateExecution();
    float GetSkillCheckRange() const { return mCheckRange; }
    const std::string& GetSkillName() const { return mSkillId; }

    std::string mSkillId;
    float mCooldownTime = 0;
    float mCooldownValue = 0;
    EventTriggerBaseType mTriggerType = EventTriggerBaseType::None;
    bool mIsUnique = false;
    int mLevel = 1;
    int mUniqueKey = 1;
    BattleUnitObjectData* mOwner = nullptr;
    int mRelationUnitKey = -1;
    float mCheckRange = 0;
    bool mIsBaseAttack = false;
};
