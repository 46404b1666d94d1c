/*
 * Runs the demonstration battle as a loop of rounds and supplies the effects of its skills. After
 * the assets are loaded, StartRound places both teams and starts the battle after a delay; a
 * cleared side or the time limit leads to EndRound, whose timer resets the battle and starts the
 * next round. During a round the AI reports releases to OnReleased, which waits for the
 * animation's key point before SkillWork turns the skill id into hits, bullets or fields. Damage
 * from all of these goes through ApplyHit. The battle context must exist before Start, as Context
 * dereferences it unchecked.
 */
#include "combat_framework/demo/CombatDemoDriver.h"

#include <algorithm>

#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/BuffAbilityEntity.h"
#include "combat_framework/BulletEntity.h"
#include "combat_framework/ColliderBase.h"
#include "combat_framework/EffectEntity.h"
#include "combat_framework/EventComponent.h"
#include "combat_framework/GameUnitView.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/ShowBattleInfo.h"
#include "combat_framework/SkillAbilityEntity.h"
#include "combat_framework/TriggerDataReceiveDamage.h"
#include "combat_framework/TriggerDataReleaseSkill.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewComponent.h"
#include "combat_framework/demo/CombatDemoHealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "framework/ResourceManager.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace Vorn::Combat {
namespace {

constexpr const char* kPrefab = "Common/Combat/Prefab/";

// Left to right for our side; the enemy stands mirrored.
struct Slot {
    const char* unitId;
    float x;
};
constexpr Slot kLineUp[] = {
    {"CombatMystic", 4.6f}, {"CombatArcher", 3.8f}, {"CombatLarva", 2.9f}, {"CombatBlade", 2.0f}};

const engine::Color kSelfTint{0.62f, 0.9f, 0.55f, 1};
const engine::Color kEnemyTint{1, 0.62f, 0.55f, 1};

bool Standing(const UnitEntity* unit) {
    return Entity::IsVaild(unit) && !unit->mIsDead && !unit->mIsDestorying;
}

GroupType Opponent(GroupType group) {
    return group == GroupType::SelfTeam ? GroupType::EnemyTeam : GroupType::SelfTeam;
}

std::string Prefab(const char* name) {
    return std::string(kPrefab) + name + ".prefab";
}

engine::Vector3 PointOf(UnitEntity* unit, ViewPointType point) {
    engine::GameObject* object =
        unit->mUnitViewComponent ? unit->mUnitViewComponent->GetPointGameObject(point) : nullptr;
    // A unit without a view, or a view without an object for this point, falls back to the unit's
    // own position.
    return object ? object->GetWorldPosition() : unit->mPosition();
}

}  // namespace

void CombatDemoDriver::Awake() {
    sInstance = this;
}

void CombatDemoDriver::OnDestroy() {
    // A driver that is no longer the current one must not clear the pointer to its successor.
    if (sInstance == this) sInstance = nullptr;
}

BattleContext& CombatDemoDriver::Context() const {
    return *BattleContext::Instance;
}

void CombatDemoDriver::Start() {
    // Subscribing comes before loading, because the first round's units announce themselves
    // through OnUnitInitAfter. It happens here and not in StartRound, since subscribing again each
    // round would run the handlers several times per event.
    Subscribe();
    if (ResourceManager* resources = ResourceManager::Instance())
        StartRoutine(resources->LoadResourcesByLabels({kLabel}, nullptr, [this] { Preloaded(); }));
}

void CombatDemoDriver::Preloaded() {
    mStunBuff = ResourceManager::LoadResourceFromCache<BuffDataObject>(BuffDataObject::AssetPath("Stun"));
    StartRound();
}

void CombatDemoDriver::StartRound() {
    ++mRound;
    mBattleTime = 0;
    mIsRoundOver = false;
    if (mRoundLabel) mRoundLabel->text = "第" + std::to_string(mRound) + "回合";
    ShowStatus("");
    BuildTeams();
    // A Reset during the start delay comes through here again; without the removal the old timer
    // would start the new round's battle early.
    RemoveScheduler(mStartTimer);
    mStartTimer = StartSchedulerOnce(
        [this] {
            Context().StartBattle();
            ShowStatus("战斗中");
        },
        kStartDelay);
}

void CombatDemoDriver::Subscribe() {
    BattleContext& context = Context();
    context.OnUnitInitAfter.Subscribe([this](UnitEntity* unit) { RegisterEventBuffs(unit); });
    context.OnUnitDead.Subscribe(
        [](UnitEntity* unit) { Log::Debug("单位离场:" + unit->mUnitDataObject->Name); });
    // A unit at 0 hit points is dead, whatever brought it there; knocked down while the battle is
    // paused, it falls as soon as the battle runs again (its hit points never change again at 0).
    context.OnHpChanged.Subscribe([this](UnitEntity* unit, int hp, int) {
        // The status is read when the hit points change, so a drop to 0 in any other status does
        // not mark the unit as dead.
        const BattleStatus status = Context().mGameStatus;
        if (unit && hp <= 0 && (status == BattleStatus::Running || status == BattleStatus::Pasue))
            unit->mIsDead = true;
    });
    context.OnSelfClear.Subscribe([this] { EndRound("失败"); });
    context.OnEnemyClear.Subscribe([this] {
        Context().EndBattle();
        EndRound("胜利");
    });
}

void CombatDemoDriver::BuildTeams() {
    for (GroupType group : {GroupType::SelfTeam, GroupType::EnemyTeam}) {
        // Slots hold distances from the centre, and the sign picks the side: 2.0 becomes -2.0 for
        // our team and 2.0 for the enemy, so the front units stand 4 apart.
        const float side = group == GroupType::SelfTeam ? -1.0f : 1.0f;
        for (const Slot& slot : kLineUp) {
            GameUnitView* view = PlaceUnit(slot.unitId, group, side * slot.x);
            if (!view) continue;
            const std::string id = slot.unitId;
            // These settings must be on the view before its Start, where InitUnit copies them to
            // the unit; a later change would not reach it.
            if (group == GroupType::SelfTeam && id == "CombatBlade") view->mIsSelf = true;
            if (group == GroupType::EnemyTeam && id == "CombatLarva") view->mLeftTime = 25;
            if (group == GroupType::SelfTeam && id == "CombatArcher")
                view->mAttributeModifyList.push_back({AttributeType::MaxHPAdd, 50});
        }
    }
}

GameUnitView* CombatDemoDriver::PlaceUnit(const std::string& unitId, GroupType group, float x) {
    auto asset = ResourceManager::LoadResourceFromCache<UnitDataObject>(UnitDataObject::AssetPath(unitId));
    // A missing asset leaves its slot empty, and BuildTeams carries on with the next one.
    if (!asset) return nullptr;
    engine::GameObject* root = Context().mBattleRoot.Get();
    engine::GameObject* object = root->CreateChild(unitId);
    object->GetTransform().localPosition = {x, 0, 0};
    object->AddComponent<engine::CapsuleCollider>();
    object->AddComponent<engine::NavMeshAgent>();
    auto* view = object->AddComponent<GameUnitView>();
    // The view holds a plain pointer and shares no ownership, so the asset must stay loaded for as
    // long as the view uses it.
    view->mUnitData = asset.get();
    view->mGroupType = group;
    view->mModelRoot = object->CreateChild("ModelRoot");
    // The model root has to be set first, because UpdateMode does nothing without it, and the
    // sprite tinted below belongs to the model created here.
    view->UpdateMode(asset->UnitMode, asset->UnitModeScale);
    if (auto* body = view->mModelRoot->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        body->color = group == GroupType::SelfTeam ? kSelfTint : kEnemyTint;
        body->flipX = group == GroupType::EnemyTeam;
    }
    CombatDemoHealthBar::Attach(*view, group == GroupType::SelfTeam);
    return view;
}

void CombatDemoDriver::RegisterEventBuffs(UnitEntity* unit) {
    for (BuffAbilityEntity* buff : unit->mBuffList) {
        if (!buff->mBuffData) continue;
        // The buff listens once for each of its scripts of type Event, under that script's own
        // trigger. Only buffs the unit has when its initialisation ends are covered; one attached
        // later, such as the stun, does not pass through here.
        for (const auto& script : buff->mBuffData->EventDataList)
            if (script && script->EventExecType == EventExecType::Event)
                unit->mEventComponent->AddListener(script->EventTriggerType, buff);
    }
}

void CombatDemoDriver::Update() {
    CustomBehaviour::Update();
    // Round time stands still while the battle is not running, so a pause does not bring the draw
    // closer.
    if (mIsRoundOver || !Context().mIsRunning()) return;
    mBattleTime += Context().mTimeDelta();
    if (mBattleTime < kRoundTime) return;
    Context().EndBattle();
    EndRound("平局");
}

void CombatDemoDriver::EndRound(const std::string& result) {
    // The first result stands. A later one in the same round, such as a side being cleared after a
    // draw, neither changes the status nor restarts the timer.
    if (mIsRoundOver) return;
    mIsRoundOver = true;
    Log::Debug("第" + std::to_string(mRound) + "回合结束：" + result);
    ShowStatus(result);
    RemoveScheduler(mNextRoundTimer);
    mNextRoundTimer = StartSchedulerOnce(
        [this] {
            // The reset comes first, so that the new teams are not built into the old battle.
            Context().ResetBattle();
            StartRound();
        },
        kNextRoundDelay);
}

void CombatDemoDriver::ShowStatus(const std::string& status) {
    if (mStatusLabel) mStatusLabel->text = status;
}

void CombatDemoDriver::Pause() {
    if (!Context().mIsRunning()) return;
    Context().PasueBattle();
    ShowStatus("已暂停");
}

void CombatDemoDriver::Resume() {
    if (Context().mGameStatus != BattleStatus::Pasue) return;
    Context().ResumeBattle();
    ShowStatus("战斗中");
}

// Nothing until the demo's assets are loaded and the first round is built.
void CombatDemoDriver::Reset() {
    if (mRound == 0) return;
    RemoveScheduler(mNextRoundTimer);
    Context().ResetBattle();
    // StartRound counts up again, so a reset in round 3 goes to 2 and back to 3 and replays the
    // same round number.
    --mRound;
    StartRound();
}

// ---- releases and hits --------------------------------------------------------------------------

void CombatDemoDriver::OnReleased(UnitEntity* unit, SkillAbilityEntity* skill, UnitEntity* target,
                                  bool isAttack) {
    const SkillDataObject* data = skill->mSkillData();
    if (!data) return;
    TriggerDataReleaseSkill release;
    release.mSkillData = data;
    unit->TriggerEvent("PreGiveSkillRelease", &release);
    if (!isAttack) ShowBattleInfo::ShowSkillName(unit, data);
    const AnimationType animation = isAttack ? AnimationType::DefaultAttack : AnimationType::DefaultRelease;
    unit->mUnitViewComponent->PlayAnimation(animation, 1);
    // The skill takes effect at the animation's key point, not at the release. A view that reports
    // no key point gives 0, so no wait is added.
    const float keyPoint = unit->mUnitViewComponent->GetAnimKeyPointTime(animation);
    // The timer belongs to the unit and so depends on the unit's own Update. The id is copied into
    // the closure, while unit and target are checked again in SkillWork, since either may have
    // died in the meantime.
    unit->StartSchedulerOnce(
        [this, unit, id = data->Id, target, isAttack] { SkillWork(unit, id, target, isAttack); }, keyPoint);
    unit->TriggerEvent("PostGiveSkillRelease", &release);
}

void CombatDemoDriver::SkillWork(UnitEntity* unit, const std::string& skillId, UnitEntity* target,
                                 bool isAttack) {
    if (!Standing(unit)) return;
    // The whirl and the stun field work without a target, so they are handled before the target
    // check. A stun field whose target has fallen is placed at the caster instead.
    if (skillId == "CombatWhirl") return Whirl(unit);
    if (skillId == "CombatStunField")
        return StunField(unit, Standing(target) ? target->mPosition() : unit->mPosition());
    if (!Standing(target)) return;
    if (skillId == "CombatArrow") return FireArrow(unit, target, false);
    if (skillId == "CombatOrb") return FireOrb(unit, target);
    if (skillId == "CombatVolley") {
        // Three separate arrows, each rolling its own miss and crit. With an attack power of 10
        // each carries 20 before crits, while a single CombatArrow carries 10.
        for (int i = 0; i < 3; ++i) FireArrow(unit, target, true);
        return;
    }
    // Every other id, normal attacks included, is a direct hit on the target.
    ApplyHit(unit, target, !isAttack);
}

void CombatDemoDriver::ApplyHit(UnitEntity* attacker, UnitEntity* target, bool isSkill) {
    // The target must still stand, but the attacker need only be valid, so an arrow already in
    // flight still counts after its archer has died.
    if (!Standing(target) || !Entity::IsVaild(attacker)) return;
    const AttributeComponent& from = *attacker->mAttributeComponent;
    if (RandomHelper::RandomRange(0, 100) < target->mAttributeComponent->Get(AttributeType::MissPR)) {
        // A miss ends here: no damage, no spark and none of the hit events below.
        ShowBattleInfo::ShowMiss(target);
        return;
    }
    int damage = from.Get(AttributeType::AttackPower) * (isSkill ? 2 : 1);
    const bool crit = RandomHelper::RandomRange(0, 100) < from.Get(AttributeType::CritProbability);
    // Integer arithmetic, rounded down: an attack power of 15 gives 30 as a skill, and a crit
    // multiplier of 50 makes it 30 * 150 / 100 = 45. A normal hit of 15 with a multiplier of 25
    // gives 18.
    if (crit) damage = damage * (100 + from.Get(AttributeType::CritMultiplier)) / 100;
    // An immune unit, or one already at 0 hit points, takes nothing, so no number rises over it.
    const bool takesDamage =
        !target->mIsImmuneDamage() && target->mAttributeComponent->Get(AttributeType::Hp) > 0;
    // takesDamage is read before this call, because after a killing blow the hit points are no
    // longer above 0 and its number would not be shown.
    target->mAttributeComponent->AddHP(-damage);
    if (takesDamage) ShowBattleInfo::ShowDamage(target, damage, crit);
    PlaceEffect(Prefab("HitSpark"), target, false, 0.3f);
    TriggerDataReceiveDamage hit;
    hit.mAttackUnit = attacker;
    hit.mAttackedUnit = target;
    hit.mDamage = damage;
    hit.mIsCrit = crit;
    // The events go out even when the target took nothing, and mDamage then still carries the
    // calculated amount. Listeners must not read it as hit points lost.
    attacker->TriggerEvent("PostCauseDamage", &hit);
    target->TriggerEvent("PostReceiveDamage", &hit);
    if (crit) {
        attacker->TriggerEvent("PostGiveCrit", &hit);
        target->TriggerEvent("PostReceiveCrit", &hit);
    }
}

void CombatDemoDriver::Whirl(UnitEntity* unit) {
    DamageRangeConfig range;
    range.mDamageRangeType = DamageRangeType::Circle;
    range.mMinRange = 0;
    range.mMaxRange = 2.5f;
    const engine::Vector3 centre = unit->mPosition();
    if (ShowBattleInfo::Instance) ShowBattleInfo::Instance->_showDamageRange(centre, 0, range, 0);
    const auto targets =
        Context().GetTargetUnits(range, nullptr, centre, 0, GroupType::EnemyTeam, unit->mGroupType);
    // The targets were gathered into a local list, so units that fall to these hits do not disturb
    // the loop.
    for (UnitEntity* target : targets) ApplyHit(unit, target, true);
}

void CombatDemoDriver::FireArrow(UnitEntity* unit, UnitEntity* target, bool isSkill) {
    BulletConfig config;
    config.mBulletRes = Prefab("Arrow");
    config.mBulletSpeed = 9;
    auto* arrow = Entity::Create<BulletEntity>();
    arrow->OnCompleted.Subscribe([unit, isSkill](UnitEntity* hit, engine::Vector3) {
        // The bullet can finish without having struck a unit, and it can outlast the driver. The
        // callback therefore looks up the current instance when it runs instead of capturing this
        // one.
        if (hit && sInstance) sInstance->ApplyHit(unit, hit, isSkill);
    });
    arrow->InitBullet(config, PointOf(unit, ViewPointType::BulletLaunch), unit, target, target->mPosition(),
                      GroupType::EnemyTeam, 1);
    arrow->Emit();
}

// Aimed at the wall behind its target, it hits up to three units on the way.
void CombatDemoDriver::FireOrb(UnitEntity* unit, UnitEntity* target) {
    BulletConfig config;
    config.mBulletRes = Prefab("Orb");
    config.mBulletSpeed = 5;
    const engine::Vector3 start = PointOf(unit, ViewPointType::BulletLaunch);
    // The orb flies on in the target's direction: with the caster at -2 and the target at 3 it
    // aims at kWallX, the other way round at -kWallX. Keeping the launch height makes its path
    // level.
    const float wall = target->mPosition().x > unit->mPosition().x ? kWallX : -kWallX;
    auto* orb = Entity::Create<BulletEntity>();
    orb->OnCollisionUnit.Subscribe([unit](UnitEntity* hit, engine::Vector3) {
        if (sInstance) sInstance->ApplyHit(unit, hit, false);
    });
    // The subscription above comes before InitBullet and Emit, so no collision goes unreported.
    // Each struck unit takes normal damage, not the doubled skill damage.
    orb->InitBullet(config, start, unit, target, {wall, start.y, 0}, GroupType::EnemyTeam, 3);
    orb->Emit();
}

// The field is an effect that removes itself after 4 s; colliders take their sides as given.
void CombatDemoDriver::StunField(UnitEntity* unit, engine::Vector3 point) {
    EffectConfig config;
    config.EffectRes = Prefab("StunField");
    config.AutoDestoryTime = 4;
    auto* field = Entity::Create<EffectEntity>();
    field->InitEffect(config, unit, nullptr, point);
    // The effect object can be asked for its collider only after InitEffect. If it is not a
    // ColliderBase, the field is shown but stuns nobody.
    auto* collider = dynamic_cast<ColliderBase*>(field->mEffectObj.Get());
    if (!collider) return;
    // The side is worked out from the caster: a field cast by the enemy team gets SelfTeam here.
    collider->InitCollider(Opponent(unit->mGroupType));
    collider->OnCollisionUnitEnter.Subscribe([unit](UnitEntity* entered, engine::Vector3) {
        if (sInstance) sInstance->Stun(unit, entered);
    });
}

void CombatDemoDriver::Stun(UnitEntity* caster, UnitEntity* target) {
    if (!Standing(target) || !mStunBuff) return;
    BuffAbilityEntity* stun = target->AttachBuffAbility(mStunBuff);
    // The caster is set before activation, so the buff already knows it when it starts to act.
    stun->mCasterUnit = caster;
    stun->ActivateAbility();
    PlaceEffect(Prefab("StunStars"), target, true, 2);
}

void CombatDemoDriver::PlaceEffect(const std::string& res, UnitEntity* unit, bool attach, float time) {
    EffectConfig config;
    config.EffectRes = res;
    config.IsAttachUnit = attach;
    config.ViewPointType = ViewPointType::HardTop;
    // The effect removes itself after this time, so no pointer to it is kept: 0.3 s for a hit
    // spark, 2 s for the stars that are attached to a stunned unit.
    config.AutoDestoryTime = time;
    auto* effect = Entity::Create<EffectEntity>();
    effect->InitEffect(config, unit, unit, PointOf(unit, ViewPointType::Body));
}

}  // namespace Vorn::Combat
