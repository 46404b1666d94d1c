/*
 * Fans out sword waves whose attributes are read from mFan rather than named in the methods. A
 * derived class can therefore hand another set to the protected constructor and reuse the getters
 * and MakeFiring unchanged.
 */
#include "battle/skills/named/BattleJianQiExecution.h"

#include "skill_assets/CommonBulletConfig.h"

using enum AttributeType;

BattleJianQiExecution::BattleJianQiExecution()
    : BattleJianQiExecution(FanAttributes{JianGangZhanDamage, JianGangZhanNum, JianGangZhanScale,
                                          JianGangZhanAdditionalEnemyNum, false}) {}

float BattleJianQiExecution::GetDamageRate() {
    return RateTimes({mFan.damage});
}

float BattleJianQiExecution::GetJianQiDamageRange() const {
    return mBaseDamageRange * Factor({mFan.scale});
}

float BattleJianQiExecution::GetJianQiScale(float value) const {
    return value * Factor({mFan.scale});
}

int BattleJianQiExecution::GetJianQiCanAttackNum(int value) const {
    return value + Int(mFan.additionalEnemyNum);
}

BulletFiring BattleJianQiExecution::MakeFiring() {
    BulletFiring firing;
    firing.animationOnlyWhenChangeAnim = mFan.animationOnlyWhenChangeAnim;
    // Added to the templates' count, not put in its place; an attribute of 2.6 adds two waves.
    firing.additionalCount = Int(mFan.num);
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int n) {
        copy.mCollisionRange = GetJianQiDamageRange();
        copy.mBulletScale = GetJianQiScale(copy.mBulletScale);
        copy.mBulletCanAttackEnemyNum = GetJianQiCanAttackNum(copy.mBulletCanAttackEnemyNum);
        // Uses the final count n, so extra waves change the spread of the whole fan.
        copy.mStartDir = FanDir(i, n);
    };
    firing.damageRate = GetDamageRate();
    return firing;
}
