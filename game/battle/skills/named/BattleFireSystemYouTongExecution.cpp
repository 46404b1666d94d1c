/*
 * Describes a barrel that must pass a trigger draw and carries one burning child. Every size of
 * the barrel grows from the copy's own value by one attribute, while the child uses that attribute
 * and the burning one together.
 */
#include "battle/skills/named/BattleFireSystemYouTongExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleFireSystemYouTongExecution::GetDamageRate() {
    return RateTimes({FireSystemSkillDamage, FireSystemYouTongDamage});
}

float BattleFireSystemYouTongExecution::GetScale(float value) const {
    return value * Factor({FireSystemYouTongScale});
}

float BattleFireSystemYouTongExecution::GetBurningScale(float value) const {
    // The sum comes first: 0.2 and 0.3 scale the child by 1.5.
    return value * Factor({FireSystemYouTongScale, FireSystemSkillBurningScale});
}

BulletFiring BattleFireSystemYouTongExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        copy.mCollisionRange = GetScale(copy.mCollisionRange);
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBoomScale = GetScale(copy.mBoomScale);
    };
    firing.evolution = FireSystemEvolution;
    firing.childCount = 1;
    firing.rewriteChild = BurningPiece([this](float value) { return GetBurningScale(value); });
    firing.triggerDraw = true;
    // Sets the band to the units' own layer, so the barrel is not drawn as an ordinary projectile.
    firing.band = BattleObjectHierarchyType::COMMON_UNIT;
    firing.damageRate = GetDamageRate();
    return firing;
}
