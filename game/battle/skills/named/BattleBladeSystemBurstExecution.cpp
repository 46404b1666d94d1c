/*
 * Describes a self-aiming blade linked to its creator, with its size, contagion count and damage
 * drawn from the caster's attributes. MakeFiring settles the damage rate at once and leaves the
 * rest to the rewrite, which runs for each copy.
 */
#include "battle/skills/named/BattleBladeSystemBurstExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillConfig_Common.h"

using enum AttributeType;

float BattleBladeSystemBurstExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({BladeSystemBurstScale});
}

float BattleBladeSystemBurstExecution::GetScale(float value) const {
    return value * Factor({BladeSystemBurstScale});
}

int BattleBladeSystemBurstExecution::GetCanContagionMinNum(int value) const {
    return value + Int(BladeSystemSkillLaunchNum);
}

float BattleBladeSystemBurstExecution::GetDamage(float value) const {
    // The two attributes are summed before multiplying: 0.5 and 0.5 double the value.
    return value * Factor({BladeSystemSkillDamage, BladeSystemBurstDamage});
}

BulletFiring BattleBladeSystemBurstExecution::MakeFiring() {
    BulletFiring firing;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        // Clears the template's own start direction, as this shot relies on autoAim.
        copy.mStartDir = 0;
        copy.mCanContagionMinNum = GetCanContagionMinNum(copy.mCanContagionMinNum);
    };
    firing.evolution = BladeSystemEvolution;
    firing.linkCreater = true;
    firing.autoAim = true;
    firing.damageRate = GetDamage(CommonConfig().mDefaultDamageRate);
    return firing;
}
