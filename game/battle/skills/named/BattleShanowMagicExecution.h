#pragma once
#include "battle/skills/BattleSkillExecution.h"
#include "engine/core/Math.h"

class BattleEffectObjectData;
class CommonBulletConfig;

// A timed cast: a shadow appears at "ItemPos" (the lock-on target's point, else the creator's,
// without one), plays its cast animation at mMagicActionTime, releases a copy of every projectile
// template at mMagicKeyTime, and the execute stage ends at mMagicNeedTime.
class BattleShanowMagicExecution : public BattleSkillExecution {
  public:
    // The first template's collision range and the default projectile scale; the cast from its start.
    void Init() override;
    // One cast step per execute frame: the shadow first, then the clock.
    void ExecuteUpdate(float time) override;
    float GetDamageRate() override;

    float mBaseDamageRange = 0;
    float mBaseScale = 1;
    bool mIsAlreadyMagicAction = false;
    bool mIsAlreadyMagicEffect = false;
    // The shadow's record, kept by its manager until the battle ends; none when it was not made.
    BattleEffectObjectData* mShadowUnit = nullptr;
    // 0 the shadow is to be placed, 1 casting, 2 done.
    int mSkillState = 0;

  private:
    void PlaceShadow();
    void UpdateCast(float time);
    void Release(const CommonBulletConfig& bullet);
    engine::Vector3 ItemPos() const;
};
