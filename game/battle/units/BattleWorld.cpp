/*
 * Binds the running battles to their slots and answers questions about the objects in them.
 * Callers reach a world through a slot, and its queries then walk the object list supplied by the
 * implementing manager, filtering by kind, camp and state. Two levels of filter matter: some
 * queries take units that can be attacked now, others also return retired records still waiting
 * for the removal pass. Beside that list, per-camp unit lists are filled as units are added, so
 * they can be read without a scan.
 */
#include "battle/units/BattleWorld.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Resettable.h"
#include "model/BattleMantisInfo.h"
#include "model/GameFunction.h"
#include "model/RunningManager.h"
#include "skill_assets/CommonBulletConfig.h"

namespace {

// One entry per Slot value, in the enum's order. The first call also registers the reset hook,
// exactly once, so a program reset leaves no world bound.
std::array<BattleWorld*, 3>& Slots() {
    static std::array<BattleWorld*, 3> slots{};
    static const bool registered = [] {
        engine::RegisterReset([] { BattleWorld::UnbindAll(); });
        return true;
    }();
    (void)registered;
    return slots;
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return GameFunction::getDistanceByPoint(a, b);
}

// Lower objects (smaller y) get a smaller z, so that they draw in front.
void SetDepthByY(BattleBaseObjectData& object) {
    // The division keeps y differences inside a layer's band: units at y 500 and y 100 get z -4.5
    // and -4.9, so the lower one is in front. Bands stay apart only while y is small against their
    // gaps; a unit at y 5000 reaches z 0, level with a bottom-layer object at y 0.
    const float base = object.mPos.y / 1000;
    const BattleObjectHierarchyType layer = object.mBattleObjectHierarchyType;
    switch (object.mBaseType) {
        case BattleBaseObjectType::UNIT:
            object.SetPosZ(base - 5);
            return;
        case BattleBaseObjectType::BULLET:
            if (layer == BattleObjectHierarchyType::BOTTOM_LAYER)
                object.SetPosZ(base);
            else if (layer == BattleObjectHierarchyType::COMMON_UNIT)
                object.SetPosZ(base - 5);
            else
                object.SetPosZ(base - 20);
            return;
        // Unlike projectiles, an effect on a layer not named here keeps the z it already has.
        case BattleBaseObjectType::EFFECT:
            if (layer == BattleObjectHierarchyType::DEFAULT)
                object.SetPosZ(base - 22);
            else if (layer == BattleObjectHierarchyType::COMMON_UNIT)
                object.SetPosZ(base - 5);
            else if (layer == BattleObjectHierarchyType::BOTTOM_LAYER)
                object.SetPosZ(base);
            return;
        default:
            return;
    }
}

}  // namespace

void BattleWorld::Bind(Slot slot, BattleWorld* world) {
    Slots()[static_cast<size_t>(slot)] = world;
}

BattleWorld* BattleWorld::Bound(Slot slot) {
    return Slots()[static_cast<size_t>(slot)];
}

BattleWorld& BattleWorld::Chapter() {
    BattleWorld* world = Bound(Slot::Chapter);
    if (!world) throw std::logic_error("no chapter battle world is bound");
    return *world;
}

// The duel flag alone is not enough: while no world is bound to the duel slot this still gives the
// chapter's, and so throws when that is missing too.
BattleWorld& BattleWorld::Switched() {
    if (IsDuelRunning())
        if (BattleWorld* duel = Bound(Slot::Duel)) return *duel;
    return Chapter();
}

// No running manager counts as no duel.
bool BattleWorld::IsDuelRunning() {
    const RunningManager* running = RunningManager::Instance();
    return running && running->IsPkFight;
}

void BattleWorld::UnbindAll() {
    Slots().fill(nullptr);
}

// Clears every slot that still points here, so Bound gives null instead of a destroyed world.
BattleWorld::~BattleWorld() {
    for (BattleWorld*& bound : Slots())
        if (bound == this) bound = nullptr;
}

// Only marks: the record stays in the object list until the removal pass, so this can be called
// while the list is being walked. A record without a view is just made inactive.
void BattleWorld::DestroyUnitByKey(int key) {
    for (BattleBaseObjectData* object : GetBattleObjectList()) {
        if (object->mUniqueKey != key) continue;
        object->mIsActive = false;
        if (object->mBattleBaseObjectUnit) object->mBattleBaseObjectUnit->mNeedDestroy = true;
    }
}

// The camp is the one searched, not the asker's. Null when it has no attackable unit nearer than
// the starting distance of 999999.
BattleBaseObjectData* BattleWorld::GetOneNearestEnemyByPos(engine::Vector3 pos,
                                                           BattleObjectCampType cType) const {
    BattleBaseObjectData* best = nullptr;
    float bestDistance = 999999;
    for (BattleBaseObjectData* object : GetBattleObjectList()) {
        BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(object);
        if (!unit || unit->mCampType != cType || !unit->IsEnableAttacked()) continue;
        const float d = Distance(pos, unit->mPos);
        if (d < bestDistance) {
            bestDistance = d;
            best = unit;
        }
    }
    return best;
}

// Gives 99999, not an error or a negative value, when the camp has no attackable unit, so a range
// test against it simply fails.
float BattleWorld::GetNearestEnemyDis(engine::Vector3 selfPos, BattleObjectCampType cType) const {
    float best = 99999;
    for (BattleBaseObjectData* object : GetBattleObjectList()) {
        BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(object);
        if (!unit || unit->mCampType != cType || !unit->IsEnableAttacked()) continue;
        best = std::min(best, Distance(selfPos, unit->mPos));
    }
    return best;
}

std::vector<BattleUnitObjectData*> BattleWorld::GetCanAttackBattleEnemyListInRangeWithoutTarget(
    engine::Vector3 selfPos, float range, const std::vector<BattleUnitObjectData*>& alreadyAttackList,
    BattleObjectCampType cType) const {
    std::vector<BattleUnitObjectData*> result;
    for (BattleBaseObjectData* object : GetBattleObjectList()) {
        BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(object);
        if (!unit || unit->mCampType != cType || IsUnitInList(*unit, alreadyAttackList)) continue;
        // The range is exclusive: with range 5, a unit at distance 5 is left out and one at 4.9 is
        // taken.
        if (unit->IsEnableAttacked() && Distance(selfPos, unit->mPos) < range) result.push_back(unit);
    }
    return result;
}

// Applies the same filter as the call it forwards to, so units that cannot be attacked are left
// out here too, whatever the camp.
std::vector<BattleUnitObjectData*> BattleWorld::GetAppointCampUnitListInRangeWithoutTarget(
    engine::Vector3 selfPos, float range, const std::vector<BattleUnitObjectData*>& alreadyAttackList,
    BattleObjectCampType cType) const {
    return GetCanAttackBattleEnemyListInRangeWithoutTarget(selfPos, range, alreadyAttackList, cType);
}

// Compares unique keys, not addresses, and skips null entries.
bool BattleWorld::IsUnitInList(const BattleBaseObjectData& unit,
                               const std::vector<BattleUnitObjectData*>& list) {
    for (const BattleUnitObjectData* other : list)
        if (other && other->mUniqueKey == unit.mUniqueKey) return true;
    return false;
}

namespace {

// NONE as the wanted camp matches every camp.
bool CampMatches(BattleObjectCampType wanted, BattleObjectCampType camp) {
    return wanted == BattleObjectCampType::NONE || wanted == camp;
}

bool IsExcluded(const BattleBaseObjectData& object, const BattleBaseObjectData* target) {
    return target && object.mUniqueKey == target->mUniqueKey;
}

}  // namespace

// Picks the lowest share of hit points, not the lowest amount: 200 of 1000 (0.2) beats 50 of 100
// (0.5). Units need only be active, so an invincible one can be chosen.
BattleUnitObjectData* BattleWorld::GetAppointCampHeaviestInjuryUnitWithoutTarget(
    BattleObjectCampType cType, const BattleBaseObjectData* target) const {
    BattleUnitObjectData* best = nullptr;
    float bestRatio = 999;
    for (BattleBaseObjectData* object : GetBattleObjectList()) {
        BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(object);
        if (!unit || !unit->mIsActive || !CampMatches(cType, unit->mCampType) || IsExcluded(*unit, target))
            continue;
        // Both sides become floats first; whole-number division would turn every partly hurt unit
        // into 0.
        const float ratio = static_cast<float>(unit->GetCurHp()) / static_cast<float>(unit->GetMaxHp());
        if (ratio < bestRatio) {
            bestRatio = ratio;
            best = unit;
        }
    }
    return best;
}

std::vector<BattleUnitObjectData*> BattleWorld::GetSomePlayerNearestEnemy(int /*num*/) const {
    return {};
}

// Any camp other than PLAYER, NONE included, has PLAYER as its enemy.
BattleObjectCampType BattleWorld::GetEnemyCampType(BattleObjectCampType cType) {
    return cType == BattleObjectCampType::PLAYER ? BattleObjectCampType::ENEMY : BattleObjectCampType::PLAYER;
}

std::vector<BattleUnitObjectData*> BattleWorld::GetHostileUnitList(BattleObjectCampType cType) const {
    return GetAppointCampUnitList(GetEnemyCampType(cType));
}

// Tests only kind and camp, so inactive units are included until the removal pass; callers that
// need live ones must check for themselves.
std::vector<BattleUnitObjectData*> BattleWorld::GetAppointCampUnitList(BattleObjectCampType cType) const {
    std::vector<BattleUnitObjectData*> result;
    for (BattleBaseObjectData* object : GetBattleObjectList())
        if (BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(object);
            unit && unit->mCampType == cType)
            result.push_back(unit);
    return result;
}

// Stricter than GetAppointCampUnitList in wanting active units, but looser on camp, since NONE
// takes them all. A null target excludes nobody.
std::vector<BattleUnitObjectData*> BattleWorld::GetAppointCampUnitListWithoutTarget(
    BattleObjectCampType cType, const BattleBaseObjectData* target) const {
    std::vector<BattleUnitObjectData*> result;
    for (BattleBaseObjectData* object : GetBattleObjectList()) {
        BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(object);
        if (!unit || !unit->mIsActive || !CampMatches(cType, unit->mCampType) || IsExcluded(*unit, target))
            continue;
        result.push_back(unit);
    }
    return result;
}

std::vector<BattleBaseObjectData*> BattleWorld::GetHostileBulletList(BattleObjectCampType cType) const {
    return GetAppointCampBulletList(GetEnemyCampType(cType));
}

// Retired projectiles are still returned until the removal pass.
std::vector<BattleBaseObjectData*> BattleWorld::GetAppointCampBulletList(BattleObjectCampType cType) const {
    std::vector<BattleBaseObjectData*> result;
    for (BattleBaseObjectData* object : GetBattleObjectList())
        if (object->mBaseType == BattleBaseObjectType::BULLET && object->mCampType == cType)
            result.push_back(object);
    return result;
}

// Counts retired enemies still listed, so it can be above GetCanAttackBattleEnemyNum.
int BattleWorld::GetBattleEnemyNum() const {
    return static_cast<int>(GetAppointCampUnitList(BattleObjectCampType::ENEMY).size());
}

int BattleWorld::GetCanAttackBattleEnemyNum() const {
    int count = 0;
    for (BattleUnitObjectData* unit : GetAppointCampUnitList(BattleObjectCampType::ENEMY))
        if (unit->IsEnableAttacked()) ++count;
    return count;
}

float BattleWorld::GetPlayerMantisFightNum() const {
    float sum = 0;
    for (BattleUnitObjectData* unit : GetAppointCampUnitList(BattleObjectCampType::PLAYER))
        if (unit->mIsActive && unit->mBattleMantisInfo) sum += unit->mBattleMantisInfo->fight;
    // The fraction is cut once, from the total, not from each unit's share.
    return std::trunc(sum);
}

// The scan does not stop at a match, so with a repeated uid the last unit in list order wins,
// active or not.
BattleUnitObjectData* BattleWorld::GetPlayerDataByUid(int64_t uid) const {
    BattleUnitObjectData* found = nullptr;
    for (BattleUnitObjectData* unit : GetAppointCampUnitList(BattleObjectCampType::PLAYER))
        if (unit->mBattleMantisInfo && unit->mBattleMantisInfo->uid == uid) found = unit;
    return found;
}

void BattleWorld::UpdateDepthOrder() const {
    for (BattleBaseObjectData* object : GetBattleObjectList()) SetDepthByY(*object);
}

namespace {

// The slot of a camp's unit list; none for a value outside the camps (a record whose camp was never
// set).
std::optional<size_t> CampIndex(BattleObjectCampType cType) {
    const int value = static_cast<int>(cType);
    // Camps 1 to 3 map to indexes 0 to 2. Without this test a value of 0 would wrap to a huge
    // index.
    if (value < 1 || value > 3) return std::nullopt;
    return static_cast<size_t>(value - 1);
}

}  // namespace

// The camp is read only at this moment: a unit whose camp changes later stays in its first list,
// and one added without a valid camp is in none.
void BattleWorld::TrackCampUnit(BattleBaseObjectData* object) {
    BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(object);
    if (!unit) return;
    if (const std::optional<size_t> index = CampIndex(unit->mCampType))
        mCampUnitLists[*index].push_back(unit);
}

const std::vector<BattleUnitObjectData*>& BattleWorld::GetCampUnitList(BattleObjectCampType cType) const {
    // Static, so that the returned reference stays valid for a value outside the camps.
    static const std::vector<BattleUnitObjectData*> kNone;
    const std::optional<size_t> index = CampIndex(cType);
    return index ? mCampUnitLists[*index] : kNone;
}

bool BattleWorld::IsInBoundary(engine::Vector3 pos) const {
    // Asked for anew on each call, because the host is valid only within the current one.
    const BattleSceneHost* host = GetSceneHost();
    if (!host) return false;
    return host->GetBattleLeftBoundary() <= pos.x && pos.x <= host->GetBattleRightBoundary() &&
           host->GetBattleDownBoundary() <= pos.y && pos.y <= host->GetBattleUpBoundary();
}
