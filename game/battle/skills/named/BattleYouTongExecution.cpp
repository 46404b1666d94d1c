/*
 * Fires barrels that break into burning pieces. MakeFiring scales each barrel's copy through
 * GetScale and hands the same scaling to the pieces, so barrel and pieces grow together.
 */
#include "battle/skills/named/BattleYouTongExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleYouTongExecution::GetDamageRate() {
    return RateTimes({YouTongDamage});
}

float BattleYouTongExecution::GetScale(float value) const {
    return value * Factor({YouTongScale});
}

int BattleYouTongExecution::GetBrokenNum(int value) const {
    return value + Int(YouTongBrokenNum);
}

BulletFiring BattleYouTongExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.rewrite = [this](CommonBulletConfig& copy, int /*i*/, int /*n*/) {
        copy.mCollisionRange = GetScale(copy.mCollisionRange);
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mBoomScale = GetScale(copy.mBoomScale);
    };
    // Starting from 0 leaves the number of pieces to the attribute alone; at 0 the barrel has
    // none.
    firing.childCount = GetBrokenNum(0);
    // BurningPiece receives the scaling as a function that captures this, so the execution must
    // outlive the firing that holds it.
    firing.rewriteChild = BurningPiece([this](float value) { return GetScale(value); });
    firing.triggerDraw = true;
    firing.band = BattleObjectHierarchyType::COMMON_UNIT;
    firing.damageRate = GetDamageRate();
    return firing;
}
