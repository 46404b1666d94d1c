/*
 * Sends the battle world's requests for effects and projectiles to the view classes that build
 * them, and passes finished projectiles on to the scene.
 */
#include "battle/bullets/BattleViewWorld.h"

#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/effects/BattleEffectObjectUnit.h"
#include "skill_assets/CommonBulletConfig.h"

BattleEffectObjectData* BattleViewWorld::CreateEffect(const BattleEffectSpawn& spawn) {
    return BattleEffectObjectUnit::Spawn(spawn);
}

std::unique_ptr<BattleBulletObjectUnit> BattleViewWorld::CreateBullet(
    std::shared_ptr<CommonBulletConfig> bullet, const SkillConfig_Common& skill, float dir,
    const ExecutionParameters* parameters) {
    auto view = std::make_unique<BattleBulletObjectUnit>();
    // A failed set-up destroys the half-made view and answers null, so callers must check before
    // using it.
    if (!view->InitByConfig(std::move(bullet), skill, dir, parameters)) return nullptr;
    return view;
}

void BattleViewWorld::AddBullet(std::unique_ptr<BattleBulletObjectUnit> view) {
    BattleBulletObjectUnit::AddToScene(std::move(view));
}
