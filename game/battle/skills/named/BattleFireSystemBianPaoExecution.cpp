/*
 * Describes a shot that may be mirrored, must pass a trigger draw and carries one burning child.
 * The shot and its child are sized by separate functions, so the child's scale can change without
 * touching the shot's range, projectile or boom.
 */
#include "battle/skills/named/BattleFireSystemBianPaoExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleFireSystemBianPaoExecution::GetDamageRate() {
    return RateTimes({FireSystemBianPaoDamage, FireSystemSkillDamage});
}

float BattleFireSystemBianPaoExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({FireSystemBianPaoScale});
}

float BattleFireSystemBianPaoExecution::GetScale(float value) const {
    return value * Factor({FireSystemBianPaoScale});
}

float BattleFireSystemBianPaoExecution::GetBurningScale(float value) const {
    return value * Factor({FireSystemYouTongScale, FireSystemSkillBurningScale});
}

BulletFiring BattleFireSystemBianPaoExecution::MakeFiring() {
    BulletFiring firing;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBoomScale = GetScale(copy.mBoomScale);
    };
    firing.coinToss = true;
    firing.evolution = FireSystemEvolution;
    // Fixes the children at one, whatever the caster's attributes are.
    firing.childCount = 1;
    // The scale is handed over as a callback that captures this, so the execution must outlive the
    // plan.
    firing.rewriteChild = BurningPiece([this](float value) { return GetBurningScale(value); });
    firing.triggerDraw = true;
    firing.damageRate = GetDamageRate();
    return firing;
}
