#include "battle/bullets/BattleBulletObjectData.h"

#include "battle/bullets/CommonBulletConfig.h"
#include "battle/units/BattleHurtData.h"

BattleBulletObjectData::BattleBulletObjectData() : mBattleHurtData(std::make_shared<BattleHurtData>()) {}

BattleBulletObjectData::~BattleBulletObjectData() = default;

void BattleBulletObjectData::Init() {
    BattleBaseObjectData::Init();
    mBaseType = BattleBaseObjectType::BULLET;
    mAlreadyAttackUnit = std::make_shared<std::vector<BattleUnitObjectData*>>();
    mProhibitAttackUnit.clear();
}
