/*
 * Fires cyclones as a timed series, each with one child. MakeFiring raises the template's count by
 * the attribute counts, then its lambdas scale every cyclone and child through GetScale.
 * Attributes can therefore add cyclones, but never children.
 */
#include "battle/skills/named/BattleWindSystemCycloneExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleWindSystemCycloneExecution::GetDamageRate() {
    return RateTimes({WindSystemCycloneDamage, WindSystemSkillDamage});
}

float BattleWindSystemCycloneExecution::GetScale(float value) const {
    return value * Factor({WindSystemSkillScale, WindSystemCycloneScale});
}

int BattleWindSystemCycloneExecution::GetAdditionalNum(int value) const {
    return value + Int(WindSystemCycloneNum) + Int(WindSystemSkillNum);
}

BulletFiring BattleWindSystemCycloneExecution::MakeFiring() {
    BulletFiring firing;
    // A template count of 1 with attribute counts of 2 and 1 gives 4 cyclones.
    firing.count = GetAdditionalNum(TemplateCount());
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int /*n*/) {
        copy.mCollisionRange = GetScale(copy.mCollisionRange);
        copy.mBulletScale = GetScale(copy.mBulletScale);
        // The delay grows with the index: cyclone 0 has none, 1 waits 0.5 and 2 waits 1.0.
        copy.mDelayTime = kCycloneInterval * static_cast<float>(i);
    };
    firing.evolution = WindSystemEvolution;
    firing.childCount = 1;
    firing.rewriteChild = [this](CommonBulletConfig& child, int /*j*/) {
        child.mCollisionRange = GetScale(child.mCollisionRange);
        child.mBulletScale = GetScale(child.mBulletScale);
        // The boom scale is set for the child only; the cyclone's own copy keeps the template's
        // value.
        child.mBoomScale = GetScale(child.mBoomScale);
    };
    firing.damageRate = GetDamageRate();
    return firing;
}
