#pragma once
#include <string>

#include "skill_assets/AttributeType.h"

class AttributeBuffData;
class BattleUnitObjectData;

// One running buff on one unit: the attribute it changes, the amount of one stack, its timer, its
// uniqueness id and its stacks. The unit's buff list counts it down and takes it back when over.
class BattleBuffData {
  public:
    // Fills the buff from a designer record at a skill level (the stack count stays 1).
    void InitByAttributeBuffData(const AttributeBuffData& record, int level);
    // A plain buff: attribute, amount, duration and timer.
    void Init(AttributeType t, float num, float d);
    // Changes the unit's attribute by one stack's amount.
    void AddEffect(BattleUnitObjectData& unit) const;
    // Takes back the amount times the stacks (once when not stackable).
    void RemoveEffect(BattleUnitObjectData& unit) const;
    // The timer rule of one frame: a buff with a duration above 0 counts down and is over at 0.
    void battleUpdate(float time);
    bool IsMaxStackableNum() const { return mCurStackableNum == mCanStackableNum; }
    void ResetBuffTimer() { mBuffTimer = mDuration; }
    void AddStackableNum(int num) { mCurStackableNum += num; }

    AttributeType mAttributeType = AttributeType::Attack;
    float mAttributeValue = 0;
    float mDuration = 0;  // 0 or less: never expires
    float mBuffTimer = 0;
    bool mIsOver = false;
    bool mIsmIsUniqueness = false;
    std::string mUniquenessId;
    bool mIsStackable = false;
    int mCanStackableNum = 1;
    int mCurStackableNum = 1;
};
