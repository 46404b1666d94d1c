#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/units/BattleBaseObjectData.h"

class BattleBulletObjectUnit;
class BattleHurtData;
class BattleUnitObjectData;
class CommonBulletConfig;
class SkillConfig_Common;

// The logic record of one live projectile: where it is, where it flies, whom it has hit and the
// counters of its strikes and children. Its template says how it moves and strikes; its view
// (BattleBulletObjectUnit) carries the blow it deals.
class BattleBulletObjectData : public BattleBaseObjectData {
  public:
    BattleBulletObjectData();
    ~BattleBulletObjectData() override;

    // Position at the origin, kind BULLET, fresh hit lists.
    void Init() override;
    // One frame: appear delay, first-frame children, motion, strike, interval children, life.
    void BattleUpdate(float time) override;
    // The motion step of the template's mode.
    virtual void UpdateAI(float time);
    // Being hit ends a projectile.
    virtual void Onhurt(BattleHurtData& hData);
    virtual void Dead();
    virtual void Attack() {}
    virtual bool IsEnableAttacked() const { return true; }

    // The orbit step around the creator.
    void UpdateSurround(float time);
    // Strikes: the contact check (every hostile unit, or the homing target only), the delayed strike
    // and the periodic one.
    void UpdateCollision(float time);
    void UpdateDelayDamage(float time);
    void UpdateIntervalDamage(float time);
    void AttackEnemy(BattleUnitObjectData& unit);
    bool IsNeedAttackEnemy(const BattleUnitObjectData& unit) const;
    bool IsAlreadyAttack(const BattleUnitObjectData& unit) const;
    void AddAttackUnit(BattleUnitObjectData* unit);
    // Copies of the projectile for nearby enemies (contagion mode).
    void ContagionSelf();
    // The template's child projectiles, at this projectile's place.
    void CreateTriggerBullets();
    void FirstInit();
    bool IsNeedDestroy() const;
    bool CanLineAttack() const;
    void ResetIntervalDamageTimer(float leftTime) { mIntervalDamageTimer = leftTime; }
    // The view that shows it; none once the view is gone.
    BattleBulletObjectUnit* View() const;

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
    // The skill template that fired it: the shared asset's, or the child's own (then held here).
    const SkillConfig_Common* mSkillConfig_Common = nullptr;
    std::shared_ptr<const SkillConfig_Common> mOwnedSkillConfig;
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

  private:
    // Inactive, and its view marked for destruction.
    void Finish();
    // Lands on p (homing or target point): a delayed projectile strikes at once, then it ends.
    void Arrive(engine::Vector3 p);
    // Moves step units towards p.
    void MoveTowards(engine::Vector3 p, float step);
    void UpdateStraight(float time);
    void UpdateChildrenInterval(float time);
    // The impact effect at the projectile's place.
    void ShowBoom() const;
    bool IsContact() const;
    // The camp whose units this projectile's children and spread copies look for.
    BattleObjectCampType OpposingCamp() const;
    void MakeSpreadCopy(BattleUnitObjectData& candidate, const CommonBulletConfig& j);
    void MakeChild(const CommonBulletConfig& child);
};
