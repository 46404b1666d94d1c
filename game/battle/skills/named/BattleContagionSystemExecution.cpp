/*
 * Describes a self-aiming contagion shot whose spreading is tuned by a separate attribute for each
 * property. Two values also grow with the skill level, the least contagion number and the damage
 * rate; for both, the level growth comes first and the caster's attribute is applied to the
 * result.
 */
#include "battle/skills/named/BattleContagionSystemExecution.h"

#include "battle/skills/SkillScaling.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/named/SkillConfig_ContagionSystem.h"

using enum AttributeType;

float BattleContagionSystemExecution::GetDamageRange() const {
    return mBaseDamageRange * Factor({ContagionSystemScale});
}

float BattleContagionSystemExecution::GetScale(float value) const {
    return value * Factor({ContagionSystemScale});
}

int BattleContagionSystemExecution::GetCanContagionMinNum(int value) const {
    const auto& config = ConfigAs<SkillConfig_ContagionSystem>();
    const int step = config.mCanContagionMinNumByLevel;
    // Runs once per level above the first. From 2 with step 3 at level 3, Addition gives 8 and
    // Multiplication 18; any other formula leaves the value as it was.
    for (int k = 1; k < mSkillLevel; ++k) {
        if (config.mCanContagionMinNumFormulaType == FormulaType::Addition) value += step;
        if (config.mCanContagionMinNumFormulaType == FormulaType::Multiplication) value *= step;
    }
    return value + Int(ContagionSystemCanContagionMinNum);
}

float BattleContagionSystemExecution::GetDamage(float value) const {
    const SkillConfig_Common& config = CommonConfig();
    // A rate of 1 with an Addition step of 0.1 is 1.2 at level 3, and an attribute of 0.5 then
    // makes it 1.8.
    return SkillScaling::Level(value, config.mDefaultDamageRateByLevel, config.mDefaultDamageRateFormulaType,
                               mSkillLevel) *
           Factor({ContagionSystemDamage});
}

BulletFiring BattleContagionSystemExecution::MakeFiring() {
    BulletFiring firing;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mStartDir = 0;
        // Probabilities and ranges are multiplied by a factor, whereas the counts below gain the
        // whole part of their attribute.
        copy.mContagionProbability *= Factor({ContagionSystemContagionProbability});
        copy.mContagionRange *= Factor({ContagionSystemContagionRange});
        copy.mContagionTargetNum += Int(ContagionSystemContagionTargetNum);
        copy.mCanContagionMaxNum += Int(ContagionSystemCanContagionMaxNum);
        copy.mCanContagionMinNum = GetCanContagionMinNum(copy.mCanContagionMinNum);
        copy.mContagionDivisionProbability *= Factor({ContagionSystemDivisionProbability});
    };
    firing.linkCreater = true;
    firing.autoAim = true;
    firing.damageRate = GetDamage(CommonConfig().mDefaultDamageRate);
    return firing;
}
