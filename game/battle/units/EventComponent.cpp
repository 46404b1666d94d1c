#include "battle/units/EventComponent.h"

#include <string>

#include "battle/units/BattleExecution.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "framework/Log.h"
#include "skill_assets/SkillDataObject.h"

namespace {

// Chances are out of 10000; these two fire without a draw.
constexpr int kAlwaysChance = 10000;
constexpr int kNoChanceSet = 0;

// The name a fired skill shows: its asset's, or its id while the asset is missing.
const std::string& ShownName(const BattleSkillData& skill) {
    return skill.mSkillData ? skill.mSkillData->Name : skill.mSkillId;
}

}  // namespace

void EventComponent::TriggerEvent(EventTriggerBaseType type, TriggerData& data) {
    if (!mOwner) return;
    CheckTriggerSkillList(type, data);
    mOwner->CheckTrigger(type, data.Parameters());
}

void EventComponent::CheckTriggerSkillList(EventTriggerBaseType type, TriggerData& data) {
    const auto& skills = mOwner->mBattleSkillDataList;
    for (size_t i = 0; i < skills.size(); ++i) {
        BattleSkillData& skill = *skills[i];
        if (skill.mCooldownTime != 0 || skill.mTriggerType != type) continue;
        if (skill.mIsNeedCount && !skill.IsFinishNeedCount(1)) continue;
        TriggerSkill(skill, data);
    }
}

// Draws r in 1..9999 and fires when r < p: p = 1 never fires, p = 9999 fires unless 9999 is drawn.
bool EventComponent::RollChance(const BattleSkillData& skill) const {
    const int p = skill.mTriggerProbability;
    if (p == kNoChanceSet || p == kAlwaysChance) return true;
    return BattleWorld::Switched().RandomRange(1, kAlwaysChance) < p;
}

void EventComponent::TriggerSkill(BattleSkillData& skill, TriggerData& data) {
    if (!RollChance(skill)) return;
    Log::Debug("触发技能：" + ShownName(skill) + "|Lv:" + std::to_string(skill.mLevel));
    mOwner->ShowTriggerSkill(ShownName(skill), skill.mLevel);
    // Without a lock-on target the bag stays as the event brought it: no "MoveDir", no "TargetEnemy".
    ExecutionParameters& bag = data.Parameters();
    if (BattleUnitObjectData* target = mOwner->mCurLockOnTarget) {
        bag.try_emplace("MoveDir", BattleBaseObjectData::GetMoveAngle(mOwner->mPos, target->mPos));
        bag.try_emplace("TargetEnemy", target);
    }
    std::unique_ptr<BattleExecution> execution = skill.CreateExecution();
    if (!execution) return;
    execution->parameters = bag;
    execution->mCreater = mOwner;
    mOwner->AddBattleExecution(std::move(execution));
    skill.CoolDown();
}
