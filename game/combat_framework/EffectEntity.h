#pragma once
#include "combat_framework/Entity.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "skill_assets/EffectConfig.h"

namespace engine {
class GameObject;
}

namespace Vorn::Combat {

class EffectBase;
class UnitEntity;

// One effect of the battle: places its object at a point or on a unit and removes it after its
// time (framework time, so it stands still while the battle does). Its object is held weakly: an
// effect on a unit dies with the unit's view, and removing it afterwards does nothing.
class EffectEntity : public Entity {
  public:
    engine::Handle<EffectBase> mEffectObj;

    // A broken config is logged ("特效配置错误，检查特效配置"); the removal is still scheduled.
    void InitEffect(const EffectConfig& config, UnitEntity* creator, UnitEntity* target,
                    engine::Vector3 position);
    void Remove() { Destroy(this); }
    void OnDestroy() override;

  private:
    void Place(const EffectConfig& config, UnitEntity* creator, UnitEntity* target, engine::Vector3 position);

    engine::Handle<engine::GameObject> mObject;
};

}  // namespace Vorn::Combat
