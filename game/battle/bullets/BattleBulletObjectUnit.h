#pragma once
#include <memory>

#include "battle/units/BattleBaseObjectUnit.h"

class BattleBulletObjectData;
class BattleHurtData;

// The view of a projectile. It carries the blow the projectile deals: the firing code fills it, and
// every strike hands that record to the struck unit.
class BattleBulletObjectUnit : public BattleBaseObjectUnit {
  public:
    BattleBulletObjectUnit();
    ~BattleBulletObjectUnit() override;

    // The base set-up, with no appear time whatever needAppear says.
    void Init(BattleBaseObjectData* data, engine::GameObject* obj, float needAppear) override;
    void OnCollider() override {}

    // The projectile record it shows; none once the record is gone.
    BattleBulletObjectData* Bullet() const;

    // Shared by a projectile and its spread copies; children get clones.
    std::shared_ptr<BattleHurtData> mBattleHurtData;
};
