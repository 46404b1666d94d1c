/*
 * Shakes the scene, plays a sound and fires a fan of shock waves. ExecuteUpdate gives the scene
 * effects first and leaves the firing to the base class. GetLineFactor turns the distance moved
 * into a multiplier that feeds both damage and collision range, but not the visible bullet scale.
 */
#include "battle/skills/named/BattleZaDiExecution.h"

#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleWorld.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillConfig_Common.h"

using enum AttributeType;

void BattleZaDiExecution::ExecuteUpdate(float time) {
    // Without a scene host or an audio manager that effect is skipped and the waves still go
    // ahead.
    if (BattleSceneHost* host = BattleWorld::Chapter().GetSceneHost())
        host->ShakeScene(kShakeDuration, kShakeStrength);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kSlamSound, true, 1);
    BattleNamedBulletExecution::ExecuteUpdate(time);
}

float BattleZaDiExecution::GetLineFactor() const {
    const float* moved = GetParameterAs<float>("AlreadyMoveLineDis");
    if (!moved) return 1;
    const float base = BattleWorld::Chapter().GetLineDisAdditionBaseDis();
    // The check keeps a zero base distance from turning the factor into infinity or NaN, which
    // would spread into damage and range.
    if (base == 0) {
        Log::Warning("砸地的基础距离为 0，不按移动距离加成");
        return 1;
    }
    // A move of 2 over a base distance of 4 gives 1.5, so half as much again.
    return 1 + *moved / base;
}

float BattleZaDiExecution::GetDamageRate() {
    return CommonConfig().mDefaultDamageRate * GetLineFactor() * Factor({ZaDiDamage});
}

float BattleZaDiExecution::GetDamageRange() const {
    return mBaseDamageRange * GetLineFactor() * Factor({ZaDiScale});
}

float BattleZaDiExecution::GetScale(float value) const {
    return value * Factor({ZaDiScale});
}

BulletFiring BattleZaDiExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int n) {
        // The range replaces the copy's value, since it is built from mBaseDamageRange and the
        // line factor.
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mStartDir = FanDir(i, n);
    };
    firing.triggerDraw = true;
    firing.damageRate = GetDamageRate();
    return firing;
}
