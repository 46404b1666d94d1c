#pragma once
#include "combat_framework/EntityHandle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "skill_assets/EffectConfig.h"

namespace Vorn::Combat {

class UnitEntity;

// An effect object in the scene (particles or an animated object), placed by its entity.
class EffectBase : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    bool mIs2D = false;
    EffectConfig mEffectConfig;
    EntityHandle<UnitEntity> mCreatorUnit;
    EntityHandle<UnitEntity> mTargetUnit;
    engine::Vector3 mTargetPosition;

    // Scales, mirrors by side and sets the animation speed once to the battle's time scale.
    virtual void InitEffect(const EffectConfig& config, UnitEntity* creator, UnitEntity* target,
                            engine::Vector3 targetPoint);
    // Destroys the effect object.
    virtual void Remove();

  private:
    bool IsMirrored() const;
    // The first animator, else the first sprite frame animation (our stand-in for a legacy
    // animation: its time scale is the speed of every state), else the first skeleton.
    void FollowBattleSpeed(float timeScale);
};

}  // namespace Vorn::Combat
