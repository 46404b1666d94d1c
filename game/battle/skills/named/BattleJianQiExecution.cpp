#include "battle/skills/named/BattleJianQiExecution.h"

#include "battle/bullets/CommonBulletConfig.h"
#include "battle/units/AttributeType.h"

using enum AttributeType;

float BattleJianQiExecution::GetDamageRate() {
    return RateTimes({JianGangZhanDamage});
}

float BattleJianQiExecution::GetJianQiDamageRange() const {
    return mBaseDamageRange * Factor({JianGangZhanScale});
}

float BattleJianQiExecution::GetJianQiScale(float value) const {
    return value * Factor({JianGangZhanScale});
}

int BattleJianQiExecution::GetJianQiCanAttackNum(int value) const {
    return value + Int(JianGangZhanAdditionalEnemyNum);
}

BulletFiring BattleJianQiExecution::MakeFiring() {
    BulletFiring firing;
    firing.additionalCount = Int(JianGangZhanNum);
    firing.rewrite = [this](CommonBulletConfig& copy, int i, int n) {
        copy.mCollisionRange = GetJianQiDamageRange();
        copy.mBulletScale = GetJianQiScale(copy.mBulletScale);
        copy.mBulletCanAttackEnemyNum = GetJianQiCanAttackNum(copy.mBulletCanAttackEnemyNum);
        copy.mStartDir = FanDir(i, n);
    };
    firing.damageRate = GetDamageRate();
    return firing;
}
