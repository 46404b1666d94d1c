/*
 * Fires a long burst of whirlwinds whose directions turn steadily as their delays grow, which
 * draws a spiral. MakeFiring sets the count, and the rewrite and direction lambdas work out each
 * whirlwind's values from its index.
 */
#include "battle/skills/named/BattleXuanFengLuanWuExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleXuanFengLuanWuExecution::GetDamageRate() {
    return RateTimes({XuanFengLuanWuDamage});
}

float BattleXuanFengLuanWuExecution::GetDamageRange() const {
    // The range starts from mBaseDamageRange, so the collision range in the bullet copy is
    // replaced, while the other values are scaled from the copy.
    return mBaseDamageRange * Factor({XuanFengLuanWuScale});
}

float BattleXuanFengLuanWuExecution::GetScale(float value) const {
    return value * Factor({XuanFengLuanWuScale});
}

float BattleXuanFengLuanWuExecution::GetIntervalDamageTime(float value) const {
    return value * Factor({XuanFengLuanWuHurtInterval});
}

int BattleXuanFengLuanWuExecution::GetNum(int value) const {
    return value + Int(LeiTingWanJunNum);
}

BulletFiring BattleXuanFengLuanWuExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.count = GetNum(kBaseWhirlNum);
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int /*n*/) {
        copy.mCollisionRange = GetDamageRange();
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBoomScale = GetScale(copy.mBoomScale);
        copy.mIntervalDamageTime = GetIntervalDamageTime(copy.mIntervalDamageTime);
        // With the base 25 whirlwinds the last one, i = 24, waits 2.4.
        copy.mDelayTime = kWhirlInterval * static_cast<float>(i);
    };
    firing.triggerDraw = true;
    firing.direction = [](int i, int n) {
        // Dividing n by 1.5 spreads 540 degrees over the burst whatever its size: for n = 25 the
        // step is 21.6 and the last direction is 518.4. More whirlwinds make the steps finer, not
        // the sweep longer.
        return 360.0f / (static_cast<float>(n) / 1.5f) * static_cast<float>(i);
    };
    firing.band = BattleObjectHierarchyType::BOTTOM_LAYER;
    firing.damageRate = GetDamageRate();
    return firing;
}
