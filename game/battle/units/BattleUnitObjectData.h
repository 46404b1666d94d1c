#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/units/BattleBaseObjectData.h"
#include "battle/units/BattleUnitTypes.h"
#include "battle/units/ExecutionParameters.h"
#include "skill_assets/EventTriggerBaseType.h"
#include "tables/TableTypes.h"

class AttributeComponent;
class BattleBaseAI;
class BattleBuffData;
class BattleExecution;
class BattleHurtData;
class BattleSkillData;
class BattleWorld;
class EventComponent;
struct BattleMantisInfo;
enum class AttributeType : int;

// The logic record of every fighting unit: the player's mantises and heroes, enemies and bosses,
// duellists, summons and (through subclasses) the farm's creatures. It owns its attribute store,
// event dispatcher, AI, skills, executions and buffs.
class BattleUnitObjectData : public BattleBaseObjectData {
  public:
    // The record as a unit's record; null for none or a record of another kind.
    static BattleUnitObjectData* AsUnit(BattleBaseObjectData* object);

    // Played each time a unit uses its ace skill, beside the skill's own sound.
    static constexpr const char* kSuperSkillSound = "Sound/bosszhan.mp3";
    // The effect (by name: "Common/Battle/Prefab/" + name + ".prefab") shown where a unit uses its
    // ace skill.
    static constexpr const char* kSuperSkillEffect = "BaoQi";

    BattleUnitObjectData();
    ~BattleUnitObjectData() override;

    void Init() override;
    void BattleUpdate(float time) override;
    float GetMoveSpeed() const override;

    // The unit's own overridable steps, in their declared order.
    virtual std::string GetModID() const { return {}; }
    virtual void UpdateSkillList(float time);
    virtual void UpdateExecutionList(float time);
    virtual void UpdateAI(float time);
    virtual void UpdateMoveToTarget(float time, engine::Vector3 point);
    // One road step towards the target (the lock-on target when none): chapter battles only.
    virtual void UpdateMoveToLockOnTargetByRoad(float time, BattleUnitObjectData* targetUnit);
    virtual void UpdateMoveToPlayer(float /*time*/) {}
    virtual void UpdateMoveForward(float time, float angle);
    // Marks the unit dead once and tells the other units through their death events.
    virtual void Dead();
    virtual void Attack() {}
    // Alive, shown, active, not invincible and hit points above 0.
    virtual bool IsEnableAttacked() const;
    // A blow of this unit at the damage rate, with its crit roll; reads "AttackType" and "Target".
    virtual std::shared_ptr<BattleHurtData> GetBattleHurtData(float damageRate,
                                                              const ExecutionParameters* parameters);
    // Applies a blow: reduced in place by this unit's damage reduction, then hit points, events, death.
    virtual void Onhurt(BattleHurtData& hData);
    // The unit's own reaction to an event fired on it: rage.
    virtual void CheckTrigger(EventTriggerBaseType type, const ExecutionParameters& data);

    void InitAttribute();
    void InitUnitByBattleMantisInfo(std::shared_ptr<BattleMantisInfo> info, bool isSunmmon);
    // Puts the unit on the world position of its line-up cell (px, py) of its camp's grid.
    void ResetFormationWorldPos();

    // Skills.
    BattleSkillData* AddBaseAttackSkillById(const std::string& id);
    // A hero's ace fights at this level whatever its hero's level or stars.
    static constexpr int kAceSkillLevel = 1;
    BattleSkillData* AddSuperSkillById(const std::string& id);
    // The new record; it is kept in the list unless it is unique and the id is listed already (then
    // the unit still owns it, unlisted).
    BattleSkillData* AddSkillById(const std::string& id, int level);
    BattleSkillData* AddUniqueSkillById(const std::string& id);
    bool IsHaveSkillById(const std::string& id) const;
    BattleSkillData* GetSkillDataById(const std::string& id) const;
    void RemoveSkillById(const std::string& id, int level);
    void PresetSpecialSkill();
    void ShowTriggerSkill(const std::string& name, int level);
    bool CanBaseAttack() const;
    bool CanSuperskill() const;
    bool IsTargetInBaseAttackRange() const;
    bool IsPlayerInBaseAttackRange() const;
    bool IsPlayerInSkillRange(float range) const { return range >= 2; }
    bool IsHaveLockOnTarget() const;

    // Actions.
    bool IsHaveExecuteAction() const;
    void StartNewAction(std::unique_ptr<BattleExecution> e);
    void AddBattleExecution(std::unique_ptr<BattleExecution> e);
    void StartSkillById(const std::string& id, ExecutionParameters parameters);
    void StartBaseAttack(ExecutionParameters parameters);
    // Uses the ace skill now when it is ready, the battle goes on and the unit has a lock-on target:
    // it becomes the current action, aimed at the target.
    void StartSuperSkill();

    // Movement.
    void UpdateRandomMove(float time);
    // The path-finder cell under the unit, and that of its current road step ((-1, -1): none).
    engine::Vector2 GetCurMapNodePos() const;
    engine::Vector2 GetTarMapNodePos() const;

    // Hit points, mana and rage.
    int GetCurHp() const;
    int GetMaxHp() const;
    int GetCurMp() const;
    int GetMaxMp() const;
    int GetCurRage() const;
    int GetMaxRage() const;
    void RecoveryHp(float num);
    void RecoveryRage(float num);
    void RecoveryRageByKill();
    void RecoveryRageByOnhurt();
    void RecoveryRageByLineAttack() { RecoveryRage(0); }
    void UpdateRageRecovery(float time);
    bool isFullRage() const { return GetCurRage() == GetMaxRage(); }
    void UseAllRage();
    float GetRagePercent() const;
    float GetRageRecoveryTime() const;

    void ChangeAttributeByType(AttributeType type, float num);

    // Buffs: a unique buff already running stacks up to its cap or renews its timer instead.
    void AddBuffData(std::unique_ptr<BattleBuffData> buff);
    void AddBuffDataByValue(AttributeType t, float num, float d);
    // Takes the buff's effect back; it stays listed.
    void RemoveBuffData(BattleBuffData& buff);
    // The earliest listed unique buff of the id; none when there is none.
    BattleBuffData* GetBattleBuffDataByUniquenessId(const std::string& id) const;
    float GetRandomValue(float value, float range);
    MantisCareerType GetMantisCareerType() const;
    void SetCurBattleUnitState(BattleUnitState s) { mCurBattleUnitState = s; }
    // The view's moving flag (walk or idle animation).
    void SetViewMoving(bool moving) const;
    void DealAllBattlefielsEffect() {}

    float Attribute(AttributeType type) const;
    void SetAttribute(AttributeType type, float value);

    BattleUnitState mCurBattleUnitState = BattleUnitState::IDLE;
    std::unique_ptr<AttributeComponent> mAttributeComponent;
    std::unique_ptr<EventComponent> mEventComponent;
    std::unique_ptr<BattleBaseAI> mBattleBaseAI;
    std::unique_ptr<BattleExecution> mCurAction;
    bool mIsDead = false;
    bool mIsHitFly = false;
    bool mCanBulletHurt = true;
    std::string mUnitId;
    std::string mUnitMod;
    std::string mUnitName;
    std::string mUnitTitle;
    float mChapterValueScale = 1;
    float mChapterHpValueScale = 1;
    float mChapterAttackValueScale = 1;
    float mChapterSpeedValueScale = 1;
    int mEnemyType = 1;
    std::vector<BattleSkillData*> mBattleSkillDataList;
    std::vector<std::unique_ptr<BattleExecution>> mBattleExecutionList;
    BattleSkillData* mBaseAttackSkill = nullptr;
    BattleSkillData* mAceSkill = nullptr;
    BattleSkillData* mSpecialSkill = nullptr;
    bool mIsBoss = false;
    bool mIsPlayer = false;
    bool mIsComing = false;
    bool mIsWaitComing = false;
    float mComingTimer = 0;
    int mComingState = 0;
    bool mIsGuide = false;
    int mAlreadyHaveTurretNum = 0;
    int mAlreadyHaveSpiritNum = 0;
    float mStaticTime = 0;
    engine::Vector3 mCurTargetMovePos;
    bool mIsMoveToTargetPos = false;
    // Records never move and live until the battle ends, so the target may have left the list.
    BattleUnitObjectData* mCurLockOnTarget = nullptr;
    bool mIsFinishRoadMove = true;
    engine::Vector3 mCurRoadMoveTarget;
    std::shared_ptr<BattleMantisInfo> mBattleMantisInfo;
    std::vector<std::unique_ptr<BattleBuffData>> mBuffDataList;
    int mCurSkillNamePaintId = 0;
    BattleUnitType mBattleUnitType = BattleUnitType::COMMON;

  protected:
    // The world of this unit's AI, movement and damage (the duel's while a duel runs).
    static BattleWorld& World();
    void UpdateAlwaysSkill();
    void UpdateBuffData(float time);
    // One straight step of speed x time along angle, facing it, with the view's moving flag.
    void StepAlong(float time, float angle);

  private:
    // Fires the event on this unit with a fresh bag holding the parameters.
    void FireEvent(EventTriggerBaseType type, ExecutionParameters parameters = {});
    void TellDeath();
    void ApplyAttachments(const BattleMantisInfo& info);
    std::string ResolveBaseAttack(BattleMantisInfo& info);
    void AddTalentSkills(const BattleMantisInfo& info);
    // Every skill record the unit made, listed or not; freed with the unit.
    std::vector<std::unique_ptr<BattleSkillData>> mOwnedSkills;
    // Replaced actions, kept until the next frame: the old action may be the caller.
    std::vector<std::unique_ptr<BattleExecution>> mRetiredActions;
    BattleSkillData* MakeSkill(const std::string& id);
    // Puts the skill on cool-down and makes a new use of it, with the parameters, the current action.
    void StartActionOf(BattleSkillData& skill, ExecutionParameters parameters);
};
