#include "battle/units/BattleSkillData.h"

#include "battle/units/BattleExecution.h"
#include "battle/units/BattleWorld.h"

void BattleSkillData::Init(const std::string& id, BattleUnitObjectData* owner) {
    mSkillId = id;
    mLevel = 1;
    mOwner = owner;
    mCheckRange = kStandInCheckRange;
    // Skill keys are the chapter manager's in every kind of battle.
    mUniqueKey = BattleWorld::Chapter().NextSkillKey();
}

std::unique_ptr<BattleExecution> BattleSkillData::CreateExecution() {
    auto execution = std::make_unique<BattleExecution>();
    execution->mBattleSkillData = this;
    return execution;
}
