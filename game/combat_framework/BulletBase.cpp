/*
 * Carries the shared life of a bullet object: InitBullet stores the shot, Start wires up the child
 * collision listeners for kinds that want them, and once Emit has been called Update runs the
 * subclass's UpdateBullet in each unpaused frame. Subclasses move with StepLength, FlatToTarget
 * and MoveAlong and finish by calling Arrived. Results leave through two callbacks:
 * OnCollisionUnit for a unit hit on the way, OnCompleted for an arrival or a wall.
 */
#include "combat_framework/BulletBase.h"

#include <vector>

#include "combat_framework/BattleContext.h"
#include "combat_framework/CollisionListener.h"
#include "combat_framework/UnitEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Log.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {
namespace {

// The sides an enemy's bullet affects, seen from the other side: EnemyTeam becomes SelfTeam, else
// SelfTeam becomes EnemyTeam (both sides give SelfTeam alone); NeutralTeam stays.
GroupType SwapTeams(GroupType set) {
    // Returning here keeps the next test from turning the new SelfTeam straight back.
    if (Contains(set, GroupType::EnemyTeam)) return Without(set, GroupType::EnemyTeam) | GroupType::SelfTeam;
    if (Contains(set, GroupType::SelfTeam)) return Without(set, GroupType::SelfTeam) | GroupType::EnemyTeam;
    return set;
}

}  // namespace

const engine::FieldTable& BulletBase::Fields() {
    static const engine::FieldTable fields{engine::Field("mIsDirection", &BulletBase::mIsDirection)};
    return fields;
}

void BulletBase::InitBullet(const BulletConfig& config, engine::Vector3 /*startPoint*/, UnitEntity* creator,
                            UnitEntity* target, engine::Vector3 targetPoint, GroupType affectGroups) {
    mBulletConfig = config;
    mCreatorUnit = creator;
    mTargetUnit = target;
    mTargetPosition = targetPoint;
    // A bullet without a creator counts as not the enemy's, so its sides stay as given.
    const bool enemyCreator = creator && creator->mGroupType == GroupType::EnemyTeam;
    mAffectGroupType = enemyCreator ? SwapTeams(affectGroups) : affectGroups;
    if (mIsDirection) UpdateDirection();
}

void BulletBase::Start() {
    if (!ListensForCollisions()) return;
    std::vector<CollisionListener*> listeners;
    GetGameObject()->GetComponentsInChildren(listeners);
    for (CollisionListener* listener : listeners) {
        listener->OnCollisionUnitEnter.Subscribe(
            [this](UnitEntity* unit, engine::Vector3 point) { OnCollisionUnitEnter(unit, point); });
        listener->OnCollisionWall.Subscribe(
            [this](const std::string& tag, engine::Vector3 point) { OnCollisionWall(tag, point); });
    }
}

void BulletBase::Update() {
    CustomBehaviour::Update();
    if (mIsEmited && !BattleContext::IsPaused()) UpdateBullet();
}

void BulletBase::Arrived() {
    // The unit may be null, for instance after BulletNormal has dropped its target; the point is
    // passed either way.
    if (OnCompleted) OnCompleted(mTargetUnit.Get(), mTargetPosition);
}

void BulletBase::OnCollisionUnitEnter(UnitEntity* unit, engine::Vector3 point) {
    // The test uses the sides after the swap in InitBullet. A hit does not stop the bullet here;
    // its entity counts hits and decides when it ends.
    if (!unit || !Contains(mAffectGroupType, unit->mGroupType)) return;
    Log::Debug("弹丸撞到单位");
    if (OnCollisionUnit) OnCollisionUnit(unit, point);
}

void BulletBase::OnCollisionWall(const std::string& /*tag*/, engine::Vector3 /*point*/) {
    Log::Debug("弹丸撞到墙");
    // A wall completes the bullet with no unit and at its own position, not at the contact point
    // or the target point.
    if (OnCompleted) OnCompleted(nullptr, Position());
}

void BulletBase::UpdateDirection() {
    MathHelper::SetRotation(*GetGameObject(),
                            MathHelper::GetRotationByDirection(mTargetPosition - Position()));
}

float BulletBase::TimeScale() {
    return BattleContext::Instance ? BattleContext::Instance->mTimeScale : 1;
}

// At speed 4, a frame of 0.02 s and a time scale of 0.5 the step is 4 × 0.02 × 0.5 = 0.04 units.
float BulletBase::StepLength() const {
    return mBulletConfig.mBulletSpeed * engine::Time::deltaTime * TimeScale();
}

engine::Vector3 BulletBase::FlatToTarget() const {
    return MathHelper::ConvertFlatVectorXZ(mTargetPosition - Position());
}

engine::Vector3 BulletBase::Position() const {
    return GetGameObject()->GetWorldPosition();
}

void BulletBase::SetPosition(engine::Vector3 position) {
    GetGameObject()->SetWorldPosition(position);
}

void BulletBase::MoveAlong(engine::Vector3 direction, float length) {
    const float size = direction.Length();
    // Guards the division below when the bullet already stands on its target. Otherwise direction
    // (3, 0, 4) has size 5, and a length of 0.5 moves the bullet by (0.3, 0, 0.4).
    if (size < 0.00001f) return;
    SetPosition(Position() + direction * (length / size));
}

}  // namespace Vorn::Combat
