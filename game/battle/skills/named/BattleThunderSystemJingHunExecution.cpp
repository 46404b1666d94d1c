/*
 * Fires scaled bullets that can each chain into a child bullet. MakeFiring sets the per-copy
 * changes, then UseThunderSystem adds the evolution attribute and the child count to the same
 * firing.
 */
#include "battle/skills/named/BattleThunderSystemJingHunExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleThunderSystemJingHunExecution::GetDamageRate() {
    return RateTimes({ThunderSystemJingHunDamage, ThunderSystemSkillDamage});
}

float BattleThunderSystemJingHunExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({ThunderSystemJingHunScale});
}

float BattleThunderSystemJingHunExecution::GetScale(float value) const {
    return value * Factor({ThunderSystemJingHunScale});
}

BulletFiring BattleThunderSystemJingHunExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        // The range comes from the first template for every copy, while size, blast and chain
        // probability build on the copy's own values.
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBoomScale = GetScale(copy.mBoomScale);
        copy.mTriggerBulletsProbability = GetProbability(copy.mTriggerBulletsProbability);
    };
    UseThunderSystem(firing);
    firing.triggerDraw = true;
    firing.damageRate = GetDamageRate();
    return firing;
}
