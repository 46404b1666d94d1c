/*
 * Runs one battle: keeps two lists of plain unit pointers, passes scaled time on while the status
 * is Running, and answers target queries by the distance to a unit's border. Awake publishes the
 * instance and creates the master entity, which Update then uses without a check, so Awake has to
 * come first. Units come and go through AddUnitEntity and RemoveUnitEntity, and removal is also
 * where a loss is decided. Area queries collect a circle first; a sector then narrows that result
 * by angle.
 */
#include "combat_framework/BattleContext.h"

#include <algorithm>
#include <limits>

#include "combat_framework/GameFunction.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewComponent.h"
#include "engine/core/Time.h"
#include "framework/Log.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {

namespace {

// Compares for equality, so a unit in neither of the two team groups gets null and the callers
// then leave both lists alone.
std::vector<UnitEntity*>* TeamOf(BattleContext& context, GroupType group) {
    if (group == GroupType::EnemyTeam) return &context.mEnemyTeamList;
    if (group == GroupType::SelfTeam) return &context.mSelfTeamList;
    return nullptr;
}

// Appends without clearing the output, which lets one query gather both teams. Both bounds count
// as inside: with 2 and 5, a unit whose border is exactly 5 away is taken.
void CollectInCircle(const std::vector<UnitEntity*>& team, engine::Vector3 center, float minRange,
                     float maxRange, std::vector<UnitEntity*>& out) {
    for (UnitEntity* unit : team) {
        if (unit->mIsImmuneDamage()) continue;
        const float d = GameFunction::DistancePointToUnitBorder(center, unit);
        if (minRange <= d && d <= maxRange) out.push_back(unit);
    }
}

}  // namespace

// A 0.02 s frame at a scale of 0.5 gives 0.01, so framework timers run at half speed while engine
// time is untouched.
float BattleContext::mTimeDelta() const {
    return engine::Time::deltaTime * mTimeScale;
}

float BattleContext::mFixedDeltaTime() const {
    return engine::Time::fixedDeltaTime * mTimeScale;
}

void BattleContext::Awake() {
    mBattleRoot = GetGameObject();
    Instance = this;
    MasterEntity::Create();
}

void BattleContext::Update() {
    // Leaves before the base update as well, so the per-frame work of CustomBehaviour also stops
    // outside Running.
    if (!mIsRunning()) return;
    CustomBehaviour::Update();
    MasterEntity::Instance->Update(mTimeDelta());
}

void BattleContext::FixedUpdate() {
    if (!mIsRunning() || !OnFixedUpdate.HasSubscribers()) return;
    OnFixedUpdate.Invoke(mFixedDeltaTime());
}

void BattleContext::OnDestroy() {
    MasterEntity::Destroy();
    mSelfTeamList.clear();
    mEnemyTeamList.clear();
    mPlayerUnit = nullptr;
    // Cleared only while it still points here; a context that a newer one has replaced must not
    // wipe the newer pointer.
    if (Instance == this) Instance = nullptr;
}

void BattleContext::StartBattle() {
    // Starts from None only, so a second call does nothing and a finished battle needs ResetBattle
    // or RevertBattle first. The status changes before the views are called, so OnGameStart
    // already sees a running battle.
    if (mGameStatus != BattleStatus::None) return;
    mGameStatus = BattleStatus::Running;
    CallGameStart(mSelfTeamList);
    CallGameStart(mEnemyTeamList);
}

void BattleContext::CallGameStart(const std::vector<UnitEntity*>& team) {
    const auto units = team;  // a view may register or remove units as it starts
    for (UnitEntity* unit : units) {
        if (unit->mUnitViewComponent && unit->mUnitViewComponent->mUnitView) {
            unit->mUnitViewComponent->mUnitView->OnGameStart();
        }
    }
}

// Leaves the status at None so that StartBattle works again. Callback subscribers, the time scale
// and the component names are kept.
void BattleContext::ResetBattle() {
    MasterEntity::Destroy();
    mSelfTeamList.clear();
    mEnemyTeamList.clear();
    mPlayerUnit = nullptr;
    mGameStatus = BattleStatus::None;
    MasterEntity::Create();
}

void BattleContext::ResumeBattle() {
    // Accepts only a paused battle, so a late resume cannot revive one that is over.
    if (mGameStatus == BattleStatus::Pasue) mGameStatus = BattleStatus::Running;
}

// Does not look for duplicates: add a unit once, since removal erases only the first match.
void BattleContext::AddUnitEntity(UnitEntity* unit) {
    if (auto* team = TeamOf(*this, unit->mGroupType)) team->push_back(unit);
}

// An emptied own team is a loss and is checked first; an emptied enemy team is only reported.
void BattleContext::RemoveUnitEntity(UnitEntity* unit) {
    // Searches the list of the unit's current group, so the group must not change between adding
    // and removing.
    if (auto* team = TeamOf(*this, unit->mGroupType)) {
        auto it = std::find(team->begin(), team->end(), unit);
        if (it != team->end()) team->erase(it);
    }
    if (mPlayerUnit == unit) mPlayerUnit = nullptr;
    // Before the start, during a pause or after the end, a unit leaves silently: no death event
    // and no check for a loss.
    if (!mIsRunning()) return;
    // Subscribers see the teams without the unit. The checks below read the lists as the
    // subscribers leave them, so one that adds a replacement for the last own unit prevents the
    // loss.
    OnUnitDead.Invoke(unit);
    if (mSelfTeamList.empty()) {
        Log::Debug("失败");
        // Set before OnSelfClear so that its listeners already find the battle over. The return
        // means that when both teams are empty only the loss is reported.
        mGameStatus = BattleStatus::GameOver;
        OnSelfClear.Invoke();
        return;
    }
    // Tests the list and not who left, and the status stays Running; with no enemies present, the
    // removal of an own unit reports the clear again.
    if (mEnemyTeamList.empty()) {
        Log::Debug("敌人死亡");
        OnEnemyClear.Invoke();
    }
}

UnitEntity* BattleContext::FindFirstEnemyUnit(GroupType selfGroupType) const {
    // The front is the unit registered earliest, not the nearest one, and immune units are not
    // skipped here.
    const auto& team = selfGroupType == GroupType::SelfTeam ? mEnemyTeamList : mSelfTeamList;
    return team.empty() ? nullptr : team.front();
}

std::vector<UnitEntity*> BattleContext::GetUnitsByCircleRange(engine::Vector3 centerPosition, float minRange,
                                                              float maxRange,
                                                              GroupType targetGroupType) const {
    std::vector<UnitEntity*> units;
    if (Contains(targetGroupType, GroupType::SelfTeam)) {
        CollectInCircle(mSelfTeamList, centerPosition, minRange, maxRange, units);
    }
    if (Contains(targetGroupType, GroupType::EnemyTeam)) {
        CollectInCircle(mEnemyTeamList, centerPosition, minRange, maxRange, units);
    }
    return units;
}

UnitEntity* BattleContext::FindNearTarget(const std::vector<UnitEntity*>& list,
                                          engine::Vector3 centerPosition, Range range) {
    UnitEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (UnitEntity* unit : list) {
        if (unit->mIsImmuneDamage()) continue;
        const float d = GameFunction::DistancePointToUnitBorder(centerPosition, unit);
        // A tie keeps the earlier unit: distances 4, 3, 3 pick the second.
        if (!range.ContainValue(d) || d >= bestDistance) continue;
        best = unit;
        bestDistance = d;
    }
    return best;
}

UnitEntity* BattleContext::FindNearUnit(UnitEntity* unit, GroupType groupType, Range range) const {
    if (groupType == GroupType::EnemyTeam) return FindNearEnemy(unit, range);
    if (groupType == GroupType::SelfTeam) return FindNearFriend(unit, range);
    // The joined copy still includes the asking unit if it is registered, so the unit can be its
    // own result.
    std::vector<UnitEntity*> everyone = mSelfTeamList;
    everyone.insert(everyone.end(), mEnemyTeamList.begin(), mEnemyTeamList.end());
    return FindNearTarget(everyone, unit->mPosition(), range);
}

UnitEntity* BattleContext::FindNearEnemy(const UnitEntity* unit, Range range) const {
    // An end of 0 means no reach, so even an enemy at distance 0 is not found.
    if (range.End <= 0) return nullptr;
    const auto& list = unit->mGroupType == GroupType::SelfTeam ? mEnemyTeamList : mSelfTeamList;
    return FindNearTarget(list, unit->mPosition(), range);
}

UnitEntity* BattleContext::FindNearFriend(UnitEntity* unit, Range range) const {
    if (range.End <= 0) return unit;
    const auto& list = unit->mGroupType == GroupType::SelfTeam ? mSelfTeamList : mEnemyTeamList;
    return FindNearTarget(list, unit->mPosition(), range);
}

std::vector<UnitEntity*> BattleContext::GetTargetUnits(const DamageRangeConfig& damageRangeConfig,
                                                       UnitEntity* targetUnit, engine::Vector3 centerPoint,
                                                       float rotation, GroupType affectGroupType,
                                                       GroupType attackerGroupType) const {
    const GroupType filter = GameFunction::ConverGroup(attackerGroupType, affectGroupType);
    switch (damageRangeConfig.mDamageRangeType) {
        case DamageRangeType::Single:
            // Only the group is checked for a single target; its distance and immunity play no
            // part.
            if (targetUnit && Contains(filter, targetUnit->mGroupType)) return {targetUnit};
            return {};
        case DamageRangeType::Circle:
            return GetUnitsByCircleRange(centerPoint, damageRangeConfig.mMinRange,
                                         damageRangeConfig.mMaxRange, filter);
        case DamageRangeType::Sector:
            return InSector(centerPoint, rotation, damageRangeConfig, filter);
    }
    return {};
}

// A sector whose ends cross 0 degrees, or whose ends meet, is taken as the two arcs either side of 0.
std::vector<UnitEntity*> BattleContext::InSector(engine::Vector3 centerPoint, float rotation,
                                                 const DamageRangeConfig& config, GroupType filter) const {
    // Half the angle goes to each side: rotation 90 with an angle of 60 gives the ends 60 and 120.
    const float a1 = MathHelper::FixAngle(rotation - config.mAngel * 0.5f);
    const float a2 = MathHelper::FixAngle(config.mAngel * 0.5f + rotation);
    std::vector<UnitEntity*> units;
    for (UnitEntity* unit : GetUnitsByCircleRange(centerPoint, config.mMinRange, config.mMaxRange, filter)) {
        // The angle is taken to the unit's position while the circle measured to its border, so a
        // wide unit that only overlaps the sector's edge is left out.
        const float r = MathHelper::GetRotationByDirection(unit->mPosition() - centerPoint);
        // Rotation 10 with an angle of 60 gives the ends 340 and 40, so 350 and 20 are inside and
        // 90 is not.
        const bool inside = a1 < a2 ? (a1 <= r && r <= a2) : ((a1 <= r && r <= 360) || (0 <= r && r <= a2));
        if (inside) units.push_back(unit);
    }
    return units;
}

}  // namespace Vorn::Combat
