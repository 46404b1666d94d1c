/*
 * Runs an effect's clock: a frame first uses up the appear delay, then ages the effect, and at the
 * end of its life switches the record off and flags its view.
 */
#include "battle/effects/BattleEffectObjectData.h"

#include <cmath>

#include "battle/units/BattleBaseObjectUnit.h"

void BattleEffectObjectData::Init() {
    BattleBaseObjectData::Init();
    mBaseType = BattleBaseObjectType::EFFECT;
    mBattleEffectTimer = 0;
}

void BattleEffectObjectData::BattleUpdate(float time) {
    if (mAppearDelayTimer > 0) {
        mAppearDelayTimer -= time;
        if (mAppearDelayTimer >= 0) return;
        // With 0.05 of delay left, a frame of 0.08 leaves -0.03, so the effect ages 0.03.
        time = std::fabs(mAppearDelayTimer);
        mAppearDelayTimer = 0;
    }
    UpdateAI(time);
}

void BattleEffectObjectData::UpdateAI(float time) {
    if (mIsStatic) return;
    mBattleEffectTimer += time;
    if (mNeedDisappearTime <= mBattleEffectTimer) Finish();
    UpdateBindingPos(time);
}

void BattleEffectObjectData::Finish() {
    mIsActive = false;
    if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->mNeedDestroy = true;
}
