#pragma once
#include <functional>
#include <string>
#include "engine/ui/FieldTable.h"

#include "combat_framework/BulletConfig.h"
#include "combat_framework/EntityHandle.h"
#include "combat_framework/GroupType.h"
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"

namespace Vorn::Combat {

class UnitEntity;

// A bullet object in the scene. Once emitted it moves every frame on engine frame time × the
// battle's time scale, except while the battle is paused. Its entity sets the callbacks; a bullet
// without one reports nothing.
class BulletBase : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    std::function<void(UnitEntity*, engine::Vector3)> OnCompleted;
    std::function<void(UnitEntity*, engine::Vector3)> OnCollisionUnit;

    EntityHandle<UnitEntity> mCreatorUnit;
    EntityHandle<UnitEntity> mTargetUnit;
    engine::Vector3 mTargetPosition;
    BulletConfig mBulletConfig;
    GroupType mAffectGroupType = GroupType::None;
    bool mIsDirection = true;
    bool mIsEmited = false;

    // The start point is the entity's business; an enemy creator's bullet has its teams swapped.
    void InitBullet(const BulletConfig& config, engine::Vector3 startPoint, UnitEntity* creator,
                    UnitEntity* target, engine::Vector3 targetPoint, GroupType affectGroups);
    void Emit() { mIsEmited = true; }

    void Start() override;
    void Update() override;
    virtual void UpdateBullet() {}
    virtual void Arrived();
    virtual void OnCollisionUnitEnter(UnitEntity* unit, engine::Vector3 point);
    virtual void OnCollisionWall(const std::string& tag, engine::Vector3 point);
    virtual void UpdateDirection();

  protected:
    // Whether the bullet hears the collision listeners of its children (the colliding kinds).
    virtual bool ListensForCollisions() const { return false; }
    // The battle's time scale (1 without a battle).
    static float TimeScale();
    // This frame's flight: speed × frame time × the battle's time scale.
    float StepLength() const;
    // Target point minus position, without its vertical part.
    engine::Vector3 FlatToTarget() const;
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 position);
    // Moves by length along the direction (taken as zero when shorter than 0.00001).
    void MoveAlong(engine::Vector3 direction, float length);
};

}  // namespace Vorn::Combat
