#pragma once
#include <any>

#include "combat_framework/ExecutionEntity.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "skill_assets/combat/DamageRangeConfig.h"

namespace Vorn::Combat {

class EventData;
class SkillAbilityEntity;
class SkillDataObject;
class UnitEntity;

// One release of a skill by its executor: sound on a timer of the release (so a release that ends
// first plays none), release effect, cool-down, animation, then the derived kind's own work, which
// ends the release.
class SkillExecution : public ExecutionEntity {
  public:
    UnitEntity* mInputTarget = nullptr;
    engine::Vector3 mInputPoint;
    bool mIsInSkillAfter = false;

    SkillAbilityEntity* mSkillAbility() const { return mSkillAbilityEntity; }
    const SkillDataObject* mSkillData() const;

    // The init data is the skill ability (a SkillAbilityEntity*).
    void Awake(std::any initData) override;
    void OnDestroy() override;
    void Executing() override;
    virtual void PlayAnimation() {}
    virtual void SkillExecuting() {}
    virtual void InputAttack() {}
    virtual void InputSkill(const SkillDataObject* /*skillData*/) {}
    virtual void ShowDamageRange(engine::Vector3 /*position*/, float /*rotation*/,
                                 const DamageRangeConfig& /*damageRangeConfig*/) {}

    // Ends the release through the after phase, once, and only while it is begun.
    engine::Task<void> EndExecuteWithSkillAfter();
    // Reports success: the begin result becomes true.
    void FinishedAction() { CompleteWith(true); }
    // The execution that runs the script: the one action's own (under the master entity), an
    // event execution under the executor for several, none (warned) for an empty script.
    ExecutionEntity* CreateEventExecution(const EventData& eventData, UnitEntity* executor,
                                          UnitEntity* targetUnit, engine::Vector3 targetPosition);

  private:
    void PlaySoundLater();
    void CreateReleaseEffect();
    std::string SkillName() const;

    SkillAbilityEntity* mSkillAbilityEntity = nullptr;
};

}  // namespace Vorn::Combat
