#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/units/BattleBaseObjectData.h"

class BattleHurtData;
class BattleUnitObjectData;
class CommonBulletConfig;

// The logic record of one live projectile: where it is, where it flies, whom it has hit and the
// counters of its strikes and children. Its template says how it moves and strikes; its view
// (BattleBulletObjectUnit) carries the blow it deals.
class BattleBulletObjectData : public BattleBaseObjectData {
  public:
    BattleBulletObjectData();
    ~BattleBulletObjectData() override;

    // Position at the origin, kind BULLET, fresh hit lists.
    void Init() override;

    float MoveDir() const { return mMoveDir; }
    void MoveDir(float dir) { mMoveDir = dir; }
    float MoveSpeed() const { return mMoveSpeed; }
    void MoveSpeed(float speed) { mMoveSpeed = speed; }
    float AttackRange() const { return mAttackRange; }
    void AttackRange(float range) { mAttackRange = range; }
    float AppearDelayTimer() const { return mAppearDelayTimer; }
    void AppearDelayTimer(float timer) { mAppearDelayTimer = timer; }
    BattleBaseObjectData* Creater() const { return mCreater; }
    void Creater(BattleBaseObjectData* creater) { mCreater = creater; }
    float SelfRotationDir() const { return mSelfRotationDir; }
    void SelfRotationDir(float dir) { mSelfRotationDir = dir; }

    // The unit or projectile that created it; records live until the battle ends.
    BattleBaseObjectData* mCreater = nullptr;
    float mAppearDelayTimer = 0;
    float mAttackRange = 0;
    float mMoveSpeed = 0;
    float mMoveDir = 0;
    int mDamageMode = 0;
    // The template it was made from (owned: clones live as long as their projectiles).
    std::shared_ptr<CommonBulletConfig> mCommonBulletConfig;
    std::shared_ptr<BattleHurtData> mBattleHurtData;
    float mDelayDamageTimer = 0;
    float mIntervalDamageTimer = 0;
    bool mIsAlreadyDelayDamage = false;
    // Units already hit; spread copies share the list object.
    std::shared_ptr<std::vector<BattleUnitObjectData*>> mAlreadyAttackUnit;
    std::vector<BattleBaseObjectData*> mProhibitAttackUnit;
    int mAlreadyAttackEnemyNum = 0;
    float mBattleBulletTimer = 0;
    bool mImmuneLineAttack = false;
    float mAimTargetDir = 0;
    bool mIsAlreadyFinishAim = false;
    float mCurAccelerationX = 0;
    float mCurAccelerationY = 0;
    float mCurSurroundDir = 0;
    float mCurSurroundRange = kNotSet;
    float mCurChangeRangeSpeed = kNotSet;
    float mSelfRotationDir = 0;
    float mCurSelfSurroundDir = 0;
    int mAlreadyContagionNum = 0;
    bool mIsAlreadyFirstInit = false;
    // Homing target.
    BattleBaseObjectData* mTargetEnemy = nullptr;
    engine::Vector3 mLastTargetPos;
    float mCurTriggerBulletsIntervalTime = 0;
    // Id of the firing skill: the key of its damage total.
    std::string mBelongSkill;

    // The orbit radius and its speed before their first orbit step.
    static constexpr float kNotSet = -9999;
};
