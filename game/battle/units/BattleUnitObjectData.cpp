/*
 * Runs one unit of a battle: its attributes, skills, actions, movement, damage and death. Init
 * builds the components and rolls starting attributes, then InitUnitByBattleMantisInfo lays a
 * record's values and skills over them. BattleUpdate steps the AI and current action, then
 * cool-downs, executions, always-on skills and buffs. A hit is built by the attacker's
 * GetBattleHurtData and taken by the victim's Onhurt, which may lead to Dead and TellDeath; events
 * fired on the way let skills react. The unit owns its skills and executions, while lock-on
 * targets are plain pointers.
 */
#include "battle/units/BattleUnitObjectData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleBuffData.h"
#include "battle/units/BattleCommonAI.h"
#include "battle/units/BattleEffectSpawn.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleWorld.h"
#include "battle/units/EventComponent.h"
#include "battle/units/MapMsg.h"
#include "battle/units/Saturate.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "model/BattleMantisInfo.h"
#include "model/GameFunction.h"
#include "skill_assets/AttributeType.h"
#include "tables/StaticDataInterface.h"

namespace {

// Rounds up before the conversion to int, so 0.2 HP left still reads as 1 and not as 0.
int Ceil(float value) {
    return Saturate(std::ceil(value));
}

// The SkillConfig of a talent row, or empty (logged) when the row is missing.
std::string TalentSkill(const std::string& talentId) {
    const auto* row = StaticDataInterface::Talent.GetTalentByID(talentId);
    if (!row) {
        Log::Warning("战斗单位天赋不存在：" + talentId);
        return {};
    }
    return row->SkillConfig;
}

}  // namespace

// Gives null for null and for objects that are not units; the type tag is what makes the
// static_cast valid.
BattleUnitObjectData* BattleUnitObjectData::AsUnit(BattleBaseObjectData* object) {
    if (!object || object->mBaseType != BattleBaseObjectType::UNIT) return nullptr;
    return static_cast<BattleUnitObjectData*>(object);
}

// Defaulted here and not inline, because the types held by the unique_ptr members are complete in
// this file.
BattleUnitObjectData::BattleUnitObjectData() = default;
BattleUnitObjectData::~BattleUnitObjectData() = default;

// The battle currently switched in, which is the duel's during a duel. Code that needs the
// chapter's own map, host or flags asks BattleWorld::Chapter() instead.
BattleWorld& BattleUnitObjectData::World() {
    return BattleWorld::Switched();
}

// Has to run before the unit is updated or hurt, since those paths use the components without a
// null check. The attribute component is made before InitAttribute, because SetAttribute silently
// does nothing without it.
void BattleUnitObjectData::Init() {
    BattleBaseObjectData::Init();
    mCurBattleUnitState = BattleUnitState::IDLE;
    mAttributeComponent = std::make_unique<AttributeComponent>();
    mAttributeComponent->Init();
    mEventComponent = std::make_unique<EventComponent>(this);
    mBattleSkillDataList.clear();
    mBattleExecutionList.clear();
    mBattleBaseAI = std::make_unique<BattleCommonAI>(this);
    InitAttribute();
}

// Reads 0 while there is no component, so a unit that has not been through Init has no HP and
// cannot be attacked.
float BattleUnitObjectData::Attribute(AttributeType type) const {
    return mAttributeComponent ? mAttributeComponent->GetAbilityByType(type) : 0.0f;
}

void BattleUnitObjectData::SetAttribute(AttributeType type, float value) {
    if (mAttributeComponent) mAttributeComponent->SetAbilityByType(type, value);
}

// Rolls a playable set of values around fixed centres, such as 80 to 120 for MaxHp. MaxHp comes
// first because Hp is copied from it, so the unit starts at full health.
void BattleUnitObjectData::InitAttribute() {
    BattleWorld& world = World();
    SetAttribute(AttributeType::MaxHp, world.RandomRange(80.0f, 120.0f));
    SetAttribute(AttributeType::Hp, Attribute(AttributeType::MaxHp));
    SetAttribute(AttributeType::Attack, world.RandomRange(16.0f, 24.0f));
    SetAttribute(AttributeType::MagicPower, world.RandomRange(16.0f, 24.0f));
    SetAttribute(AttributeType::MoveSpeed, world.RandomRange(1.0f, 3.0f));
    SetAttribute(AttributeType::AttackCoolDownValue, world.RandomRange(1.6f, 2.4f));
    SetAttribute(AttributeType::AttackCoolDownTimer, 0);
    SetAttribute(AttributeType::AttackRange, world.RandomRange(0.8f, 1.2f));
    SetAttribute(AttributeType::AttackSpeed, 1);
    SetAttribute(AttributeType::Armor, world.RandomRange(16.0f, 24.0f));
    SetAttribute(AttributeType::MagicResistance, world.RandomRange(16.0f, 24.0f));
    SetAttribute(AttributeType::CritDamageAddition, 0.5f);
}

// The record must not be null, as it is used at once. Init must have run before, and the view must
// be attached by now if the body parts are to be applied. The record is shared, not copied, and
// resolving the base attack may change it.
void BattleUnitObjectData::InitUnitByBattleMantisInfo(std::shared_ptr<BattleMantisInfo> info,
                                                      bool isSunmmon) {
    mBattleMantisInfo = std::move(info);
    BattleMantisInfo& record = *mBattleMantisInfo;
    if (!record.isBoss && !record.isHero) ApplyAttachments(record);
    // Done before the record's attributes are written, so the check range is scaled by the
    // AttackRange in force at this point, which after Init is the rolled 0.8 to 1.2.
    AddBaseAttackSkillById(ResolveBaseAttack(record));
    for (const auto& [attribute, value] : record.attributes) SetAttribute(attribute, value);
    // Comes after the loop so that it picks up the record's MaxHp; an Hp value in the record is
    // overwritten by it.
    SetAttribute(AttributeType::Hp, Attribute(AttributeType::MaxHp));
    // Rolled again here, so a MoveSpeed in the record has no effect.
    SetAttribute(AttributeType::MoveSpeed, World().RandomRange(1.0f, 3.0f));
    // A duel unit gets neither talent skills nor a formation position.
    if (BattleWorld::IsDuelRunning()) return;
    AddTalentSkills(record);
    Log::Debug("InitUnitByBattleMantisInfo pos = " + std::to_string(record.px) + "|" +
               std::to_string(record.py));
    // A summoned unit keeps the position it already has instead of taking a formation cell.
    if (isSunmmon) return;
    ResetFormationWorldPos();
}

// Turns the record's formation cell, px and py, into a world position for the unit's camp. Without
// a record or a scene host the position stays as it is.
void BattleUnitObjectData::ResetFormationWorldPos() {
    if (!mBattleMantisInfo) return;
    if (BattleSceneHost* host = BattleWorld::Chapter().GetSceneHost())
        SetPos(host->GetFormationWorldPos(mCampType, mBattleMantisInfo->px, mBattleMantisInfo->py));
}

void BattleUnitObjectData::ApplyAttachments(const BattleMantisInfo& info) {
    if (!mBattleBaseObjectUnit) return;
    // Looks up the view's attachment name for one part. A part absent from the record is looked up
    // under an empty id; when no row is found the result is empty and the caller leaves that
    // attachment unchanged.
    auto modOf = [&](MantisPartType part) -> std::optional<std::string> {
        const auto it = info.parts.find(part);
        const std::string id = it == info.parts.end() ? std::string() : it->second;
        const auto* row = StaticDataInterface::MantisBodyParts.GetMantisPart(id);
        if (!row) {
            Log::Warning("战斗单位部位不存在：" + id);
            return std::nullopt;
        }
        return row->Mod;
    };
    for (MantisPartType part : {MantisPartType::Head, MantisPartType::Body, MantisPartType::Claw})
        if (auto mod = modOf(part)) mBattleBaseObjectUnit->ChangeAttachment(part, *mod);
    // A unit that has not moulted takes the fixed wing attachment "0" without a table lookup,
    // whatever wing its record holds.
    if (info.moltTimes == 0) {
        mBattleBaseObjectUnit->ChangeAttachment(MantisPartType::Wing, "0");
    } else if (auto mod = modOf(MantisPartType::Wing)) {
        mBattleBaseObjectUnit->ChangeAttachment(MantisPartType::Wing, *mod);
    }
}

// Returns the id of the base attack to add. For a hero this also adds the super skill, so it
// should run once per set-up; the hero row's NormalAttack wins, and the record's own attack is
// used when the row is missing or names none.
std::string BattleUnitObjectData::ResolveBaseAttack(BattleMantisInfo& info) {
    if (info.isHero) {
        const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(info.ID);
        Log::Debug("mBattleMantisInfo.ID === " + info.ID);
        if (!hero) {
            Log::Warning("战斗单位英雄不存在：" + info.ID);
            return info.baseAttack;
        }
        Log::Debug("mantisHeroData.SuperSkill === " + hero->SuperSkill);
        if (std::string skill = TalentSkill(hero->SuperSkill); !skill.empty()) AddSuperSkillById(skill);
        return hero->NormalAttack.empty() ? info.baseAttack : hero->NormalAttack;
    }
    // These two generic ids are replaced inside the record itself. CommonShoot gets a random
    // number, for example CommonShoot9, and since that no longer equals CommonShoot, a later
    // set-up from the same record keeps the same shot.
    if (info.baseAttack == "NormalAttack2") {
        info.baseAttack = "NormalAttack4";
    } else if (info.baseAttack == "CommonShoot") {
        info.baseAttack = "CommonShoot" + std::to_string(World().RandomRange(8, 11));
    }
    return info.baseAttack;
}

void BattleUnitObjectData::AddTalentSkills(const BattleMantisInfo& info) {
    for (const auto& [key, talent] : info.talentInfos) {
        const std::string skill = TalentSkill(talent.Id);
        Log::Debug("init talent SkillConfig === " + skill);
        Log::Debug("init talent tInfo.Value.level === " + std::to_string(talent.level));
        // Covers both a missing talent row and a row that names no skill; the remaining talents
        // are still added.
        if (skill.empty()) continue;
        AddSkillById(skill, talent.level);
    }
}

void BattleUnitObjectData::BattleUpdate(float time) {
    // Actions replaced during the last step are destroyed here, when none of them can still be
    // running. Freeing them in StartNewAction could destroy an action in the middle of its own
    // update.
    mRetiredActions.clear();
    BattleBaseObjectData::BattleUpdate(time);
    // A unit still waiting or arriving gets the base update and nothing more: no AI, cool-downs,
    // executions or buffs.
    if (mIsWaitComing || mIsComing) return;
    UpdateAI(time);
    // Runs before UpdateAlwaysSkill, so a skill whose cool-down reaches 0 in this step can fire in
    // the same step.
    UpdateSkillList(time);
    UpdateExecutionList(time);
    UpdateAlwaysSkill();
    UpdateBuffData(time);
}

float BattleUnitObjectData::GetMoveSpeed() const {
    return Attribute(AttributeType::MoveSpeed);
}

void BattleUnitObjectData::UpdateSkillList(float time) {
    for (BattleSkillData* skill : mBattleSkillDataList) skill->BattleUpdate(time);
}

void BattleUnitObjectData::UpdateExecutionList(float time) {
    // An execution may add another while it runs: index loop, size re-read.
    for (size_t i = 0; i < mBattleExecutionList.size(); ++i) mBattleExecutionList[i]->BattleUpdate(time);
    // Finished executions do nothing when stepped, so dropping them after the pass changes nothing.
    std::erase_if(mBattleExecutionList, [](const auto& e) { return e->IsFinish(); });
}

void BattleUnitObjectData::UpdateAI(float time) {
    // These states also stop the current action, the attack timer and the automatic super skill,
    // as they are all stepped below. Skill cool-downs and executions go on, being updated
    // elsewhere.
    if (mIsStatic || mIsDead || mIsGuide || mIsHide) return;
    mBattleBaseAI->BattleUpdate(time);
    // The AI goes first, so an action it has just started gets its first update in this same step.
    if (mCurAction) mCurAction->BattleUpdate(time);
    // The timer is brought back to exactly 0 once it passes it: 0.01 left minus a step of 0.016
    // gives -0.006, which becomes 0. A negative rest would pass this test again and keep falling.
    if (Attribute(AttributeType::AttackCoolDownTimer) != 0) {
        mAttributeComponent->ChangeBaseAbilityByType(AttributeType::AttackCoolDownTimer, -time);
        if (Attribute(AttributeType::AttackCoolDownTimer) <= 0)
            SetAttribute(AttributeType::AttackCoolDownTimer, 0);
    }
    // The auto-fight flag is the chapter manager's, also in the duel.
    if (mAceSkill && (BattleWorld::Chapter().IsAutoFight() || mCampType == BattleObjectCampType::ENEMY))
        StartSuperSkill();
}

// Starts skills that trigger by themselves whenever their cool-down is over. They run beside the
// current action as separate executions and do not interrupt it.
void BattleUnitObjectData::UpdateAlwaysSkill() {
    if (mIsDead || mIsHide) return;
    // Goes by index and reads the size again, so the loop stays valid if a started execution adds
    // a skill.
    for (size_t i = 0; i < mBattleSkillDataList.size(); ++i) {
        BattleSkillData* skill = mBattleSkillDataList[i];
        if (skill->mCooldownTime != 0 || skill->mTriggerType != EventTriggerBaseType::Always) continue;
        Log::Debug("触发技能：" + skill->GetSkillName());
        ShowTriggerSkill(skill->GetSkillName(), skill->mLevel);
        // The cool-down has not started yet, so without a target the skill is tried again on the
        // next step.
        if (!mCurLockOnTarget) continue;
        auto execution = skill->CreateExecution();
        if (!execution) continue;
        execution->parameters["MoveDir"] = GetMoveAngle(mPos, mCurLockOnTarget->mPos);
        execution->parameters["TargetEnemy"] = mCurLockOnTarget;
        // Creator and parameters have to be in place before AddBattleExecution, which starts the
        // execution immediately.
        execution->mCreater = this;
        AddBattleExecution(std::move(execution));
        skill->CoolDown();
    }
}

// Creates a skill and keeps it in mOwnedSkills; the skill list and the special pointers merely
// refer to it. Each skill is a separate heap object, so those pointers stay valid while the
// container grows. Gives null, and keeps nothing, when Init fails.
BattleSkillData* BattleUnitObjectData::MakeSkill(const std::string& id) {
    auto skill = std::make_unique<BattleSkillData>();
    if (!skill->Init(id, this)) return nullptr;
    mOwnedSkills.push_back(std::move(skill));
    return mOwnedSkills.back().get();
}

// A failed creation also clears mBaseAttackSkill, after which the base attack checks answer false
// and StartBaseAttack does nothing.
BattleSkillData* BattleUnitObjectData::AddBaseAttackSkillById(const std::string& id) {
    BattleSkillData* skill = MakeSkill(id);
    mBaseAttackSkill = skill;
    if (!skill) return nullptr;
    mBattleSkillDataList.push_back(skill);
    skill->mIsBaseAttack = true;
    // Scaled once, when the skill is added: a range of 2 with an AttackRange of 1.1 becomes 2.2,
    // and later attribute changes do not reach it from here.
    skill->mCheckRange *= Attribute(AttributeType::AttackRange);
    return skill;
}

// Like the base attack, a failed creation leaves no super skill. The level is fixed and does not
// come from the record.
BattleSkillData* BattleUnitObjectData::AddSuperSkillById(const std::string& id) {
    BattleSkillData* skill = MakeSkill(id);
    mAceSkill = skill;
    if (!skill) return nullptr;
    skill->mLevel = kAceSkillLevel;
    mBattleSkillDataList.push_back(skill);
    return skill;
}

BattleSkillData* BattleUnitObjectData::AddSkillById(const std::string& id, int level) {
    BattleSkillData* skill = MakeSkill(id);
    if (!skill) return nullptr;
    skill->mLevel = level;
    // A second copy of a unique skill is still created and returned but not listed, so it is
    // neither updated nor found by id. Skills that are not unique may be listed several times.
    if (!(skill->mIsUnique && IsHaveSkillById(id))) mBattleSkillDataList.push_back(skill);
    PresetSpecialSkill();
    return skill;
}

// Null means either that the unit already has the skill or that it could not be created.
BattleSkillData* BattleUnitObjectData::AddUniqueSkillById(const std::string& id) {
    return IsHaveSkillById(id) ? nullptr : AddSkillById(id, 1);
}

bool BattleUnitObjectData::IsHaveSkillById(const std::string& id) const {
    return GetSkillDataById(id) != nullptr;
}

// Searches from the end, so among several skills with one id the latest added is found.
BattleSkillData* BattleUnitObjectData::GetSkillDataById(const std::string& id) const {
    for (size_t i = mBattleSkillDataList.size(); i-- > 0;)
        if (mBattleSkillDataList[i]->mSkillId == id) return mBattleSkillDataList[i];
    return nullptr;
}

// Takes out at most one skill, the latest with both this id and this level. The object stays in
// mOwnedSkills, so pointers to it remain valid after the removal.
void BattleUnitObjectData::RemoveSkillById(const std::string& id, int level) {
    for (size_t i = mBattleSkillDataList.size(); i-- > 0;) {
        BattleSkillData* skill = mBattleSkillDataList[i];
        if (skill->mSkillId != id || skill->mLevel != level) continue;
        mBattleSkillDataList.erase(mBattleSkillDataList.begin() + static_cast<std::ptrdiff_t>(i));
        // A key of -1 means the skill has no unit tied to it; otherwise that unit leaves the
        // chapter together with the skill.
        if (skill->mRelationUnitKey != -1) BattleWorld::Chapter().DestroyUnitByKey(skill->mRelationUnitKey);
        break;
    }
    PresetSpecialSkill();
}

// Worked out afresh after skills are added by AddSkillById or removed, so the pointer cannot keep
// naming a removed skill. With several candidates the last in the list wins.
void BattleUnitObjectData::PresetSpecialSkill() {
    mSpecialSkill = nullptr;
    for (BattleSkillData* skill : mBattleSkillDataList)
        if (skill->mTriggerType == EventTriggerBaseType::ActiveUseSkill) mSpecialSkill = skill;
}

// Shows the skill's name in one of the view's floats and moves on to the next, so names shown in
// quick succession use different floats. An inactive unit or one without a view shows none.
void BattleUnitObjectData::ShowTriggerSkill(const std::string& name, int level) {
    Log::Debug("ShowTriggerSkill name = " + name);
    Log::Debug("ShowTriggerSkill level = " + std::to_string(level));
    Log::Debug("ShowTriggerSkill mCurSkillNamePaintId = " + std::to_string(mCurSkillNamePaintId));
    if (!mIsActive || !mBattleBaseObjectUnit) return;
    const int count = mBattleBaseObjectUnit->ShowSkillNameFloat(mCurSkillNamePaintId, name, level);
    // A template without floats shows nothing (there is no float to index).
    if (count == 0) return;
    // Wraps round the number of floats: with 3 of them, index 2 is followed by 0.
    mCurSkillNamePaintId = (mCurSkillNamePaintId + 1) % count;
}

bool BattleUnitObjectData::CanBaseAttack() const {
    return mBaseAttackSkill && mBaseAttackSkill->mCooldownTime == 0;
}

bool BattleUnitObjectData::CanSuperskill() const {
    return mAceSkill && mAceSkill->mCooldownTime == 0;
}

// A target exactly at the range counts as inside; without a target or a base attack the answer is
// false.
bool BattleUnitObjectData::IsTargetInBaseAttackRange() const {
    if (!mCurLockOnTarget || !mBaseAttackSkill) return false;
    return GameFunction::getDistanceByPoint(mPos, mCurLockOnTarget->mPos) <=
           mBaseAttackSkill->GetSkillCheckRange();
}

// Measures no distance: it tells whether the base attack's check range is at least 2.
bool BattleUnitObjectData::IsPlayerInBaseAttackRange() const {
    return mBaseAttackSkill && mBaseAttackSkill->GetSkillCheckRange() >= 2;
}

// A target that is set but dead, hidden, inactive or invincible does not count.
bool BattleUnitObjectData::IsHaveLockOnTarget() const {
    return mCurLockOnTarget && mCurLockOnTarget->IsEnableAttacked();
}

bool BattleUnitObjectData::IsHaveExecuteAction() const {
    return mCurAction && !mCurAction->IsFinish();
}

// Replaces the current action, first finishing one that still runs. The old object is parked until
// the next BattleUpdate, because this may be called from inside it. Unlike AddBattleExecution, it
// does not call StartExecution.
void BattleUnitObjectData::StartNewAction(std::unique_ptr<BattleExecution> e) {
    if (IsHaveExecuteAction()) mCurAction->FinishExecution();
    if (mCurAction) mRetiredActions.push_back(std::move(mCurAction));
    mCurAction = std::move(e);
}

// The execution must not be null. When this happens during UpdateExecutionList, the new one is
// reached in the same pass, and the one running stays in place in memory since the list holds
// pointers.
void BattleUnitObjectData::AddBattleExecution(std::unique_ptr<BattleExecution> e) {
    e->StartExecution();
    mBattleExecutionList.push_back(std::move(e));
}

void BattleUnitObjectData::StartSkillById(const std::string& id, ExecutionParameters parameters) {
    if (BattleSkillData* skill = GetSkillDataById(id)) StartActionOf(*skill, std::move(parameters));
}

// The Attack event goes out before the action is created, so skills reacting to it start even if
// the base attack then yields no execution.
void BattleUnitObjectData::StartBaseAttack(ExecutionParameters parameters) {
    if (!mBaseAttackSkill) return;
    FireEvent(EventTriggerBaseType::Attack);
    StartActionOf(*mBaseAttackSkill, std::move(parameters));
}

// Does nothing while there is no target or the skill cools down, so UpdateAI can call it on every
// step.
void BattleUnitObjectData::StartSuperSkill() {
    if (!mAceSkill || !mCurLockOnTarget) return;
    // The game-over flag and the scene are those of the battle being fought (the duel's in a duel).
    BattleWorld& world = World();
    if (world.IsGameOver() || mAceSkill->mCooldownTime != 0) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kSuperSkillSound, true, 1);
    SetViewMoving(false);
    const float angle = GetMoveAngle(BodyPos(), mCurLockOnTarget->mPos);
    ChangeDirectionByAngle(angle);
    // The values are stored as std::any, so a reader has to ask for exactly float and
    // BattleUnitObjectData*.
    StartActionOf(*mAceSkill, {{"MoveDir", angle}, {"TargetEnemy", mCurLockOnTarget}});
    BattleEffectSpawn burst;
    burst.res = kSuperSkillEffect;
    burst.pos = {mPos.x, mPos.y, 0};
    world.CreateEffect(burst);
}

// Does not check the cool-down; callers do that where it matters. The cool-down starts first, so a
// skill that yields no execution still spends it, and the current action then goes on undisturbed.
void BattleUnitObjectData::StartActionOf(BattleSkillData& skill, ExecutionParameters parameters) {
    skill.CoolDown();
    auto execution = skill.CreateExecution();
    if (!execution) return;
    execution->mCreater = this;
    execution->parameters = std::move(parameters);
    StartNewAction(std::move(execution));
}

void BattleUnitObjectData::SetViewMoving(bool moving) const {
    if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->SetMoveStatus(moving);
}

// Moves by speed times time along an angle in degrees, with 0 to the right and 90 along positive
// y. At speed 2 for 0.5 seconds and 90 degrees the unit moves by about (0, 1). There is no arrival
// check, so callers that must stop at a point test the distance first.
void BattleUnitObjectData::StepAlong(float time, float angle) {
    ChangeDirectionByAngle(angle);
    const float step = GetMoveSpeed() * time;
    const float radians = angle * 3.14159265358979f / 180.0f;
    ChangePosWithOutZ({step * std::cos(radians), step * std::sin(radians), 0});
    SetViewMoving(true);
}

void BattleUnitObjectData::UpdateMoveToTarget(float time, engine::Vector3 point) {
    StepAlong(time, GetMoveAngle(mPos, point));
}

void BattleUnitObjectData::UpdateMoveForward(float time, float angle) {
    // -1 stands for straight ahead: 180 degrees when facing left, otherwise 0. A real angle of
    // exactly -1 therefore cannot be asked for.
    if (angle == -1) angle = mCurDirection == BattleObjectDirectionType::LEFT ? 180.0f : 0.0f;
    StepAlong(time, angle);
}

engine::Vector2 BattleUnitObjectData::GetCurMapNodePos() const {
    return MapMsg::GetMapNodePosByWorldPos({mPos.x, mPos.y});
}

engine::Vector2 BattleUnitObjectData::GetTarMapNodePos() const {
    // (-1, -1) tells that the unit is not on its way to a node.
    if (mIsFinishRoadMove) return {-1, -1};
    return MapMsg::GetMapNodePosByWorldPos({mCurRoadMoveTarget.x, mCurRoadMoveTarget.y});
}

// Walks one map node at a time. A new road is sought only after the last node is reached, so the
// unit follows a moving target from node to node, and a change of targetUnit takes effect at the
// next one. The map is the chapter's.
void BattleUnitObjectData::UpdateMoveToLockOnTargetByRoad(float time, BattleUnitObjectData* targetUnit) {
    BattleWorld& chapter = BattleWorld::Chapter();
    if (mIsFinishRoadMove) {
        const BattleUnitObjectData* goalUnit = targetUnit ? targetUnit : mCurLockOnTarget;
        MapMsg* map = chapter.GetMapMsg();
        if (!goalUnit || !map) return;
        const MapRoad road = map->FindRoad(GetCurMapNodePos(), goalUnit->GetCurMapNodePos());
        // The finished flag stays set, so the search is repeated on the next call.
        if (road.empty()) return;
        const engine::Vector2 centre = MapMsg::GetWorldPosByMapNodePos(road.front());
        // Moves the stopping point off the centre, so units heading for one node need not stand on
        // the same spot.
        const engine::Vector2 offset = map->GetOffsetPos(0.2f, chapter.BattleRandom());
        mCurRoadMoveTarget = {centre.x + offset.x, centre.y + offset.y, 0};
        mIsFinishRoadMove = false;
    }
    const float angle = GetMoveAngle(mPos, mCurRoadMoveTarget);
    ChangeDirectionByAngle(angle);
    // When the rest of the way fits into this step, the unit is put exactly on the point: at speed
    // 2 and 0.1 seconds that is within 0.2. A full step would overshoot and make it turn back.
    if (GameFunction::getDistanceByPoint(mPos, mCurRoadMoveTarget) <= GetMoveSpeed() * time) {
        SetPosWithOutZ(mCurRoadMoveTarget);
        mIsFinishRoadMove = true;
        SetViewMoving(true);
        return;
    }
    StepAlong(time, angle);
}

void BattleUnitObjectData::UpdateRandomMove(float time) {
    BattleWorld& world = World();
    // The call that picks a new point, with both coordinates between -9 and 9, does not move the
    // unit; walking starts on the next call.
    if (!mIsMoveToTargetPos) {
        mCurTargetMovePos.x = world.RandomRange(-9.0f, 9.0f);
        mCurTargetMovePos.y = world.RandomRange(-9.0f, 9.0f);
        mIsMoveToTargetPos = true;
        return;
    }
    const float angle = GetMoveAngle(mPos, mCurTargetMovePos);
    ChangeDirectionByAngle(angle);
    if (GameFunction::getDistanceByPoint(mPos, mCurTargetMovePos) <= GetMoveSpeed() * time) {
        SetPosWithOutZ(mCurTargetMovePos);
        mIsMoveToTargetPos = false;
        SetViewMoving(true);
        return;
    }
    StepAlong(time, angle);
}

// The flag is set before anything else, so a second call, even from an event fired below, returns
// at once.
void BattleUnitObjectData::Dead() {
    if (mIsDead) return;
    mIsDead = true;
    SetViewMoving(false);
    if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->StartHpBarDisappear();
    // Units of other types die without the Dead event and without telling the rest.
    if (mBattleUnitType != BattleUnitType::COMMON) return;
    FireEvent(EventTriggerBaseType::Dead);
    TellDeath();
}

// Every other active unit hears of the death: its own camp as SelfDead, the other camp as EnemyDead,
// everyone as CommonDead. Death events only start skills, so no unit dies inside this pass.
void BattleUnitObjectData::TellDeath() {
    BattleWorld& world = World();
    const auto tell = [this](const std::vector<BattleUnitObjectData*>& units, EventTriggerBaseType type) {
        for (BattleUnitObjectData* unit : units)
            if (unit != this && unit->mIsActive) unit->FireEvent(type);
    };
    tell(world.GetAppointCampUnitList(mCampType), EventTriggerBaseType::SelfDead);
    tell(world.GetAppointCampUnitList(BattleWorld::GetEnemyCampType(mCampType)),
         EventTriggerBaseType::EnemyDead);
    // The object list holds more than units, so the units are copied out first and the events run
    // over the copy, not over the list itself.
    std::vector<BattleUnitObjectData*> everyone;
    for (BattleBaseObjectData* object : world.GetBattleObjectList())
        if (object->mBaseType == BattleBaseObjectType::UNIT)
            everyone.push_back(static_cast<BattleUnitObjectData*>(object));
    tell(everyone, EventTriggerBaseType::CommonDead);
}

void BattleUnitObjectData::FireEvent(EventTriggerBaseType type, ExecutionParameters parameters) {
    TriggerData data(std::move(parameters));
    mEventComponent->TriggerEvent(type, data);
}

// Builds the hit without applying it. The damage is the rate times Attack, rounded up, and a
// critical hit is rounded up again: rate 1.5 with Attack 21 gives 31.5, so 32, and with an
// addition of 0.5 a critical hit does 48. The parameters may be null.
std::shared_ptr<BattleHurtData> BattleUnitObjectData::GetBattleHurtData(
    float damageRate, const ExecutionParameters* parameters) {
    Log::Debug("GetBattleHurtData start");
    auto data = std::make_shared<BattleHurtData>();
    data->mAttacker = this;
    if (parameters) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // so the default attack type then stays.
        if (auto it = parameters->find("AttackType"); it != parameters->end())
            if (const auto* type = std::any_cast<AttackType>(&it->second)) data->mAttackType = *type;
        if (parameters->contains("Target")) {
            // Every enemy kind takes the same damage.
            constexpr float kEnemyTypeDamageBouns = 1;
            damageRate *= kEnemyTypeDamageBouns;
            Log::Debug("GetBattleHurtData enemyTypeDamageBouns === " + std::to_string(kEnemyTypeDamageBouns));
        }
    }
    data->mDamage = std::ceil(damageRate * Attribute(AttributeType::Attack));
    // The probability is a fraction scaled to ten-thousandths: 0.25 becomes 2500, and a drawn key
    // up to 2500 is critical.
    const float critP = Attribute(AttributeType::CritProbability) * 10000;
    const int critKey = World().RandomRange(0, 10000);
    Log::Debug("GetBattleHurtData critP === " + std::to_string(critP));
    Log::Debug("GetBattleHurtData critKey === " + std::to_string(critKey));
    if (critP >= static_cast<float>(critKey)) {
        const float addition = Attribute(AttributeType::CritDamageAddition);
        Log::Debug("GetBattleHurtData IsCrit === " + std::to_string(addition));
        data->mIsCrit = true;
        data->mDamage = std::ceil(data->mDamage * (1 + addition));
    }
    Log::Debug("GetBattleHurtData data.Damage === " + std::to_string(data->mDamage));
    Log::Debug("GetBattleHurtData end");
    return data;
}

// Changes the passed data: afterwards mDamage holds the reduced damage, for example 70 from 100 at
// a reduction of 0.3. A unit that is dead, hidden, inactive or invincible takes nothing and fires
// no event.
void BattleUnitObjectData::Onhurt(BattleHurtData& hData) {
    if (Attribute(AttributeType::Hp) <= 0 || !IsEnableAttacked()) return;
    if (hData.mAttacker)
        hData.mAttacker->FireEvent(hData.mIsCrit ? EventTriggerBaseType::Crit
                                                 : EventTriggerBaseType::NotCrit);
    // A reduction above 1 would otherwise heal.
    hData.mDamage = std::max(hData.mDamage * (1 - Attribute(AttributeType::CommonDamageReduce)), 0.0f);
    if (mBattleBaseObjectUnit) {
        mBattleBaseObjectUnit->StartHurtAnim();
        mBattleBaseObjectUnit->StartHpBarAppear();
    }
    // The number shown is an int, while the HP below loses the unrounded damage.
    if (hData.mPrintDamage) World().ShowDamage(*this, Saturate(hData.mDamage), hData.mIsCrit);
    mAttributeComponent->ChangeBaseAbilityByType(AttributeType::Hp, -hData.mDamage);
    FireEvent(EventTriggerBaseType::OnHurt);
    // HP is read again after the OnHurt event, so a skill that heals in answer to it can still
    // prevent the death.
    if (Attribute(AttributeType::Hp) <= 0) {
        // Sent before Dead, so the attacker's Kill skills run while the victim is not yet marked
        // dead, though its HP of 0 or less already keeps further hits out.
        if (hData.mAttacker) hData.mAttacker->FireEvent(EventTriggerBaseType::Kill, {{"TargetEnemy", this}});
        Dead();
    }
    if (BattleWorld::IsDuelRunning())
        World().StartBranchShake(mCampType == BattleObjectCampType::PLAYER, 0.5f, 0.5f);
}

// Turns two events into rage; other types are ignored here.
void BattleUnitObjectData::CheckTrigger(EventTriggerBaseType type, const ExecutionParameters& /*data*/) {
    if (type == EventTriggerBaseType::LineAttackHurt) RecoveryRageByLineAttack();
    if (type == EventTriggerBaseType::Kill) RecoveryRageByKill();
}

// The HP test also covers the short time in Onhurt when HP has run out but Dead has not been
// called.
bool BattleUnitObjectData::IsEnableAttacked() const {
    return !mIsDead && !mIsHide && mIsActive && !mIsInvincible && Attribute(AttributeType::Hp) > 0;
}

int BattleUnitObjectData::GetCurHp() const {
    return Ceil(Attribute(AttributeType::Hp));
}
int BattleUnitObjectData::GetMaxHp() const {
    return Ceil(Attribute(AttributeType::MaxHp));
}
int BattleUnitObjectData::GetCurMp() const {
    return Ceil(Attribute(AttributeType::Mp));
}
int BattleUnitObjectData::GetMaxMp() const {
    return Ceil(Attribute(AttributeType::MaxMp));
}
int BattleUnitObjectData::GetCurRage() const {
    return Ceil(Attribute(AttributeType::CurRage));
}
int BattleUnitObjectData::GetMaxRage() const {
    return Ceil(Attribute(AttributeType::MaxRage));
}

// Compares and caps with rounded-up values: with a maximum of 99.5 the limit is 100, so healing to
// 103 leaves 100.
void BattleUnitObjectData::RecoveryHp(float num) {
    mAttributeComponent->ChangeBaseAbilityByType(AttributeType::Hp, num);
    if (GetCurHp() > GetMaxHp())
        mAttributeComponent->SetBaseAbilityByType(AttributeType::Hp, static_cast<float>(GetMaxHp()));
}

// Capped in the same way as HP, on the rounded-up maximum.
void BattleUnitObjectData::RecoveryRage(float num) {
    mAttributeComponent->ChangeBaseAbilityByType(AttributeType::CurRage, num);
    if (GetCurRage() > GetMaxRage())
        mAttributeComponent->SetBaseAbilityByType(AttributeType::CurRage, static_cast<float>(GetMaxRage()));
}

// The gain is rounded up before it is added, so a value of 2.3 gives 3 rage.
void BattleUnitObjectData::RecoveryRageByKill() {
    RecoveryRage(static_cast<float>(Ceil(Attribute(AttributeType::RageRecoveryKill))));
}

void BattleUnitObjectData::RecoveryRageByOnhurt() {
    RecoveryRage(static_cast<float>(Ceil(Attribute(AttributeType::RageRecoveryOnhurt))));
}

// Gains a fraction for each step without rounding it; rounding up here would give at least 1 whole
// point per step.
void BattleUnitObjectData::UpdateRageRecovery(float time) {
    if (isFullRage()) return;
    RecoveryRage(Attribute(AttributeType::RageRecoveryTime) * time);
}

void BattleUnitObjectData::UseAllRage() {
    mAttributeComponent->SetBaseAbilityByType(AttributeType::CurRage, 0);
}

// Uses the rounded-up values, so 12.1 of 50 gives 13/50, or 0.26. The maximum must be above 0 for
// the result to be a usable number.
float BattleUnitObjectData::GetRagePercent() const {
    return static_cast<float>(GetCurRage()) / static_cast<float>(GetMaxRage());
}

float BattleUnitObjectData::GetRageRecoveryTime() const {
    return Attribute(AttributeType::RageRecoveryTime);
}

void BattleUnitObjectData::ChangeAttributeByType(AttributeType type, float num) {
    const int code = static_cast<int>(type);
    Log::Debug("ChangeAttributeByType type === " + std::to_string(code));
    Log::Debug("ChangeAttributeByType type === " + std::to_string(code));
    Log::Debug("ChangeAttributeByType num === " + std::to_string(num));
    if (code == 0) return;
    // For these codes a second change follows the first: Hp is changed by MaxHp as read after the
    // first change, so the two calls cannot be swapped.
    if (code >= 20100 && code <= 20199) {
        mAttributeComponent->ChangeAbilityByType(type, num);
        mAttributeComponent->ChangeAbilityByType(AttributeType::Hp, Attribute(AttributeType::MaxHp));
        return;
    }
    mAttributeComponent->ChangeAbilityByType(type, num);
}

// Spreads a value by a fraction to both sides: 20 with a range of 0.2 gives a number from 16 to
// 24. A range of 0 returns the value without drawing a random number.
float BattleUnitObjectData::GetRandomValue(float value, float range) {
    if (range == 0) return value;
    return World().RandomRange((1 - range) * value, (1 + range) * value);
}

// A unit that was not set up from a record has no career.
MantisCareerType BattleUnitObjectData::GetMantisCareerType() const {
    return mBattleMantisInfo ? mBattleMantisInfo->career : MantisCareerType::None;
}
