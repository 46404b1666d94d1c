/*
 * Resets an attribute and combines its parts: base 10, fixed 5, percent 1.2, final fixed 2 and
 * final percent 1.5 give 30.
 */
#include "battle/units/AttributeData.h"

void AttributeData::Init(AttributeType t) {
    mType = t;
    mBaseValue = 0;
    mFixedValue = 0;
    // Both multipliers start at 1, because 0 would wipe out the other parts.
    mPercentValue = 1;
    mFinalFixedValue = 0;
    mFinalPercentValue = 1;
}

float AttributeData::Get() const {
    const float sum = mBaseValue + mFixedValue;
    const float scaled = sum * mPercentValue;
    const float finalSum = scaled + mFinalFixedValue;
    return finalSum * mFinalPercentValue;
}
