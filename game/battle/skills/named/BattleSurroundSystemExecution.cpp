/*
 * Works out how many orbiting bullets to fire and where each starts on its circle. Level growth is
 * applied first and the attribute factor multiplies the result, except for the count, where the
 * attribute is the starting value. MakeFiring lays all bullets out in one flat index, which the
 * rewrite splits into a satellite and a place in its group.
 */
#include "battle/skills/named/BattleSurroundSystemExecution.h"

#include <algorithm>
#include <cstdint>

#include "battle/skills/SkillScaling.h"
#include "battle/units/Saturate.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillConfig_Common.h"

using enum AttributeType;

float BattleSurroundSystemExecution::LevelGrown(float value, float step, FormulaType formula) const {
    return SkillScaling::Level(value, step, formula, mSkillLevel);
}

float BattleSurroundSystemExecution::GetDamageRate() {
    const SkillConfig_Common& config = CommonConfig();
    return LevelGrown(config.mDefaultDamageRate, config.mDefaultDamageRateByLevel,
                      config.mDefaultDamageRateFormulaType) *
           Factor({SurroundSystemDamage});
}

int BattleSurroundSystemExecution::GetBulletNum() const {
    const SkillConfig_Common& config = CommonConfig();
    int count = Int(SurroundSystemNum);
    // Level 1 skips the loop. From 2 at level 3, adding 1 gives 4, while multiplying by 1.5 gives
    // 3 and then 4, as the fraction is cut at every step.
    for (int k = 1; k < mSkillLevel; ++k) {
        if (config.mSurroundNumFormulaType == FormulaType::Addition)
            count += Saturate(config.mSurroundNumByLevel);
        if (config.mSurroundNumFormulaType == FormulaType::Multiplication)
            count = Saturate(config.mSurroundNumByLevel * static_cast<float>(count));
    }
    return count;
}

float BattleSurroundSystemExecution::GetDamageRange() const {
    const SkillConfig_Common& config = CommonConfig();
    return LevelGrown(mBaseDamageRange, config.mScaleByLevel, config.mScaleFormulaType) *
           Factor({SurroundSystemScale});
}

float BattleSurroundSystemExecution::GetScale(float value) const {
    const SkillConfig_Common& config = CommonConfig();
    return LevelGrown(value, config.mScaleByLevel, config.mScaleFormulaType) * Factor({SurroundSystemScale});
}

float BattleSurroundSystemExecution::GetMoveSpeed(float value) const {
    const SkillConfig_Common& config = CommonConfig();
    return LevelGrown(value, config.mSurroundSpeedByLevel, config.mSurroundSpeedFormulaType) *
           Factor({SurroundSystemSpeed});
}

BulletFiring BattleSurroundSystemExecution::MakeFiring() {
    BulletFiring firing;
    if (CommonConfig().mBullets.empty()) return firing;
    const CommonBulletConfig& first = *CommonConfig().mBullets.front();
    const int satellites = TemplateCount() + GetBulletNum();
    const int group = first.mIsSelfSurround ? first.mSelfSurroundNum : 1;
    // The product is formed in 64 bits and capped so that it cannot overflow int, and a
    // non-positive factor gives 0.
    const int64_t count = satellites > 0 && group > 0 ? int64_t{satellites} * group : 0;
    firing.count = static_cast<int>(std::min<int64_t>(count, INT32_MAX));
    firing.rewrite = [this, satellites, group](CommonBulletConfig& copy, int index, int /*n*/) {
        // With 3 satellites in groups of 2, index 3 gives i = 1 and j = 1, so orbit angle 120 and
        // own angle 180.
        const int i = index / group;
        const int j = index % group;
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mSurroundStartDir = 360.0f / static_cast<float>(satellites) * static_cast<float>(i);
        copy.mSurroundSpeedDir = GetMoveSpeed(copy.mSurroundSpeedDir);
        if (!copy.mIsSelfSurround) return;
        // Integer division drops the remainder: a group of 7 is spaced 51 degrees apart, leaving
        // 54 for the last gap.
        copy.mSelfSurroundStartDir = static_cast<float>(360 / group * j);
        if (copy.mIsUseYinYang) copy.mBulletRes = j % 2 == 0 ? copy.mBulletYinRes : copy.mBulletYangRes;
    };
    firing.linkCreater = true;
    firing.damageRate = GetDamageRate();
    return firing;
}
