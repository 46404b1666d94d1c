/*
 * Sends one stone at each chosen enemy and has it break into burning pieces. The targets are
 * gathered before the plan is built, since they set both the number of stones and the direction of
 * each.
 */
#include "battle/skills/named/BattleFeiShiExecution.h"

#include "battle/units/BattleUnitObjectData.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleFeiShiExecution::GetDamageRate() {
    return RateTimes({FeiShiDamage});
}

float BattleFeiShiExecution::GetScale(float value) const {
    return value * Factor({FeiShiScale});
}

int BattleFeiShiExecution::GetBrokenNum(int value) const {
    return value + Int(FeiShiBrokenNum);
}

BulletFiring BattleFeiShiExecution::MakeFiring() {
    const std::vector<BattleUnitObjectData*> enemies = NearestEnemies(TemplateCount() + Int(FeiShiNum));
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.count = static_cast<int>(enemies.size());
    firing.rewrite = [this, enemies](CommonBulletConfig& copy, int i, int /*n*/) {
        copy.mCollisionRange = GetScale(copy.mCollisionRange);
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mDelayTime = 0;
        // Index i is always within the list, because the count above is the list's size.
        copy.mStartDir = DirectionTo(*enemies[static_cast<size_t>(i)]);
    };
    // Starting from 0, the number of pieces is the attribute's whole part alone: 2.7 gives two,
    // and 0.9 gives none.
    firing.childCount = GetBrokenNum(0);
    firing.rewriteChild = BurningPiece([this](float value) { return GetScale(value); });
    firing.damageRate = GetDamageRate();
    return firing;
}
