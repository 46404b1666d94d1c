#pragma once
#include <string>

#include "battle/units/BattleBaseObjectData.h"

// The logic record of a short-lived visual object (a hit or impact flash, a skill or buff effect):
// it lives a fixed time and can follow a bound object. The farm's pick-ups derive from it.
class BattleEffectObjectData : public BattleBaseObjectData {
  public:
    // Position at the origin, kind EFFECT, age 0.
    void Init() override;
    // The appear delay first; its overshoot is the time of the frame it ends in.
    void BattleUpdate(float time) override;
    // Ages the effect, ends it at its life and follows its binding.
    virtual void UpdateAI(float time);

    float AppearDelayTimer() const { return mAppearDelayTimer; }
    void AppearDelayTimer(float timer) { mAppearDelayTimer = timer; }

    float mBattleEffectTimer = 0;
    float mNeedDisappearTime = 3;
    float mAppearDelayTimer = 0;
    std::string mEffectId;
    bool mIsNeedReturn = false;
    bool mIsNeedGet = false;
    bool mIsReturning = false;
    int mEffectType = 0;
    int mPosId = 0;
    int mSpiritPosId = 0;

  protected:
    // Inactive, and its view marked for destruction.
    void Finish();
};
