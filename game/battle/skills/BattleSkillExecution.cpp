/*
 * Drives a skill use through its stages and supplies the default execute step. BattleUpdate passes
 * the template's times to UpdateStage, which counts mStateTimer in wind-up and recovery and leaves
 * the execute stage to the virtual ExecuteUpdate. That step keeps its own mSkillTimer and ends by
 * calling EnterAfterShake. InitByConfig must come before the updates, as the settings are read
 * through the stored template, and StartExecution puts the stage back to wind-up. Once-only steps
 * are guarded by flags, which StartExecution does not clear.
 */
#include "battle/skills/BattleSkillExecution.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleEffectSpawn.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "skill_assets/SkillConfig_Common.h"

void BattleSkillExecution::StartExecution() {
    BattleExecution::StartExecution();
    mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
    mStateTimer = 0;
}

void BattleSkillExecution::InitByConfig(Vorn::Combat::SkillConfigBase& config, int level) {
    // Template and level are stored before Init so that an override can read them. Register links
    // the skill data only after this call, so Init cannot count on mBattleSkillData.
    mSkillConfig = &config;
    mSkillLevel = level;
    Init();
}

const SkillConfig_Common& BattleSkillExecution::CommonConfig() const {
    return ConfigAs<SkillConfig_Common>();
}

void BattleSkillExecution::BattleUpdate(float time) {
    const SkillConfig_Common& config = CommonConfig();
    UpdateStage(time, config.mBehindShakeTime, config.mAfterShakeTime);
}

void BattleSkillExecution::UpdateStage(float time, float behindShakeTime, float afterShakeTime,
                                       bool isWarningLook) {
    if (mIsFinish) return;
    switch (mBattleBaseSkillState) {
        case BattleBaseSkillState::BEHIND_SHAKE:
            // Tested before the warning look, so a skill without wind-up shows none; its execute
            // step still waits for the next call.
            if (behindShakeTime == 0) {
                mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
                return;
            }
            if (isWarningLook && !isAlreadyAttackWarningAnim) {
                isAlreadyAttackWarningAnim = true;
                if (BattleBaseObjectUnit* view = mCreater ? mCreater->GetBattleBaseObjectUnit() : nullptr)
                    view->StartAttackWarningAnim(behindShakeTime);
            }
            mStateTimer += time;
            // Time beyond the wind-up is dropped, not carried over: with 0.5 and frames of 0.2 the
            // stage changes at 0.6 and the timer restarts from 0.
            if (mStateTimer >= behindShakeTime) {
                mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
                mStateTimer = 0;
            }
            return;
        case BattleBaseSkillState::EXECUTE:
            // Nothing here ends this stage: an override of ExecuteUpdate has to call
            // EnterAfterShake or FinishExecution itself, or the skill stays in it.
            ExecuteUpdate(time);
            return;
        case BattleBaseSkillState::AFTER_SHAKE:
            // A recovery of 0 finishes in the first call of this stage.
            if (afterShakeTime != 0) {
                mStateTimer += time;
                if (mStateTimer < afterShakeTime) return;
            }
            FinishExecution();
            return;
    }
}

void BattleSkillExecution::EnterAfterShake() {
    mBattleBaseSkillState = BattleBaseSkillState::AFTER_SHAKE;
    mStateTimer = 0;
}

void BattleSkillExecution::ExecuteUpdate(float time) {
    const SkillConfig_Common& config = CommonConfig();
    mSkillTimer += time;
    if (config.mIsChangeAnim && !isAlreadySetAnim) {
        TriggerCreaterAnim(config.mActionName);
        isAlreadySetAnim = true;
    }
    UpdateSelfEffect(time, config, BattleWorld::Chapter());
    // The flag is set even if FireBullets finds no creator, so the volley is not tried again.
    if (!isAlreadyCreateBullet) {
        FireBullets();
        isAlreadyCreateBullet = true;
    }
    UpdateTalk();
    // Checked last, so even an mNeedTime of 0 gets one full pass with its projectiles.
    if (mSkillTimer >= config.mNeedTime) EnterAfterShake();
}

void BattleSkillExecution::UpdateTalk() {
    const SkillConfig_Common& config = CommonConfig();
    SayOnce(config.mIsTalk, config.mTalkString, config.mTalkDelayTime, mSkillTimer);
}

void BattleSkillExecution::SayOnce(bool isTalk, const std::string& text, float delay, float timer) {
    if (!isTalk || mIsAlreadyTalk || text.empty() || timer < delay) return;
    if (BattleBaseObjectUnit* view = mCreater ? mCreater->GetBattleBaseObjectUnit() : nullptr)
        view->Talk(text, 0);
    // Set with or without a view: a line that falls due while there is no view is dropped, not
    // said later.
    mIsAlreadyTalk = true;
}

float BattleSkillExecution::GetDamageRate() {
    return CommonConfig().mDefaultDamageRate;
}

void BattleSkillExecution::TriggerCreaterAnim(const std::string& name) const {
    if (BattleBaseObjectUnit* view = mCreater ? mCreater->GetBattleBaseObjectUnit() : nullptr)
        view->SetCommonTrigger(name);
}

bool BattleSkillExecution::IsLockOnTargetLower() const {
    // Strictly lower: a target level with the creator, or no target, selects the normal effect in
    // UpdateSelfEffect.
    return mCreater && mCreater->mCurLockOnTarget && mCreater->mCurLockOnTarget->mPos.y < mCreater->mPos.y;
}

void BattleSkillExecution::MakeSelfEffect(const BattleEffectLook& look, bool sameDirection,
                                          BattleWorld& world) const {
    if (!mCreater) return;
    BattleEffectSpawn spawn;
    spawn.res = look.res;
    spawn.scale = look.scale;
    spawn.band = look.band;
    spawn.pos = mCreater->mPos;
    // UP and DOWN count as RIGHT, since the effect is given only a left or right facing. Without
    // sameDirection the spawn's default facing stays.
    if (sameDirection)
        spawn.facing = mCreater->CurDirection() == BattleObjectDirectionType::LEFT
                           ? BattleObjectDirectionType::LEFT
                           : BattleObjectDirectionType::RIGHT;
    world.CreateEffect(spawn);
}
