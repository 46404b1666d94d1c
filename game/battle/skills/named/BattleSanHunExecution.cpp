/*
 * Fires bullets whose reach, size and blast share one scale factor taken from the creator.
 * MakeFiring fixes the damage rate up front and leaves the scaling to a rewrite applied to each
 * copy.
 */
#include "battle/skills/named/BattleSanHunExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleSanHunExecution::GetDamageRate() {
    return RateTimes({SanHunDamage});
}

float BattleSanHunExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({SanHunScale});
}

float BattleSanHunExecution::GetScale(float value) const {
    return value * Factor({SanHunScale});
}

BulletFiring BattleSanHunExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        // Every copy gets the first template's range scaled, not its own.
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBoomScale = GetScale(copy.mBoomScale);
    };
    firing.triggerDraw = true;
    firing.damageRate = GetDamageRate();
    return firing;
}
