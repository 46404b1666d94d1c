/*
 * Launches balls one after another along a shared path, each ringed by satellites. MakeFiring
 * calls StartBalls first, because the path it returns supplies both the direction in the rewrite
 * and the starting point in the placement.
 */
#include "battle/skills/named/BattleLeiQiuExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleLeiQiuExecution::GetDamageRate() {
    return RateTimes({LeiQiuDamage});
}

float BattleLeiQiuExecution::GetScale(float value) const {
    return value * Factor({LeiQiuScale});
}

int BattleLeiQiuExecution::GetSurroundNum(int value) const {
    return value + Int(LeiQiuLength);
}

BulletFiring BattleLeiQiuExecution::MakeFiring() {
    const BallPath path = StartBalls();
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.additionalCount = Int(LeiQiuNum);
    firing.rewrite = [this, path](CommonBulletConfig& copy, int i, int /*n*/) {
        copy.mCollisionRange = GetScale(copy.mCollisionRange);
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mDelayTime = BallDelay(i);
        copy.mStartDir = path.direction;
    };
    // Starting from 0, the satellites come from the attribute's whole part alone.
    firing.childCount = GetSurroundNum(0);
    firing.rewriteChild = [this](CommonBulletConfig& satellite, int j) {
        satellite.mCollisionRange = GetScale(satellite.mCollisionRange);
        satellite.mBulletScale = GetScale(satellite.mBulletScale);
        satellite.mBoomScale = GetScale(satellite.mBoomScale);
        // Even and odd indices sit on opposite sides, and j / 2 drops the remainder so both of a
        // pair share a distance: 2 and 3 lie at one scaled range, 4 and 5 at two.
        satellite.mSurroundStartDir = j % 2 == 0 ? 0.0f : 180.0f;
        satellite.mSurroundRange = GetScale(satellite.mSurroundRange) * static_cast<float>(j / 2);
    };
    firing.place = PlaceAt(path.start);
    firing.damageRate = GetDamageRate();
    return firing;
}
