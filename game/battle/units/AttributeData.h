#pragma once
#include "skill_assets/AttributeType.h"

// One attribute of one unit in five parts. Its value is ((base + fixed) x percent + final fixed) x
// final percent in single precision, in that order; the multipliers are plain factors.
class AttributeData {
  public:
    void Init(AttributeType t);
    float Get() const;

    void SetBaseValue(float num) { mBaseValue = num; }
    void SetFixedValue(float num) { mFixedValue = num; }
    void SetPercentValue(float num) { mPercentValue = num; }
    void SetFinalFixedValue(float num) { mFinalFixedValue = num; }
    void SetFinalPercentValue(float num) { mFinalPercentValue = num; }

    float GetBaseValue() const { return mBaseValue; }
    float GetFixedValue() const { return mFixedValue; }
    float GetPercentValue() const { return mPercentValue; }
    float GetFinalFixedValue() const { return mFinalFixedValue; }
    float GetFinalPercentValue() const { return mFinalPercentValue; }

    void ChangeBaseValue(float num) { mBaseValue += num; }
    void ChangeFixedValue(float num) { mFixedValue += num; }
    void ChangePercentValue(float num) { mPercentValue += num; }
    void ChangeFinalFixedValue(float num) { mFinalFixedValue += num; }
    void ChangeFinalPercentValue(float num) { mFinalPercentValue += num; }

    AttributeType Type() const { return mType; }
    void Type(AttributeType t) { mType = t; }

  private:
    AttributeType mType = AttributeType::Attack;
    float mBaseValue = 0;
    float mFixedValue = 0;
    float mPercentValue = 1;
    float mFinalFixedValue = 0;
    float mFinalPercentValue = 1;
};
