#pragma once
#include <memory>

#include "battle/units/BattleWorld.h"

// A battle world whose projectiles and effects are views of its scene, made by the projectile and
// effect factories: the chapter and duel battles and the farm are such worlds.
class BattleViewWorld : public BattleWorld {
  public:
    BattleEffectObjectData* CreateEffect(const BattleEffectSpawn& spawn) override;
    std::unique_ptr<BattleBulletObjectUnit> CreateBullet(
        std::shared_ptr<CommonBulletConfig> bullet, const SkillConfig_Common& skill, float dir,
        const ExecutionParameters* parameters = nullptr) override;
    void AddBullet(std::unique_ptr<BattleBulletObjectUnit> view) override;
};
