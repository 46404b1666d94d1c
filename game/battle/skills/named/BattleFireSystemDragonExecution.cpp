/*
 * Fans its copies out by index and count, each carrying one burning child. Both sizes include the
 * dragon scale attribute, and the child's adds the burning scale on top.
 */
#include "battle/skills/named/BattleFireSystemDragonExecution.h"

#include "framework/Log.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleFireSystemDragonExecution::GetDamageRate() {
    const float rate = RateTimes({FireSystemDragonDamage, FireSystemSkillDamage});
    // MakeFiring asks for the rate once per plan rather than per copy, so building a plan logs
    // this a single time.
    Log::Debug("GetDamageRate addNum ==== " + std::to_string(rate));
    return rate;
}

float BattleFireSystemDragonExecution::GetScale(float value) const {
    return value * Factor({FireSystemDragonScale});
}

float BattleFireSystemDragonExecution::GetBurningScale(float value) const {
    return value * Factor({FireSystemDragonScale, FireSystemSkillBurningScale});
}

BulletFiring BattleFireSystemDragonExecution::MakeFiring() {
    BulletFiring firing;
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int n) {
        // Scales the copy's own range, so templates with different ranges keep their proportions.
        copy.mCollisionRange = GetScale(copy.mCollisionRange);
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mStartDir = FanDir(i, n);
    };
    firing.evolution = FireSystemEvolution;
    firing.childCount = 1;
    firing.rewriteChild = BurningPiece([this](float value) { return GetBurningScale(value); });
    firing.damageRate = GetDamageRate();
    return firing;
}
