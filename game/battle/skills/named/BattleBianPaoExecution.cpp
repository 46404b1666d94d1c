/*
 * Describes a shot whose collision range, projectile scale and boom scale all grow by one
 * attribute. The damage rate is figured once, when MakeFiring builds the plan, while the sizes are
 * figured for each copy when the rewrite runs.
 */
#include "battle/skills/named/BattleBianPaoExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleBianPaoExecution::GetDamageRate() {
    return RateTimes({BianPaoDamage});
}

float BattleBianPaoExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({BianPaoScale});
}

float BattleBianPaoExecution::GetScale(float value) const {
    return value * Factor({BianPaoScale});
}

BulletFiring BattleBianPaoExecution::MakeFiring() {
    BulletFiring firing;
    // Captures this, so the execution has to outlive the plan it returns.
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBoomScale = GetScale(copy.mBoomScale);
    };
    firing.coinToss = true;
    firing.triggerDraw = true;
    firing.damageRate = GetDamageRate();
    return firing;
}
