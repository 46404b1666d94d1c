/*
 * Builds the firing for a fan of bullets whose reach, size and trigger chance grow with the
 * creator's attributes. MakeFiring reads the damage rate once, while its rewrite reads the
 * attributes again for each copy it is given. The base class fires the result.
 */
#include "battle/skills/named/BattleLeiZhanExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleLeiZhanExecution::GetDamageRate() {
    return RateTimes({LeiZhanDamage});
}

float BattleLeiZhanExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({LeiZhanScale});
}

float BattleLeiZhanExecution::GetScale(float value) const {
    return value * Factor({LeiZhanScale});
}

int BattleLeiZhanExecution::GetTriggerProbability(int value) const {
    return value + Int(LeiZhanProbability);
}

BulletFiring BattleLeiZhanExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int n) {
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        // Three bullets head to -20, 0 and 20 degrees.
        copy.mStartDir = FanDir(i, n);
        copy.mBulletTriggerProbability = GetTriggerProbability(copy.mBulletTriggerProbability);
    };
    firing.triggerDraw = true;
    firing.damageRate = GetDamageRate();
    return firing;
}
