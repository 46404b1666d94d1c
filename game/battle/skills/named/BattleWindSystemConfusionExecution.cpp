/*
 * Fires wind balls one after another along a shared path, each with satellites circling it.
 * MakeFiring takes the path first, then fills a BulletFiring whose lambdas adjust each ball's and
 * each satellite's copy of the bullet config. Ball and satellite sizes go through GetScale, so one
 * pair of scale attributes widens the whole formation.
 */
#include "battle/skills/named/BattleWindSystemConfusionExecution.h"

#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

float BattleWindSystemConfusionExecution::GetDamageRate() {
    return RateTimes({WindSystemConfusionDamage, WindSystemSkillDamage});
}

float BattleWindSystemConfusionExecution::GetScale(float value) const {
    return value * Factor({WindSystemConfusionScale, WindSystemSkillScale});
}

float BattleWindSystemConfusionExecution::GetDamageRange(float value) const {
    return GetScale(value);
}

int BattleWindSystemConfusionExecution::GetSurroundNum(int value) const {
    return value + Int(WindSystemConfusionLength) + Int(WindSystemSkillNum);
}

BulletFiring BattleWindSystemConfusionExecution::MakeFiring() {
    const BallPath path = StartBalls();
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = true;
    firing.additionalCount = Int(WindSystemConfusionNum);
    // The path is captured by value because the lambda leaves this method inside firing, after the
    // local is gone.
    firing.rewrite = [this, path](CommonBulletConfig& copy, int i, int /*n*/) {
        copy.mCollisionRange = GetDamageRange(copy.mCollisionRange);
        copy.mBulletScale = GetScale(copy.mBulletScale);
        copy.mDelayTime = BallDelay(i);
        copy.mStartDir = path.direction;
    };
    firing.evolution = WindSystemEvolution;
    // Counting from 0 means satellites come from the two attributes alone; with both at 0 there
    // are none.
    firing.childCount = GetSurroundNum(0);
    firing.rewriteChild = [this](CommonBulletConfig& satellite, int j) {
        satellite.mCollisionRange = GetDamageRange(satellite.mCollisionRange);
        satellite.mBulletScale = GetScale(satellite.mBulletScale);
        satellite.mBoomScale = GetScale(satellite.mBoomScale);
        // Even and odd satellites start on opposite sides of the ball, which makes the pairs.
        satellite.mSurroundStartDir = j % 2 == 0 ? 0.0f : 180.0f;
        // Integer division puts both of a pair on one ring: j = 0 and 1 give 1, j = 2 and 3 give
        // 2, so the second pair circles at twice the scaled range.
        satellite.mSurroundRange = GetScale(satellite.mSurroundRange) * static_cast<float>((j + 2) / 2);
    };
    firing.place = PlaceAt(path.start);
    firing.damageRate = GetDamageRate();
    return firing;
}
