/*
 * Drops a storm of bolts whose number comes from a constant and one attribute instead of the
 * templates. The rewrite spaces them out in time and the placement scatters them.
 */
#include "battle/skills/named/BattleLeiTingWanJunExecution.h"

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/units/BattleWorld.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleLeiTingWanJunExecution::GetDamageRate() {
    return RateTimes({LeiTingWanJunDamage});
}

float BattleLeiTingWanJunExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({LeiTingWanJunScale});
}

float BattleLeiTingWanJunExecution::GetScale(float value) const {
    return value * Factor({LeiTingWanJunScale});
}

int BattleLeiTingWanJunExecution::GetNum(int value) const {
    return value + Int(LeiTingWanJunNum);
}

BulletFiring BattleLeiTingWanJunExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    // Set as count, so the templates' own number is ignored; an attribute of 4.5 gives 34 bolts.
    firing.count = GetNum(kBaseBoltNum);
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int /*n*/) {
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mStartDir = 0;
        // The first bolt has no delay and the thirtieth waits 2.9, so raising the number lengthens
        // the storm instead of making it denser.
        copy.mDelayTime = kBoltInterval * static_cast<float>(i);
    };
    firing.triggerDraw = true;
    firing.place = ScatterAround(kScatter);
    firing.damageRate = GetDamageRate();
    return firing;
}
