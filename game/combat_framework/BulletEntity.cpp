/*
 * Ties a battle entity to the scene object that flies for it. InitBullet instantiates the template
 * under the battle root, sets it up and routes its callbacks back here; Emit then starts the
 * flight and does nothing if no bullet was created. Completed and CollisionUnit pass the reports
 * on to subscribers and end the entity, which takes the object with it in OnDestroy.
 */
#include "combat_framework/BulletEntity.h"

#include <limits>
#include <string>

#include "combat_framework/BattleContext.h"
#include "combat_framework/BulletBase.h"
#include "combat_framework/EntityHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Template.h"
#include "framework/Log.h"

namespace Vorn::Combat {
namespace {

engine::GameObject* BattleRoot() {
    return BattleContext::Instance ? BattleContext::Instance->mBattleRoot.Get() : nullptr;
}

}  // namespace

void BulletEntity::InitBullet(const BulletConfig& config, engine::Vector3 startPoint, UnitEntity* creator,
                              UnitEntity* target, engine::Vector3 targetPoint, GroupType affectGroups,
                              int maxHits) {
    mMaxDamageCount = maxHits < 1 ? std::numeric_limits<int>::max() : maxHits;
    engine::GameObject* object = engine::Template::Instantiate(config.mBulletRes, BattleRoot()).root;
    BulletBase* bullet = object ? object->GetComponent<BulletBase>() : nullptr;
    if (!bullet) {
        Log::Error("弹丸配置错误:" + config.mBulletRes);
        // mBulletObj is not set yet, so OnDestroy would not remove this object.
        if (object) engine::World::Instance().Destroy(object);
        return;
    }
    const float scale = config.mScale <= 0 ? 1 : config.mScale;
    object->GetTransform().localScale = {scale, scale, scale};
    // The position must be set before the bullet's own InitBullet, which computes its facing from
    // here to the target point.
    object->SetWorldPosition(startPoint);
    mBulletObj = bullet;
    bullet->InitBullet(config, startPoint, creator, target, targetPoint, affectGroups);
    // The callbacks hold a handle instead of this, because the object can outlive the entity until
    // the frame ends.
    EntityHandle<BulletEntity> self(this);
    bullet->OnCompleted = [self](UnitEntity* unit, engine::Vector3 point) {
        if (self) self->Completed(unit, point);
    };
    bullet->OnCollisionUnit = [self](UnitEntity* unit, engine::Vector3 point) {
        if (self) self->CollisionUnit(unit, point);
    };
}

void BulletEntity::Emit() {
    if (mBulletObj) mBulletObj->Emit();
}

void BulletEntity::Completed(UnitEntity* unit, engine::Vector3 point) {
    if (IsDisposed) return;
    OnCompleted.Invoke(unit, point);
    Destroy(this);
}

void BulletEntity::CollisionUnit(UnitEntity* unit, engine::Vector3 point) {
    if (IsDisposed) return;
    OnCollisionUnit.Invoke(unit, point);
    // Subscribers hear the hit before it is counted: with a maximum of 2, the second hit is still
    // reported and then ends the entity.
    if (++mCurDamageCount >= mMaxDamageCount) Destroy(this);
}

void BulletEntity::OnDestroy() {
    Entity::OnDestroy();
    if (mBulletObj) engine::World::Instance().Destroy(mBulletObj->GetGameObject());
}

}  // namespace Vorn::Combat
