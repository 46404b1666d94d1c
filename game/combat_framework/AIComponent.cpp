/*
 * Holds a unit's AI target and settings and measures distances lazily. Setup takes the settings
 * from the owner's data object, and each frame Update clears the cached distances, drops a dead
 * target and then lets Decide run if every switch allows it. The fixed step clears the same
 * caches, so a reading is never older than the latest step of either kind.
 */
#include "combat_framework/AIComponent.h"

#include <cmath>

#include "combat_framework/BattleContext.h"
#include "combat_framework/GameFunction.h"
#include "combat_framework/UnitEntity.h"
#include "skill_assets/combat/UnitAIDataConfig.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace Vorn::Combat {

UnitEntity* AIComponent::Owner() const {
    return static_cast<UnitEntity*>(Entity);
}

// Enabled settings raise the forbidden status kinds for the unit's life.
void AIComponent::Setup(std::any initData) {
    Component::Setup(std::move(initData));
    UnitEntity* owner = Owner();
    if (owner->mUnitDataObject && owner->mUnitDataObject->AIData.Enable) {
        mAIData = &owner->mUnitDataObject->AIData;
        for (auto& [type, count] : owner->mBuffStatusCounts) {
            // FrobidType is a bit mask over status values: a mask of 6 raises the status of value
            // 4 (6 & 4 is not 0) but not the one of value 8. Only kinds already in the map are
            // tested.
            if (mAIData->FrobidType & static_cast<int>(type)) ++count;
        }
    }
    // The callback captures this, so OnDestroy has to unsubscribe it before the component goes.
    mFixedToken = BattleContext::Instance->OnFixedUpdate.Subscribe([this](float dt) { FixedUpdate(dt); });
}

void AIComponent::OnDestroy() {
    if (BattleContext::Instance) BattleContext::Instance->OnFixedUpdate.Unsubscribe(mFixedToken);
}

void AIComponent::Update(float dt) {
    ResetCaches();
    // This comes before Decide, so a decision never starts with a dead target.
    if (mTargetUnit && mTargetUnit->mIsDead) mTargetUnit = nullptr;
    const BattleContext* context = BattleContext::Instance;
    if (mAIEnable && mAIData && context->mIsRunning() && context->mIsAIEnable) Decide(dt);
}

void AIComponent::FixedUpdate(float /*dt*/) {
    ResetCaches();
}

void AIComponent::ResetCaches() {
    _targetDistance = kUnknown;
    _enemyDistance = kUnknown;
}

float AIComponent::mTargetDistance() {
    // Without a target and a cached value this is the largest float, which compares as farther
    // than any real distance.
    if (_targetDistance != kUnknown || !mTargetUnit) return _targetDistance;
    _targetDistance = GameFunction::UnitDistance(mTargetUnit, Owner());
    return _targetDistance;
}

// Centre to centre in all three axes; without an enemy the next read searches again.
float AIComponent::mEnemyDistance() {
    if (_enemyDistance != kUnknown) return _enemyDistance;
    UnitEntity* enemy = BattleContext::Instance->FindNearUnit(Owner(), GroupType::EnemyTeam, Range::Max());
    if (!enemy) return kUnknown;
    _enemyDistance = (enemy->mPosition() - Owner()->mPosition()).Length();
    return _enemyDistance;
}

}  // namespace Vorn::Combat
