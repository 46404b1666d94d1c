/*
 * Fires a fan of bullets whose number, size and hit count grow with the creator's attributes. The
 * bullet count is settled before firing, and the rewrite then scales each copy and turns it to its
 * place in the fan.
 */
#include "battle/skills/named/BattleWindSystemBladeExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleWindSystemBladeExecution::GetDamageRate() {
    return RateTimes({WindSystemBladeDamage, WindSystemSkillDamage});
}

float BattleWindSystemBladeExecution::GetScale(float value) const {
    // The two attributes add up: 0.1 and 0.2 give a factor of 1.3.
    return value * Factor({WindSystemSkillScale, WindSystemBladeScale});
}

int BattleWindSystemBladeExecution::GetAdditionalNum(int value) const {
    // Each attribute is truncated on its own, so 0.6 and 0.6 add nothing.
    return value + Int(WindSystemBladeNum) + Int(WindSystemSkillNum);
}

int BattleWindSystemBladeExecution::GetCanAttackNum(int value) const {
    return value + Int(WindSystemBladeAdditionalEnemyNum);
}

BulletFiring BattleWindSystemBladeExecution::MakeFiring() {
    BulletFiring firing;
    firing.count = GetAdditionalNum(TemplateCount());
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int n) {
        copy.mCollisionRange = GetScale(copy.mCollisionRange);
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBulletCanAttackEnemyNum = GetCanAttackNum(copy.mBulletCanAttackEnemyNum);
        copy.mStartDir = FanDir(i, n);
    };
    firing.evolution = WindSystemEvolution;
    firing.damageRate = GetDamageRate();
    return firing;
}
