#include "battle/bullets/BattleBulletObjectUnit.h"

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/units/BattleHurtData.h"

BattleBulletObjectUnit::BattleBulletObjectUnit() : mBattleHurtData(std::make_shared<BattleHurtData>()) {}

BattleBulletObjectUnit::~BattleBulletObjectUnit() = default;

void BattleBulletObjectUnit::Init(BattleBaseObjectData* data, engine::GameObject* obj, float /*needAppear*/) {
    BattleBaseObjectUnit::Init(data, obj, 0);
}

BattleBulletObjectData* BattleBulletObjectUnit::Bullet() const {
    return static_cast<BattleBulletObjectData*>(mBaseObjectData);
}
