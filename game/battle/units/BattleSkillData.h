#pragma once
#include <memory>
#include <string>

#include "skill_assets/BattleBaseSkillType.h"
#include "skill_assets/EventTriggerBaseType.h"

class BattleExecution;
class BattleUnitObjectData;
namespace Vorn::Combat {
class SkillDataObject;
}

// One skill of one unit: the rules copied out of its skill asset, the cool-down and the trigger
// counters; it makes a fresh execution for each use.
class BattleSkillData {
  public:
    // Reads the asset from the resource cache (the battle opening preloads it); false, logged, when
    // it is not there: the caller then adds no skill.
    bool Init(const std::string& id, BattleUnitObjectData* owner);
    bool CanUse() const { return mCooldownTime == 0; }
    // Starts the cool-down, with the skill's sound.
    void CoolDown();
    // The cool-down length in force: the base attack's scales with its owner's attack speed (50 neutral).
    float GetCurCooldownValue() const;
    void BattleUpdate(float time);
    // A new execution for one use, the id stamped into the shared template; none (logged) when the
    // asset is missing or has no template or no battle execution for it. The caller sets its
    // parameters and creator.
    std::unique_ptr<BattleExecution> CreateExecution();
    float GetSkillCheckRange() const { return mCheckRange; }
    const std::string& GetSkillName() const { return mSkillId; }
    void ChangeCheckRangeByAttackRange(float num) { mCheckRange *= num; }
    void ChangeCooldownValueByAttackSpeed(float num) { mCooldownValue /= num; }
    void LevelUp() { ++mLevel; }
    // How far the cool-down has filled, 0 to 1; a length of 0 or below reads 0.
    float GetCoolDownPercent() const;

    float GetCurTriggerNeedMoveDis() const;
    void ResetNeedMoveDis(float leftDis) { mNeedMoveDis = GetCurTriggerNeedMoveDis() - leftDis; }
    bool CheckFinishNeedMoveDis(float dis);
    bool IsNeedCount() const { return mIsNeedCount; }
    bool IsFinishNeedCount(float num);
    void ResetCount(float leftDis);

    std::string mSkillId;
    std::shared_ptr<Vorn::Combat::SkillDataObject> mSkillData;
    float mCooldownTime = 0;
    float mCooldownValue = 0;
    BattleBaseSkillType mBattleBaseSkillType = BattleBaseSkillType::ACTIVE;
    EventTriggerBaseType mTriggerType = EventTriggerBaseType::None;
    int mTriggerProbability = 0;
    float mNeedMoveDis = 0;
    float mNeedRage = 0;
    std::string mNeedItemId;
    int mSkillUsePriority = 0;
    bool mIsUnique = false;
    int mLevel = 1;
    int mUniqueKey = 1;
    BattleUnitObjectData* mOwner = nullptr;
    int mRelationUnitKey = -1;
    float mCheckRange = 0;
    bool mIsNeedCount = false;
    float mCountValue = 0;
    bool mIsBaseAttack = false;

  private:
    void CopyRules();
};
