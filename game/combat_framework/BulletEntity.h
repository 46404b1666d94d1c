#pragma once
#include "combat_framework/BulletConfig.h"
#include "combat_framework/Entity.h"
#include "combat_framework/GroupType.h"
#include "combat_framework/MulticastCallback.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Vorn::Combat {

class BulletBase;
class UnitEntity;

// One bullet of the battle: creates its object, counts the hits it reports and ends it on
// arrival, at a wall or at the last allowed hit (which raises no completion).
class BulletEntity : public Entity {
  public:
    engine::Handle<BulletBase> mBulletObj;
    int mCurDamageCount = 0;
    int mMaxDamageCount = 0;
    MulticastCallback<UnitEntity*, engine::Vector3> OnCompleted;
    MulticastCallback<UnitEntity*, engine::Vector3> OnCollisionUnit;

    // A maximum below 1 means no limit. A template without a bullet logs an error and flies
    // nothing.
    void InitBullet(const BulletConfig& config, engine::Vector3 startPoint, UnitEntity* creator,
                    UnitEntity* target, engine::Vector3 targetPoint, GroupType affectGroups, int maxHits);
    void Emit();
    void OnDestroy() override;

  private:
    // The object's callbacks. The object may still arrive or touch a unit in the frame the entity
    // ends (its removal waits for the frame's end): a disposed entity ignores them.
    void Completed(UnitEntity* unit, engine::Vector3 point);
    void CollisionUnit(UnitEntity* unit, engine::Vector3 point);
};

}  // namespace Vorn::Combat
