/*
 * Runs one use of a melee attack. BattleUpdate feeds the stage machine, and the execute stage does
 * its work in ExecuteUpdate: animation, effects, hit test, speech, then the closing. Hits, speech
 * and the stage's end are timed by mSkillTimer, while the attack effect counts on a timer of its
 * own. A hit builds hurt data from the creator, hands it to the target and records the unit, and
 * that record keeps later frames of the same use from hitting it again.
 */
#include "battle/skills/BattleCommonActionExecution.h"

#include <cmath>
#include <numbers>

#include "battle/units/BattleEffectSpawn.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "model/GameFunction.h"
#include "skill_assets/SkillConfig_NormalAttack.h"

// Config reads in this class go through here, so the skill has to carry a
// SkillConfig_NormalAttack.
const SkillConfig_NormalAttack& BattleCommonActionExecution::Config() const {
    return ConfigAs<SkillConfig_NormalAttack>();
}

void BattleCommonActionExecution::Init() {
    BattleSkillExecution::Init();
    // Units left in the list from before would be skipped by IsAlreadyAttack and take no damage.
    mAlreadyAttackUnit.clear();
}

void BattleCommonActionExecution::StartExecution() {
    BattleSkillExecution::StartExecution();
    // Set after the base start, so these values are the ones that stand when the first update
    // comes.
    mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
    mStateTimer = 0;
    mSkillTimer = 0;
}

void BattleCommonActionExecution::FinishExecution() {
    const SkillConfig_NormalAttack& config = Config();
    // The creator is needed for the blast position, so this runs before the base finish. Only the
    // blast depends on a resource being set; the creator dies either way.
    if (config.mIsExploder && mCreater) {
        if (!config.mDefaultHitRes.empty()) {
            BattleEffectSpawn blast;
            blast.res = config.mDefaultHitRes;
            blast.pos = mCreater->mPos;
            BattleWorld::Switched().CreateEffect(blast);
        }
        mCreater->Dead();
    }
    BattleSkillExecution::FinishExecution();
    Log::Debug("BattleSkillExecution FinishExecution");
}

void BattleCommonActionExecution::BattleUpdate(float time) {
    const SkillConfig_NormalAttack& config = Config();
    // Only the wind-up and recovery lengths are passed; the execute stage ends through CloseStage.
    UpdateStage(time, config.mBehindShakeTime, config.mAfterShakeTime);
}

void BattleCommonActionExecution::ExecuteUpdate(float time) {
    const SkillConfig_NormalAttack& config = Config();
    mSkillTimer += time;
    // ExecuteUpdate runs every frame of the stage, so the flag keeps the trigger from being given
    // again.
    if (!isAlreadySetAnim) {
        TriggerCreaterAnim(config.mActionName);
        isAlreadySetAnim = true;
    }
    UpdateSelfEffect(time, config, BattleWorld::Switched());
    UpdateAttackEffect(time);
    // From the check time on, the test repeats each frame until the stage closes, so a unit that
    // steps into reach late is still hit. With frames of 0.25 and a check time of 0.5, the first
    // test falls on the second frame.
    const bool landed = mSkillTimer >= config.mDamageCheckTime && CheckHits();
    UpdateTalk();
    // Both closings may act in one frame; the closing trigger is then given twice.
    if (config.mIsTrackPlayer && landed) CloseStage();
    // Ends the stage even when nothing was hit.
    if (mSkillTimer >= config.mNeedTime) CloseStage();
}

void BattleCommonActionExecution::CloseStage() {
    const SkillConfig_NormalAttack& config = Config();
    if (config.mIsNeedActionOver) TriggerCreaterAnim(config.mOverActionName);
    EnterAfterShake();
}

void BattleCommonActionExecution::UpdateTalk() {
    const SkillConfig_NormalAttack& config = Config();
    SayOnce(config.mIsTalk, config.mTalkString, config.mTalkDelayTime, mSkillTimer);
}

void BattleCommonActionExecution::UpdateAttackEffect(float time) {
    const SkillConfig_NormalAttack& config = Config();
    if (!config.mIsHaveAttackEffect || !mCreater) return;
    mAttackeEffectTimer += time;
    if (mIsAlreadyAttackEffect || mAttackeEffectTimer < config.mAttackEffectTime) return;
    mIsAlreadyAttackEffect = true;
    const BattleUnitObjectData* target = mCreater->mCurLockOnTarget;
    // Without a locked target the angle is 0 and the effect appears straight along positive x. At
    // 90 degrees and a distance of 2, the offset is about 0 in x and 2 in y.
    const float angle = target ? BattleBaseObjectData::GetMoveAngle(mCreater->mPos, target->mPos) : 0;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    BattleEffectSpawn effect;
    effect.res = config.mAttackEffectRes;
    effect.angle = angle;
    effect.pos = {mCreater->mPos.x + std::cos(radians) * config.mAttackEffectDis,
                  mCreater->mPos.y + std::sin(radians) * config.mAttackEffectDis, mCreater->mPos.z};
    BattleWorld::Switched().CreateEffect(effect);
}

bool BattleCommonActionExecution::CheckHits() {
    if (!mCreater) return false;
    Log::Debug("Creater.CampType === " + CampTypeName(mCreater->CampType()));
    if (!Config().mIsOnlyAttackTarget) return HitAllInRange();
    HitLockOnTarget();
    // A lock-on hit is not reported as landed, so mIsTrackPlayer does not shorten the stage in
    // this mode.
    return false;
}

void BattleCommonActionExecution::HitLockOnTarget() {
    BattleUnitObjectData* target = mCreater->mCurLockOnTarget;
    // The lock is read afresh each frame: the same target is hit once, but a new target locked
    // during the stage can be hit as well.
    if (!target || !target->IsEnableAttacked() || IsAlreadyAttack(*target)) return;
    Hit(*target);
    AddAttackUnit(target);
    if (!Config().mDefaultHitRes.empty()) MakeHitEffect(*target);
}

bool BattleCommonActionExecution::HitAllInRange() {
    const float range = Config().mDamageRange;
    bool landed = false;
    for (BattleUnitObjectData* unit : BattleWorld::Switched().GetHostileUnitList(mCreater->CampType())) {
        if (IsAlreadyAttack(*unit) || !unit->IsEnableAttacked()) continue;
        // The limit is inclusive: at a range of 3, a unit exactly 3 away is hit. Distance is taken
        // between body positions, not mPos.
        if (GameFunction::getDistanceByPoint(unit->BodyPos(), mCreater->BodyPos()) > range) continue;
        Hit(*unit);
        AddAttackUnit(unit);
        landed = true;
    }
    return landed;
}

void BattleCommonActionExecution::Hit(BattleUnitObjectData& target) {
    // A local passed by pointer, so it must not be kept beyond the GetBattleHurtData call.
    const ExecutionParameters parameters{{"AttackType", Config().mAttackType}};
    std::shared_ptr<BattleHurtData> hurt =
        mCreater->GetBattleHurtData(Config().mDefaultDamageRate, &parameters);
    target.Onhurt(*hurt);
}

void BattleCommonActionExecution::MakeHitEffect(const BattleUnitObjectData& target) const {
    BattleEffectSpawn effect;
    effect.res = Config().mDefaultHitRes;
    effect.pos = target.mPos;
    // In a duel, or with the option off, the effect keeps its default angle.
    if (!BattleWorld::IsDuelRunning() && Config().mIsHitWithBeattacker) {
        // The spread is cosmetic: the program's own random source, never the battle's.
        float angle = BattleBaseObjectData::GetMoveAngle(mCreater->mPos, target.mPos) +
                      RandomHelper::RandomRange(-10.0f, 10.0f);
        // Brings a negative sum back into the circle: 4 with a spread of -7 gives -3, which
        // becomes 357.
        if (angle < 0) angle += 360;
        effect.angle = angle;
    }
    BattleWorld::Switched().CreateEffect(effect);
}

// Compares keys rather than addresses, so two records with the same key count as one unit.
bool BattleCommonActionExecution::IsAlreadyAttack(const BattleBaseObjectData& data) const {
    for (const BattleBaseObjectData* unit : mAlreadyAttackUnit)
        if (unit->UniqueKey() == data.UniqueKey()) return true;
    return false;
}
