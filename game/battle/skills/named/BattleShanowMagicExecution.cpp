/*
 * Runs a cast as a small state machine driven by execute frames. The first frame places the shadow
 * and stores its record, and later frames advance a timer that triggers the shadow's action,
 * releases the bullets and ends the stage. Latch flags keep the action and the release from
 * repeating. Each released bullet is placed and given its camp, then optionally aimed, loaded with
 * hurt data and handed to the world.
 */
#include "battle/skills/named/BattleShanowMagicExecution.h"

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/effects/BattleEffectObjectData.h"
#include "battle/skills/SkillScaling.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleEffectSpawn.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/named/SkillConfig_ShanowMagic.h"

void BattleShanowMagicExecution::Init() {
    const SkillConfig_Common& config = CommonConfig();
    mBaseScale = config.mDefaultBulletScale;
    mBaseDamageRange = config.mBullets.empty() ? 0 : config.mBullets.front()->mCollisionRange;
    mSkillState = 0;
    mSkillTimer = 0;
}

float BattleShanowMagicExecution::GetDamageRate() {
    const float factor =
        mCreater ? SkillScaling::PowerFactor(*mCreater, {AttributeType::JianGangZhanDamage}) : 1;
    return CommonConfig().mDefaultDamageRate * factor;
}

void BattleShanowMagicExecution::ExecuteUpdate(float time) {
    if (!isAlreadySetAnim) {
        TriggerCreaterAnim(CommonConfig().mActionName);
        isAlreadySetAnim = true;
    }
    // The placing frame returns early, so its time is not counted and the clock starts with the
    // next frame.
    if (mSkillState == 0) {
        PlaceShadow();
        return;
    }
    if (mSkillState == 1) UpdateCast(time);
}

// Looked up afresh on each call, so bullets may start away from the shadow if the target moved
// during the cast.
engine::Vector3 BattleShanowMagicExecution::ItemPos() const {
    if (const engine::Vector3* pos = GetParameterAs<engine::Vector3>("ItemPos")) return *pos;
    if (const BattleUnitObjectData* target = TargetEnemy()) return target->mPos;
    return mCreater ? mCreater->mPos : engine::Vector3{};
}

void BattleShanowMagicExecution::PlaceShadow() {
    const auto& config = ConfigAs<SkillConfig_ShanowMagic>();
    BattleEffectSpawn shadow;
    shadow.res = config.mShadowMagicRes;
    shadow.pos = ItemPos();
    shadow.band = BattleObjectHierarchyType::COMMON_UNIT;
    shadow.disappearTime = config.mMagicNeedTime;
    mShadowUnit = BattleWorld::Chapter().CreateEffect(shadow);
    mSkillState = 1;
}

void BattleShanowMagicExecution::UpdateCast(float time) {
    const auto& config = ConfigAs<SkillConfig_ShanowMagic>();
    mSkillTimer += time;
    // The thresholds are tested one after another rather than as alternatives, so one long frame
    // can trigger all of them in order. With steps of 0.2 and an action time of 0.5, the action
    // comes at 0.6.
    if (mSkillTimer >= config.mMagicActionTime && !mIsAlreadyMagicAction) {
        // A missing shadow does not hold up the cast: the action still counts as done.
        BattleBaseObjectUnit* shadow = mShadowUnit ? mShadowUnit->GetBattleBaseObjectUnit() : nullptr;
        if (shadow) shadow->SetCommonTrigger(config.mMagicActionName);
        mIsAlreadyMagicAction = true;
    }
    if (mSkillTimer >= config.mMagicKeyTime && !mIsAlreadyMagicEffect) {
        // Release dereferences mCreater, so this check must stay; without a creator the cast runs
        // on but fires nothing.
        if (!isAlreadyCreateBullet && mCreater)
            for (const auto& bullet : config.mBullets) Release(*bullet);
        isAlreadyCreateBullet = true;
        mIsAlreadyMagicEffect = true;
    }
    if (mSkillTimer >= config.mMagicNeedTime) {
        mSkillState = 2;
        EnterAfterShake();
    }
}

void BattleShanowMagicExecution::Release(const CommonBulletConfig& bullet) {
    const SkillConfig_Common& config = CommonConfig();
    BattleWorld& world = BattleWorld::Chapter();
    // A copy: the projectile code completes the template it is given, and the asset stays as loaded.
    std::unique_ptr<BattleBulletObjectUnit> view =
        world.CreateBullet(bullet.MakeClone(), config, FiringDirection());
    BattleBulletObjectData* record = view ? view->Bullet() : nullptr;
    if (!record) return;
    // The creator flag wins when both anchor flags are set, and it uses ItemPos, not the creator's
    // own position.
    const engine::Vector2 start = config.mDefaultBulletStartPos;
    const BattleUnitObjectData* enemy = TargetEnemy();
    // Without "TargetEnemy" a template placed at the enemy starts from its creator.
    const engine::Vector3 anchor = config.mIsStartWithCreater              ? ItemPos()
                                   : config.mIsBulletPosWithEnemy && enemy ? enemy->mPos
                                   : config.mIsBulletPosWithEnemy          ? mCreater->mPos
                                                                           : engine::Vector3{};
    record->SetPosWithOutZ({anchor.x + start.x + bullet.mOffsetX, anchor.y + start.y + bullet.mOffsetY, 0});
    record->mCampType = mCreater->CampType();
    record->mCreater = mCreater;
    // Aiming reads the record's position and camp, so it must come after both are set.
    if (bullet.mIsAutoAimTarget) {
        // The aim looks for the camp opposing the projectile's, as every other auto-aim does.
        const BattleBaseObjectData* aimed =
            world.GetOneNearestEnemyByPos(record->mPos, BattleWorld::GetEnemyCampType(record->mCampType));
        if (aimed) {
            // The template's direction is an offset from the aim: 90 degrees to the enemy with
            // mStartDir 15 gives 105. The angle is measured before the bullet may be moved to the
            // enemy.
            record->mMoveDir =
                BattleBaseObjectData::GetMoveAngle(record->mPos, aimed->mPos) + bullet.mStartDir;
            if (bullet.mIsStartPosByAimTarget)
                record->SetPosWithOutZ({aimed->mPos.x + start.x + bullet.mOffsetX,
                                        aimed->mPos.y + start.y + bullet.mOffsetY, 0});
        }
    }
    view->mBattleHurtData = mCreater->GetBattleHurtData(GetDamageRate(), nullptr);
    // Copied before the move hands the view to the world, so record is not read afterwards.
    const engine::Vector3 pos = record->mPos;
    world.AddBullet(std::move(view));
    ShowOtherRes(pos);
}
