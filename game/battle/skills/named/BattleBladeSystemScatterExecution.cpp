/*
 * Sends one blade at each chosen enemy. MakeFiring picks the targets first, because their number
 * becomes the projectile count and each copy's direction comes from the target at its own index.
 */
#include "battle/skills/named/BattleBladeSystemScatterExecution.h"

#include "battle/units/BattleUnitObjectData.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleBladeSystemScatterExecution::GetDamageRate() {
    return RateTimes({BladeSystemSkillDamage, BladeSystemScatterDamage});
}

int BattleBladeSystemScatterExecution::GetCanContagionMinNum(int value) const {
    return value + Int(BladeSystemSkillLaunchNum);
}

BulletFiring BattleBladeSystemScatterExecution::MakeFiring() {
    const std::vector<BattleUnitObjectData*> enemies =
        NearestEnemies(TemplateCount() + Int(BladeSystemScatterNum));
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    // Replaces the templates' count, so index i in the rewrite never runs past the target list.
    firing.count = static_cast<int>(enemies.size());
    // The list is copied but holds plain pointers, so the units must still exist when the rewrite
    // runs.
    firing.rewrite = [this, enemies](CommonBulletConfig& copy, int i, int /*n*/) {
        copy.mDelayTime = 0;
        copy.mCanContagionMinNum = GetCanContagionMinNum(copy.mCanContagionMinNum);
        copy.mStartDir = DirectionTo(*enemies[static_cast<size_t>(i)]);
    };
    firing.evolution = BladeSystemEvolution;
    firing.damageRate = GetDamageRate();
    return firing;
}
