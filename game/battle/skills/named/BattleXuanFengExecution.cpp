/*
 * Fires whirlwinds toward a target point, each circled by satellites. MakeFiring first stores that
 * point in the execution's parameters, then passes the same parameters on with the firing. Whirl
 * applies the shared scaling to whirlwinds and satellites alike, and the satellites also get their
 * place on the ring.
 */
#include "battle/skills/named/BattleXuanFengExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleXuanFengExecution::GetDamageRate() {
    return RateTimes({XuanFengDamage});
}

float BattleXuanFengExecution::GetDamageRange(float value) const {
    return value * Factor({XuanFengScale});
}

float BattleXuanFengExecution::GetScale(float value) const {
    return value * Factor({XuanFengScale});
}

float BattleXuanFengExecution::GetIntervalDamageTime(float value) const {
    // This factor multiplies the time between hits, so a factor below 1 makes hits more frequent.
    return value * Factor({XuanFengHurtInterval});
}

int BattleXuanFengExecution::GetSurroundNum(int value) const {
    return value + Int(XuanFengSurroundNum);
}

void BattleXuanFengExecution::Whirl(CommonBulletConfig& bullet) const {
    bullet.mCollisionRange = GetDamageRange(bullet.mCollisionRange);
    bullet.mBulletScale = GetScale(bullet.mBulletScale);
    bullet.mBoomScale = GetScale(bullet.mBoomScale);
    bullet.mIntervalDamageTime = GetIntervalDamageTime(bullet.mIntervalDamageTime);
}

BulletFiring BattleXuanFengExecution::MakeFiring() {
    // Firing holds a pointer to these parameters, not a copy, so the entry has to be in place
    // before the firing is used.
    parameters["MoveTargetPos"] = PointParameter("StartPos", TargetOrCreaterPos());
    const int satellites = GetSurroundNum(0);
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) { Whirl(copy); };
    firing.childCount = satellites;
    firing.rewriteChild = [this, satellites](CommonBulletConfig& satellite, int j) {
        Whirl(satellite);
        // The division is in whole degrees and needs a nonzero satellite count: 8 satellites stand
        // 45 apart, while 7 stand 51 apart with the last at 306.
        satellite.mSurroundStartDir = static_cast<float>(360 / satellites * j);
        satellite.mSurroundRange = GetScale(satellite.mSurroundRange);
    };
    firing.triggerDraw = true;
    firing.parameters = &parameters;
    firing.band = BattleObjectHierarchyType::BOTTOM_LAYER;
    firing.damageRate = GetDamageRate();
    return firing;
}
