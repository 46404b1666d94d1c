/*
 * Advances a projectile by one frame: it waits out the appear delay, moves by the mode its
 * template selects, strikes, releases timed children and ages. Motion writes mPos and the strikes
 * measure their reach from it, so motion has to come first. Ending is a matter of flags: Finish
 * marks the record and its view, and the rest of the frame still runs on the same members.
 */
#include "battle/bullets/BattleBulletObjectData.h"

#include <cmath>
#include <numbers>

#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/units/BattleHurtData.h"
#include "model/GameFunction.h"
#include "skill_assets/CommonBulletConfig.h"

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// Life of a template whose duration is 0.
constexpr float kDefaultDuration = 5;
// The boomerang's loss is set per frame at 60 frames a second.
constexpr float kFramesPerSecond = 60;

// Once into [0, 360]: plus 360 when negative, minus 360 when above 360.
float WrapOnce(float angle) {
    // One correction is enough while the input lies less than a full turn outside the range: 365
    // gives 5 and -10 gives 350, but 725 gives 365.
    if (angle < 0) return angle + 360;
    if (angle > 360) return angle - 360;
    return angle;
}

// Angle 0 points along positive x and 90 along positive y. A negative length points the opposite
// way, which the boomerang's return relies on.
engine::Vector3 Along(float angle, float length) {
    return {std::cos(angle * kDegrees) * length, std::sin(angle * kDegrees) * length, 0};
}

}  // namespace

// The record gets a blow of its own here, but the strikes read the one held by the view.
BattleBulletObjectData::BattleBulletObjectData() : mBattleHurtData(std::make_shared<BattleHurtData>()) {}

BattleBulletObjectData::~BattleBulletObjectData() = default;

// The base set-up runs first, so the kind set here stands. The hit list is replaced, not cleared,
// because spread copies may share the old list through the same pointer.
void BattleBulletObjectData::Init() {
    BattleBaseObjectData::Init();
    mBaseType = BattleBaseObjectType::BULLET;
    mAlreadyAttackUnit = std::make_shared<std::vector<BattleUnitObjectData*>>();
    mProhibitAttackUnit.clear();
}

// The cast is unchecked: a view attached to this record must be a BattleBulletObjectUnit. A null
// view stays null.
BattleBulletObjectUnit* BattleBulletObjectData::View() const {
    return static_cast<BattleBulletObjectUnit*>(mBattleBaseObjectUnit);
}

// Calling this twice does no harm, as it just sets the same flags again. Callers that have more to
// skip must return themselves.
void BattleBulletObjectData::Finish() {
    mIsActive = false;
    if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->mNeedDestroy = true;
}

void BattleBulletObjectData::BattleUpdate(float time) {
    // The part of the frame left after the delay is spent on flight: a delay of 0.25 and a frame
    // of 0.5 leave -0.25, so the frame goes on with 0.25. Landing exactly on 0 waits for the next
    // frame.
    if (mAppearDelayTimer > 0) {
        mAppearDelayTimer -= time;
        if (mAppearDelayTimer >= 0) return;
        time = std::fabs(mAppearDelayTimer);
        mAppearDelayTimer = 0;
    }
    if (!mIsAlreadyFirstInit) {
        FirstInit();
        mIsAlreadyFirstInit = true;
    }
    UpdateAI(time);
    const CommonBulletConfig& config = *mCommonBulletConfig;
    if (config.mBulletDamageType == BulletDamageType::Interval)
        UpdateIntervalDamage(time);
    else if (config.mBulletDamageType == BulletDamageType::Delay)
        UpdateDelayDamage(time);
    else
        UpdateCollision(time);
    UpdateChildrenInterval(time);
    // Age grows after the motion, so UpdateAI compares the delayed aim with the age at the start
    // of the frame. Time spent in the appear delay does not count.
    mBattleBulletTimer += time;
    const float duration = config.mDurationTime == 0 ? kDefaultDuration : config.mDurationTime;
    if (mBattleBulletTimer >= duration) Finish();
}

void BattleBulletObjectData::UpdateChildrenInterval(float time) {
    const CommonBulletConfig& config = *mCommonBulletConfig;
    if (!config.mIsUseTriggerBullets || config.mTriggerBulletsType != TriggerBulletsType::Interval) return;
    mCurTriggerBulletsIntervalTime += time;
    if (mCurTriggerBulletsIntervalTime < config.mTriggerBulletsIntervalTime) return;
    // The remainder carries over to keep the average rate: with an interval of 0.5, a timer of
    // 0.75 releases one batch and keeps 0.25. A long frame still releases one batch at most.
    mCurTriggerBulletsIntervalTime -= config.mTriggerBulletsIntervalTime;
    CreateTriggerBullets();
}

// The order of the tests is the priority of the modes: static, delayed aim, homing, target point,
// orbit, and straight flight when none of them applies.
void BattleBulletObjectData::UpdateAI(float time) {
    const CommonBulletConfig& config = *mCommonBulletConfig;
    // A step of 0 time leaves the orbit angle as it is but works out the place again from the
    // creator's current position.
    if (mIsStatic) {
        // An orbiting projectile keeps its place beside its moving creator.
        if (config.mIsSurroundMode) UpdateSurround(0);
        return;
    }
    if (config.mIsDelayAim && mBattleBulletTimer < config.mDelayAimTimer) {
        mMoveDir = 180;
        return;
    }
    if (config.mIsDestroyWithCreater && mCreater && !mCreater->mIsActive) Finish();
    if (config.mIsAppointTargetEnemy) {
        if (!mTargetEnemy) {
            Finish();
            return;
        }
        const engine::Vector3 p = mTargetEnemy->BodyPos();
        mLastTargetPos = p;
        mMoveDir = std::fmod(GetMoveAngle(mPos, p), 360.0f);
        // A step that would reach or pass the target lands on it instead of overshooting: speed
        // 600 over 0.02 covers 12, so a target 10 away is reached this frame.
        const float d = GameFunction::getDistanceByPoint(mPos, p);
        if (mMoveSpeed * time >= d)
            Arrive(p);
        else
            ChangePosWithOutZ(Along(mMoveDir, mMoveSpeed * time));
        return;
    }
    if (config.mIsMoveToTargetPos) {
        const engine::Vector3 p{config.mTargetPos.x, config.mTargetPos.y, 0};
        const float d = GameFunction::getDistanceByPoint(mPos, p);
        if (mMoveSpeed * time >= d)
            Arrive(p);
        else
            MoveTowards(p, mMoveSpeed * time);
        return;
    }
    if (config.mIsSurroundMode) {
        UpdateSurround(time);
        return;
    }
    UpdateStraight(time);
}

void BattleBulletObjectData::UpdateStraight(float time) {
    const CommonBulletConfig& config = *mCommonBulletConfig;
    if (config.mIsBoomerangMode) {
        // Scaled by the frame time so that battle speed and frame rate do not change the flight;
        // at 60 frames a second it is the template's loss per frame.
        mMoveSpeed -= config.mBoomerangSpeed * time * kFramesPerSecond;
        mSelfRotationDir += config.mBoomerangSelfRotation * time;
        if (mSelfRotationDir > 360) mSelfRotationDir -= 360;
    }
    // A boomerang's speed may have dropped below zero by now, and that is its way back: speed -3
    // at heading 0 gives x -3, with mMoveDir unchanged.
    engine::Vector3 velocity = Along(mMoveDir, mMoveSpeed);
    if (config.mIsHaveAcceleration) {
        // The gained velocity is kept apart from mMoveSpeed, so it acts along the x and y axes
        // whatever the heading. An acceleration of 10 adds 5 after half a second.
        mCurAccelerationX += config.mAccelerationX * time;
        mCurAccelerationY += config.mAccelerationY * time;
        velocity.x += mCurAccelerationX;
        velocity.y += mCurAccelerationY;
    }
    ChangePosWithOutZ({velocity.x * time, velocity.y * time, 0});
}

void BattleBulletObjectData::MoveTowards(engine::Vector3 p, float step) {
    const float d = GameFunction::getDistanceByPoint(mPos, p);
    // Without this the division below would be by zero. For an offset of (3, 4) the distance is 5,
    // and a step of 2 moves by (1.2, 1.6).
    if (d == 0) return;
    ChangePosWithOutZ({(p.x - mPos.x) / d * step, (p.y - mPos.y) / d * step, 0});
}

void BattleBulletObjectData::Arrive(engine::Vector3 p) {
    mPos.x = p.x;
    mPos.y = p.y;
    CheckPosBoundary();
    // The place is set first because the strike measures from it. The large time pushes the delay
    // timer past any shorter delay; the already-struck flag then stops BattleUpdate from striking
    // again in the same frame.
    if (mCommonBulletConfig->mBulletDamageType == BulletDamageType::Delay) UpdateDelayDamage(10000);
    Finish();
}

void BattleBulletObjectData::UpdateSurround(float time) {
    // Nothing to circle around: it ends, as a homing projectile without a target does.
    if (!mCreater) {
        Finish();
        return;
    }
    const CommonBulletConfig& config = *mCommonBulletConfig;
    mCurSurroundDir = WrapOnce(mCurSurroundDir + config.mSurroundSpeedDir * time);
    // The place on the circle is opposite the stored angle: a stored 0 puts the projectile at 180,
    // on the negative x side of its creator.
    const float a = WrapOnce(mCurSurroundDir + 180);
    if (config.mIsSurroundSelfRotation) {
        mSelfRotationDir += config.mSurroundSelfRotation * time;
        if (mSelfRotationDir > 360) mSelfRotationDir -= 360;
    }
    float r = config.mSurroundRange;
    if (!config.mIsChangeRange) {
        mCurSurroundRange = r;
    } else {
        // The first step takes radius and speed from the template. Later steps keep their own
        // values, since the speed changes sign at the limits.
        if (mCurSurroundRange == kNotSet) mCurSurroundRange = config.mSurroundRange;
        if (mCurChangeRangeSpeed == kNotSet) mCurChangeRangeSpeed = config.mChangeRangeSpeed;
        r = mCurSurroundRange + mCurChangeRangeSpeed * time;
        const float lower = config.mChangeRangeLimit.Start;
        const float upper = config.mChangeRangeLimit.End;
        // A limit of 0 means none on that side. With a lower limit of 50, a radius that shrinks to
        // 47 is set to 50 and grows from then on; fabs gives the right direction whatever the sign
        // in the template.
        if (lower != 0 && r <= lower) {
            r = lower;
            mCurChangeRangeSpeed = std::fabs(config.mChangeRangeSpeed);
        }
        if (upper != 0 && r >= upper) {
            r = upper;
            mCurChangeRangeSpeed = -std::fabs(config.mChangeRangeSpeed);
        }
        mCurSurroundRange = r;
    }
    // Replaces the spin added above with a right angle to the radius: at 180 the sprite's angle is
    // 270 or 90.
    if (config.mIsChangeRotationBySpeedDir) mSelfRotationDir = config.mChangeRangeSpeed > 0 ? a + 90 : a - 90;
    const engine::Vector3 offset = Along(a, r);
    mPos.x = mCreater->mPos.x + offset.x;
    mPos.y = mCreater->mPos.y + offset.y;
    // The second circle is added to the outer place just written from the creator, so its offset
    // does not pile up over frames. Its rotation overrides the ones set before.
    if (config.mIsSelfSurround) {
        mCurSelfSurroundDir = WrapOnce(mCurSelfSurroundDir + config.mSelfSurroundSpeedDir * time);
        const float b = WrapOnce(mCurSelfSurroundDir + 180);
        const engine::Vector3 nested = Along(b, config.mSelfSurroundRange);
        mPos.x += nested.x;
        mPos.y += nested.y;
        mSelfRotationDir = b - 90;
    }
    CheckPosBoundary();
}

void BattleBulletObjectData::Onhurt(BattleHurtData& /*hData*/) {
    Dead();
}

void BattleBulletObjectData::Dead() {
    Finish();
}

// These are the kinds that are used up by hits; delayed and periodic projectiles are not ended by
// their hit count.
bool BattleBulletObjectData::IsContact() const {
    const BulletDamageType type = mCommonBulletConfig->mBulletDamageType;
    return type == BulletDamageType::None || type == BulletDamageType::CollisionAndDestroy;
}

bool BattleBulletObjectData::IsNeedDestroy() const {
    return IsContact() && mAlreadyAttackEnemyNum >= mCommonBulletConfig->mBulletCanAttackEnemyNum;
}

bool BattleBulletObjectData::CanLineAttack() const {
    // The exact comparison with 0 works because BattleUpdate stores a plain 0 once the delay has
    // run out.
    return mAppearDelayTimer == 0 && !mImmuneLineAttack;
}
