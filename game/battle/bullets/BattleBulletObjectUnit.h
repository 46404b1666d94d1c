#pragma once
#include <memory>

#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/ExecutionParameters.h"

class BattleBulletObjectData;
class BattleHurtData;
class CommonBulletConfig;
class SkillConfig_Common;

// The view of a projectile. It carries the blow the projectile deals: the firing code fills it, and
// every strike hands that record to the struck unit.
class BattleBulletObjectUnit : public BattleBaseObjectUnit {
  public:
    BattleBulletObjectUnit();
    ~BattleBulletObjectUnit() override;

    // The base set-up, with no appear time whatever needAppear says.
    void Init(BattleBaseObjectData* data, engine::GameObject* obj, float needAppear) override;
    void OnCollider() override {}
    // The base view step; hidden during the appear delay, then turned by the template's rule.
    void BattleUpdate(float time) override;

    // Makes the projectile of a template fired by a skill at a base direction (degrees): the view
    // object from the chapter scene's pool, the template completed with the skill's defaults (in
    // place: pass a copy to keep the asset's template as it was loaded), the record registered with
    // the chapter battle. The caller then places the record, sets camp, creator, blow and target and
    // adds the view to the scene. False (logged, nothing made) when neither the template nor the
    // skill names a view, or no object can be had at once.
    bool InitByConfig(std::shared_ptr<CommonBulletConfig> bulletConfig, const SkillConfig_Common& skillConfig,
                      float mDir, const ExecutionParameters* parameter);
    // Adds a view to the chapter scene's view list; false, and the view dropped, without a scene.
    static bool AddToScene(std::unique_ptr<BattleBulletObjectUnit> view);

    // The projectile record it shows; none once the record is gone.
    BattleBulletObjectData* Bullet() const;

    // Shared by a projectile and its spread copies; children get clones.
    std::shared_ptr<BattleHurtData> mBattleHurtData;
};
