/*
 * Takes a skill's base collision range and default projectile scale from its template.
 */
#include "battle/skills/BulletSkillBase.h"

#include "battle/bullets/CommonBulletConfig.h"
#include "battle/skills/SkillConfig_Common.h"
#include "framework/Log.h"

void BulletSkillBase::Init(const SkillConfig_Common& config) {
    mBaseScale = config.mDefaultBulletScale;
    // Checked first, because front() on an empty list is undefined behaviour.
    if (config.mBullets.empty()) {
        Log::Warning("技能没有子弹模板：" + config.Name);
        mBaseDamageRange = 0;
        return;
    }
    mBaseDamageRange = config.mBullets.front()->mCollisionRange;
}
