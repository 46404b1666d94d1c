/*
 * Lays a row of delayed strikes from the creator toward an aim point. MakeFiring turns the aim
 * into a step vector and a strike count, the rewrite sets each copy's delay and scale, and the
 * place closure moves record i along the row. Both closures use the same index, so later strikes
 * lie farther out.
 */
#include "battle/skills/named/BattleThunderSystemBenLeiZhanExecution.h"

#include <cmath>
#include <numbers>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleThunderSystemBenLeiZhanExecution::GetDamageRate() {
    return RateTimes({ThunderSystemBenLeiZhanDamage, ThunderSystemSkillDamage});
}

float BattleThunderSystemBenLeiZhanExecution::GetScale(float value) const {
    return value * Factor({ThunderSystemBenLeiZhanScale});
}

BulletFiring BattleThunderSystemBenLeiZhanExecution::MakeFiring() {
    const engine::Vector2 from = CreaterPos();
    const engine::Vector2 aim = PointParameter("StartPos", TargetOrCreaterPos());
    const float distance = (aim - from).Length();
    // GetMoveAngle works in degrees, while cos and sin need radians.
    const float angle = BattleBaseObjectData::GetMoveAngle({from.x, from.y, 0}, {aim.x, aim.y, 0}) *
                        std::numbers::pi_v<float> / 180;
    const engine::Vector2 step{std::cos(angle) * kStrikeSpacing, std::sin(angle) * kStrikeSpacing};

    BulletFiring firing;
    // A distance of 5 rounds up to 3 strikes, at 2, 4 and 6, so the last may pass the aim point; 0
    // gives none.
    firing.count = static_cast<int>(std::ceil(distance / kStrikeSpacing));
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int n) {
        copy.mCollisionRange = GetScale(copy.mCollisionRange);
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mStartDir = FanDir(i, n);
        copy.mDelayTime = kStrikeInterval * static_cast<float>(i);
        copy.mTriggerBulletsProbability = GetProbability(copy.mTriggerBulletsProbability);
    };
    UseThunderSystem(firing);
    firing.place = [from, step](BattleBulletObjectData& record, int i) {
        const engine::Vector2 at = from + step * static_cast<float>(i + 1);
        record.SetPosWithOutZ({at.x, at.y, record.mPos.z});
    };
    firing.damageRate = GetDamageRate();
    return firing;
}
