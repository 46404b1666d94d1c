#pragma once
#include "combat_framework/DefaultAIComponent.h"

namespace Vorn::Combat {

struct AIBehaviorConfig;
class ExecutionEntity;
class SkillAbilityEntity;

// The demonstration's AI: it keeps the nearest enemy as its target and each step starts the
// highest-priority choice of its unit's asset whose conditions hold and that can start now (equal
// priorities by a weighted pick); a release is handed to the demo's driver for its effect.
class CombatDemoAIComponent : public DefaultAIComponent {
  protected:
    void Decide(float dt) override;

  private:
    UnitEntity* Unit() const;
    void KeepTarget(UnitEntity* unit);
    bool ConditionsHold(const AIBehaviorConfig& config);
    bool CanStart(UnitEntity* unit, const AIBehaviorConfig& config) const;
    const AIBehaviorConfig* Choose(UnitEntity* unit);
    void Begin(UnitEntity* unit, const AIBehaviorConfig& config, float dt);
    void Walk(UnitEntity* unit, float dt);
    void Release(UnitEntity* unit, SkillAbilityEntity* skill, bool isAttack);
    void BeginCustom(UnitEntity* unit, const AIBehaviorConfig& config);
    // A skill of the unit that is ready: its cool-down is over.
    SkillAbilityEntity* ReadySkill(const UnitEntity* unit, const AIBehaviorConfig& config) const;
    bool IsReleasing() const;

    ExecutionEntity* mCurRelease = nullptr;
    ExecutionEntity* mCurBehavior = nullptr;
    bool mIsWalking = false;
};

}  // namespace Vorn::Combat
