/*
 * Describes a lasting fire whose size, strike interval and duration each follow their own
 * attribute. The rewrite applies them to every copy, and the plan adds a trigger draw and a fixed
 * draw layer.
 */
#include "battle/skills/named/BattleDiHuoExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleDiHuoExecution::GetDamageRate() {
    return RateTimes({DiHuoDamage});
}

float BattleDiHuoExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({DiHuoScale});
}

float BattleDiHuoExecution::GetScale(float value) const {
    return value * Factor({DiHuoScale});
}

float BattleDiHuoExecution::GetIntervalDamageTime(float value) const {
    // A positive attribute lengthens the time between strikes and a negative one shortens it: -0.2
    // turns 0.5 into 0.4.
    return value * Factor({DiHuoHurtInterval});
}

float BattleDiHuoExecution::GetDurationTime(float value) const {
    return value * Factor({DiHuoDuration});
}

BulletFiring BattleDiHuoExecution::MakeFiring() {
    BulletFiring firing;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBoomScale = GetScale(copy.mBoomScale);
        copy.mIntervalDamageTime = GetIntervalDamageTime(copy.mIntervalDamageTime);
        copy.mDurationTime = GetDurationTime(copy.mDurationTime);
    };
    firing.triggerDraw = true;
    // Puts the fire in the bottom layer instead of leaving the band unset.
    firing.band = BattleObjectHierarchyType::BOTTOM_LAYER;
    firing.damageRate = GetDamageRate();
    return firing;
}
