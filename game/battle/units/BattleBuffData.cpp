#include "battle/units/BattleBuffData.h"

#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleUnitObjectData.h"
#include "skill_assets/AttributeBuffData.h"

void BattleBuffData::InitByAttributeBuffData(const AttributeBuffData& record, int level) {
    mAttributeType = record.mAttributeType;
    float amount = record.mAttributeValue;
    // Step by step in float, as the level grows.
    for (int n = level - 1; n > 0; --n) {
        if (record.mLevelChangeFormulaType == FormulaType::Addition) amount += record.mLevelChangeValue;
        if (record.mLevelChangeFormulaType == FormulaType::Multiplication) amount *= record.mLevelChangeValue;
    }
    mAttributeValue = amount;
    mDuration = record.mDuration;
    mBuffTimer = record.mDuration;
    if (record.mIsUniqueness) {
        mIsmIsUniqueness = true;
        mUniquenessId = record.mUniquenessId;
    }
    if (record.mIsStackable) {
        mIsStackable = true;
        mCanStackableNum = record.mCanStackableNum;
    }
}

void BattleBuffData::Init(AttributeType t, float num, float d) {
    mAttributeType = t;
    mAttributeValue = num;
    mDuration = d;
    mBuffTimer = d;
}

// Through the attribute store alone: the unit's own change of a maximum-hit-point part would also
// add the whole new maximum to its current hit points.
void BattleBuffData::AddEffect(BattleUnitObjectData& unit) const {
    unit.mAttributeComponent->ChangeAbilityByType(mAttributeType, mAttributeValue);
}

void BattleBuffData::RemoveEffect(BattleUnitObjectData& unit) const {
    const float stacks = mIsStackable ? static_cast<float>(mCurStackableNum) : 1.0f;
    unit.mAttributeComponent->ChangeAbilityByType(mAttributeType, -stacks * mAttributeValue);
}

void BattleBuffData::battleUpdate(float time) {
    if (mIsOver || mDuration <= 0) return;
    mBuffTimer -= time;
    if (mBuffTimer <= 0) mIsOver = true;
}
