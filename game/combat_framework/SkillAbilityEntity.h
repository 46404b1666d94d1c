#pragma once
#include <memory>
#include <vector>

#include "combat_framework/AbilityEntity.h"

namespace Vorn::Combat {

class BuffAbilityEntity;
class ExecutionEntity;
class SkillDataObject;

// One skill of a unit: its cool-down and the buffs the skill grants while the unit has it. The init
// data is the skill asset (a std::shared_ptr<const SkillDataObject>).
class SkillAbilityEntity : public AbilityEntity {
  public:
    float mCooldownTime = 0;
    std::vector<BuffAbilityEntity*> mChildBuffList;
    int mLevel = 1;

    const SkillDataObject* mSkillData() const;
    void Update(float dt) override;
    void ActivateAbility() override;
    void EndAbility() override;
    // The skill execution of the asset's framework template, under the owner; none (logged with
    // the skill id) without a template or with a template of the battle runtime.
    ExecutionEntity* CreateExecution();
};

}  // namespace Vorn::Combat
