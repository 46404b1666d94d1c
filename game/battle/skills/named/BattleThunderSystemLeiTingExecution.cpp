/*
 * Fires a timed series of bullets scattered around their placement. The attribute adds to the
 * template count, and the rewrite spaces the copies by index while the place closure shifts each
 * record at random.
 */
#include "battle/skills/named/BattleThunderSystemLeiTingExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleThunderSystemLeiTingExecution::GetDamageRate() {
    return RateTimes({ThunderSystemLeiTingDamage, ThunderSystemSkillDamage});
}

float BattleThunderSystemLeiTingExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({ThunderSystemLeiTingScale});
}

float BattleThunderSystemLeiTingExecution::GetScale(float value) const {
    return value * Factor({ThunderSystemLeiTingScale});
}

int BattleThunderSystemLeiTingExecution::GetNum(int value) const {
    return value + Int(ThunderSystemLeiTingNum);
}

BulletFiring BattleThunderSystemLeiTingExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    // Two templates with an attribute of 1.7 give three bolts, since the fraction is dropped.
    firing.count = GetNum(TemplateCount());
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int /*n*/) {
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mStartDir = 0;
        copy.mTriggerBulletsProbability = GetProbability(copy.mTriggerBulletsProbability);
        // The first bolt has no delay and the fourth waits 0.3 s.
        copy.mDelayTime = kBoltInterval * static_cast<float>(i);
    };
    UseThunderSystem(firing);
    firing.triggerDraw = true;
    firing.place = ScatterAround(kBoltScatter);
    firing.damageRate = GetDamageRate();
    return firing;
}
