/*
 * Describes a slash that one scale attribute enlarges in collision range, projectile and boom
 * alike, while a separate launch attribute raises its contagion count. The coin toss, evolution
 * and trigger draw are only switched on here; the common firing steps carry them out.
 */
#include "battle/skills/named/BattleBladeSystemSuRenZhanExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleBladeSystemSuRenZhanExecution::GetDamageRate() {
    return RateTimes({BladeSystemXuRenZhanDamage, BladeSystemSkillDamage});
}

float BattleBladeSystemSuRenZhanExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({BladeSystemXuRenZhanScale});
}

float BattleBladeSystemSuRenZhanExecution::GetScale(float value) const {
    return value * Factor({BladeSystemXuRenZhanScale});
}

int BattleBladeSystemSuRenZhanExecution::GetCanContagionMinNum(int value) const {
    // Only the whole part of the attribute counts: 2 with an attribute of 1.8 gives 3.
    return value + Int(BladeSystemSkillLaunchNum);
}

BulletFiring BattleBladeSystemSuRenZhanExecution::MakeFiring() {
    BulletFiring firing;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        // Set from the base range, so copies of different templates all end up with the same
        // collision range.
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBoomScale = GetScale(copy.mBoomScale);
        copy.mCanContagionMinNum = GetCanContagionMinNum(copy.mCanContagionMinNum);
    };
    firing.coinToss = true;
    firing.evolution = BladeSystemEvolution;
    firing.triggerDraw = true;
    firing.damageRate = GetDamageRate();
    return firing;
}
