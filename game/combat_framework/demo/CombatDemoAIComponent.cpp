/*
 * Runs one decision per step for a unit: refresh the target, filter the configured behaviours by
 * their conditions and by what the unit can do now, pick one and start it. Choose only selects;
 * Walk, Release and BeginCustom do the work. The current release and the current custom behaviour
 * are remembered between steps, and CanStart consults them so that a running one is not started
 * over. Walking is the exception: it is chosen afresh each step and moves the unit by one step's
 * distance.
 */
#include "combat_framework/demo/CombatDemoAIComponent.h"

#include <cmath>
#include <vector>

#include "combat_framework/AttackComponent.h"
#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/BehaviorExecutionEntity.h"
#include "combat_framework/ExecData.h"
#include "combat_framework/MotionComponent.h"
#include "combat_framework/SkillAbilityEntity.h"
#include "combat_framework/SkillExecution.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewComponent.h"
#include "combat_framework/demo/CombatDemoDriver.h"
#include "framework/RandomHelper.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/AIBehaviorConfig.h"
#include "skill_assets/combat/AIConditionBase.h"
#include "skill_assets/combat/BehaviorBase.h"
#include "skill_assets/combat/UnitAIDataConfig.h"

namespace Vorn::Combat {
namespace {

// Validity is tested first, so the flags are read only from a unit that passed it.
bool Standing(const UnitEntity* unit) {
    return Entity::IsVaild(unit) && !unit->mIsDead && !unit->mIsDestorying;
}

}  // namespace

UnitEntity* CombatDemoAIComponent::Unit() const {
    return dynamic_cast<UnitEntity*>(Entity);
}

void CombatDemoAIComponent::Decide(float dt) {
    UnitEntity* unit = Unit();
    if (!Standing(unit)) return;
    KeepTarget(unit);
    const AIBehaviorConfig* chosen = Choose(unit);
    if (chosen && chosen->AIBehaviorType == AIBehaviorType::Move) return Walk(unit, dt);
    // Any other outcome, no choice included, ends the walk. Idle is played before Begin so that it
    // cannot replace the animation of a release started in the same step.
    if (mIsWalking) {
        mIsWalking = false;
        unit->mUnitViewComponent->PlayAnimation(AnimationType::Idle, 1);
    }
    if (chosen) Begin(unit, *chosen, dt);
}

void CombatDemoAIComponent::KeepTarget(UnitEntity* unit) {
    if (!Standing(mTargetUnit)) mTargetUnit = nullptr;
    // The nearest enemy replaces the target on every step. If none is found, the earlier target
    // stays as long as it still stands.
    UnitEntity* nearest = BattleContext::Instance->FindNearEnemy(unit, Range::Max());
    if (nearest) mTargetUnit = nearest;
}

bool CombatDemoAIComponent::ConditionsHold(const AIBehaviorConfig& config) {
    // An empty list counts as fulfilled even when CheckAll is off, where the count below would
    // give false. With three conditions of which two hold, CheckAll fails (2 against 3), while
    // without it two are enough.
    if (config.AIConditionList.empty()) return true;
    int held = 0;
    for (const auto& condition : config.AIConditionList) {
        // Condition types not handled in the switch are asked with an empty argument.
        std::any argument;
        switch (condition->AIConditionType()) {
            case AIConditionType::TargetNull:
                argument = mTargetUnit;
                break;
            case AIConditionType::TargetDist:
                argument = mTargetDistance();
                break;
            case AIConditionType::EnemyDist:
                argument = mEnemyDistance();
                break;
            default:
                break;
        }
        held += condition->IsTrue(argument) ? 1 : 0;
    }
    return config.CheckAll ? held == static_cast<int>(config.AIConditionList.size()) : held > 0;
}

SkillAbilityEntity* CombatDemoAIComponent::ReadySkill(const UnitEntity* unit,
                                                      const AIBehaviorConfig& config) const {
    for (SkillAbilityEntity* skill : unit->mSkillList) {
        if (skill->mCooldownTime > 0) continue;
        // Automatic release takes the first skill in list order whose cool-down is over; otherwise
        // the configured skill must match by Id.
        if (config.AIBehaviorType == AIBehaviorType::AutoReleaseSkill) return skill;
        if (config.SkillData && skill->mSkillData() && skill->mSkillData()->Id == config.SkillData->Id)
            return skill;
    }
    return nullptr;
}

bool CombatDemoAIComponent::IsReleasing() const {
    return mCurRelease && !mCurRelease->IsDisposed;
}

bool CombatDemoAIComponent::CanStart(UnitEntity* unit, const AIBehaviorConfig& config) const {
    switch (config.AIBehaviorType) {
        case AIBehaviorType::Move:
            // Walk reads the target's position without a check of its own, so a move may be
            // allowed only with a target.
            return mTargetUnit && unit->mIsEnableMove() && !IsReleasing();
        case AIBehaviorType::NormalAttack:
            return mTargetUnit && unit->mIsEnableAttack() && !IsReleasing() && unit->mNormalAttackSKill &&
                   unit->mAttackComponent->mAttackIntervalTime <= 0;
        case AIBehaviorType::ReleaseSkill:
        case AIBehaviorType::AutoReleaseSkill:
            return mTargetUnit && unit->mIsEnableReleaseSkill() && !IsReleasing() && ReadySkill(unit, config);
        case AIBehaviorType::Custom:
            // Custom behaviours have their own slot: one may start during a release and without a
            // target, but not while an earlier custom one is still live.
            return config.BehaviorBase && !(mCurBehavior && !mCurBehavior->IsDisposed);
        default:
            return false;
    }
}

const AIBehaviorConfig* CombatDemoAIComponent::Choose(UnitEntity* unit) {
    std::vector<const AIBehaviorConfig*> best;
    for (const AIBehaviorConfig& config : mAIData->AIBehaviorConfigList) {
        if (!ConditionsHold(config) || !CanStart(unit, config)) continue;
        // best holds only entries of the highest priority seen so far. With priorities 1, 3, 3, 2
        // the first 3 clears the 1, the second joins it and the 2 is skipped.
        if (!best.empty() && config.Priority < best.front()->Priority) continue;
        if (!best.empty() && config.Priority > best.front()->Priority) best.clear();
        best.push_back(&config);
    }
    if (best.size() <= 1) return best.empty() ? nullptr : best.front();
    std::vector<int32_t> weights;
    for (const AIBehaviorConfig* config : best) weights.push_back(config->RandomWeights);
    // The weights were pushed in the order of best, so the drawn index fits both lists.
    return best[static_cast<size_t>(RandomHelper::RandomWeightsIndex(weights))];
}

void CombatDemoAIComponent::Begin(UnitEntity* unit, const AIBehaviorConfig& config, float /*dt*/) {
    switch (config.AIBehaviorType) {
        case AIBehaviorType::NormalAttack:
            Release(unit, unit->mNormalAttackSKill, true);
            // The interval starts at the beginning of the attack, not at its hit; CanStart refuses
            // another attack until it has run out.
            unit->mAttackComponent->SetCoolTime(unit->mAttributeComponent->mAttackInterval);
            return;
        case AIBehaviorType::ReleaseSkill:
        case AIBehaviorType::AutoReleaseSkill:
            return Release(unit, ReadySkill(unit, config), false);
        case AIBehaviorType::Custom:
            return BeginCustom(unit, config);
        default:
            return;
    }
}

// Along x only: the framework measures distances between units along x.
void CombatDemoAIComponent::Walk(UnitEntity* unit, float dt) {
    if (!mIsWalking) {
        mIsWalking = true;
        unit->mUnitViewComponent->PlayAnimation(AnimationType::Move, 1);
    }
    // Only the sign of dx matters, the step length comes from speed and time: with dx -3, speed 2
    // and dt 0.5 the unit moves by -1.
    const float dx = mTargetUnit->mPosition().x - unit->mPosition().x;
    const float speed = static_cast<float>(unit->mAttributeComponent->Get(AttributeType::MoveSpeed));
    unit->mMotionComponent->Move({(dx > 0 ? 1.0f : -1.0f) * speed * dt, 0, 0});
}

void CombatDemoAIComponent::Release(UnitEntity* unit, SkillAbilityEntity* skill, bool isAttack) {
    auto* release = skill ? dynamic_cast<SkillExecution*>(skill->CreateExecution()) : nullptr;
    if (!release) return;
    // The inputs are set before BeginExecute, so the execution has its target and point from its
    // first moment. Without a target the point is the unit's own position.
    release->mInputTarget = mTargetUnit;
    release->mInputPoint = mTargetUnit ? mTargetUnit->mPosition() : unit->mPosition();
    mCurRelease = release;
    release->BeginExecute();
    if (CombatDemoDriver* driver = CombatDemoDriver::Instance())
        driver->OnReleased(unit, skill, mTargetUnit, isAttack);
}

void CombatDemoAIComponent::BeginCustom(UnitEntity* unit, const AIBehaviorConfig& config) {
    ExecData execData;
    execData.mBehaviorExcutorUnit = unit;
    execData.mBehaviorInputUnit = mTargetUnit;
    BehaviorExecutionEntity* behavior = BehaviorExecutionEntity::Create(*config.BehaviorBase, execData);
    if (!behavior) return;
    mCurBehavior = behavior;
    behavior->BeginExecute();
}

}  // namespace Vorn::Combat
