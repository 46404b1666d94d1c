#include "farm/BattleEffectFoodData.h"

#include "farm/FarmFlight.h"

BattleEffectFoodData::BattleEffectFoodData() {
    mEffectType = kEffectType;
}

void BattleEffectFoodData::StartAnim() {
    mBoxState = 1;
    mBattleEffectTimer = 0;
    SetPosWithOutZ(mStartPos);
}

// Lying food waits for the mantis that eats it; the eater retires it.
void BattleEffectFoodData::UpdateAI(float dt) {
    if (mIsStatic || mAppearDelayTimer != 0) return;
    if (mBoxState != 1 || !FarmFlightStep(*this, mTargetPos, mFlySpeed, dt)) return;
    mBoxState = 2;
    mBattleEffectTimer = 0;
}
