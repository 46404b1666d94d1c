/*
 * Drives a unit through one decision per update: approach, wait facing the target, or attack. A
 * unit already executing an action is left alone, and skill choice is a separate query that
 * BattleUpdate does not call.
 */
#include "battle/units/BattleBaseAI.h"

#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"

void BattleBaseAI::BattleUpdate(float time) {
    if (!mOwner || mOwner->IsHaveExecuteAction()) return;
    if (!mOwner->IsPlayerInBaseAttackRange()) {
        mOwner->UpdateMoveToPlayer(time);
        return;
    }
    // The empty braces are the origin, so the angle points from the body to (0, 0, 0).
    const float angle = BattleBaseObjectData::GetMoveAngle(mOwner->BodyPos(), {});
    if (!mOwner->CanBaseAttack()) {
        mOwner->ChangeDirectionByAngle(angle);
        mOwner->SetViewMoving(false);
        return;
    }
    mOwner->StartBaseAttack({{"MoveDir", angle}});
}

BattleSkillData* BattleBaseAI::GetCanUseSkill() const {
    BattleSkillData* best = nullptr;
    // A skill needs a priority above -9999 to be picked; with no match the result is null.
    int bestPriority = -9999;
    for (BattleSkillData* skill : mAiSkillList) {
        if (skill->mCooldownTime != 0 || skill->GetSkillCheckRange() < 2) continue;
        if (skill->mSkillUsePriority <= bestPriority) continue;
        best = skill;
        bestPriority = skill->mSkillUsePriority;
    }
    return best;
}
