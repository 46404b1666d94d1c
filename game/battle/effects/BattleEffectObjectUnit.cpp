/*
 * Turns an effect name or template key into a record and a view that shows it. The set-up makes
 * the record and picks the world, then gets an object, and only then hands the record to the world
 * in Finish, so a failed attempt registers nothing. The world owns the record, the scene host
 * takes the view, and the view keeps a raw pointer to its record. Spawn runs the whole path: make,
 * fill in the record, add to the scene.
 */
#include "battle/effects/BattleEffectObjectUnit.h"

#include <map>

#include "battle/effects/BattleEffectObjectData.h"
#include "battle/effects/RestartCurrentAnimation.h"
#include "battle/units/BattleEffectSpawn.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleWorld.h"
#include "battle/units/ObjectPoolData.h"
#include "engine/ui/Template.h"
#include "framework/Log.h"

namespace {

// A function-local static is built on first use, so RegisterEffectType works even when called
// during the start-up of other globals. Type 1 is there from the start.
std::map<int, BattleEffectObjectUnit::RecordFactory>& Factories() {
    static std::map<int, BattleEffectObjectUnit::RecordFactory> factories = {
        {1, [] { return std::make_unique<BattleEffectObjectData>(); }}};
    return factories;
}

// The world whose scene shows an effect: the duel's while a duel runs, else the farm's for farm
// effects, else the chapter's; none when that battle is not running.
BattleWorld* EffectWorld(bool isBreed) {
    // A running duel takes farm effects too. If no duel world is bound, the choice falls through
    // to the farm or chapter.
    if (BattleWorld::IsDuelRunning())
        if (BattleWorld* duel = BattleWorld::Bound(BattleWorld::Slot::Duel)) return duel;
    return BattleWorld::Bound(isBreed ? BattleWorld::Slot::Farm : BattleWorld::Slot::Chapter);
}

BattleObjectPool* PoolOf(BattleWorld& world) {
    BattleSceneHost* host = world.GetSceneHost();
    return host ? host->GetObjectPool() : nullptr;
}

// The pooled object of key (made from prefabObject, or from the asset at key without one).
engine::GameObject* FetchPooled(BattleWorld& world, const std::string& key, const std::string& prefabObject,
                                ObjectPoolData*& entry) {
    BattleObjectPool* pool = PoolOf(world);
    // entry is written whether or not there is a pool, so a failed fetch leaves the caller's
    // pointer null, not stale.
    entry = pool ? pool->GetObjectByKeyInPool(key, prefabObject) : nullptr;
    return entry ? entry->mObject.Get() : nullptr;
}

}  // namespace

void BattleEffectObjectUnit::Init(BattleBaseObjectData* data, engine::GameObject* obj, float /*needAppear*/) {
    BattleBaseObjectUnit::Init(data, obj, 0);
}

void BattleEffectObjectUnit::BattleUpdate(float time) {
    BattleBaseObjectUnit::BattleUpdate(time);
    if (!mBaseObjectData || !mObj || !mBaseObjectData->mIsActive) return;
    const auto* record = static_cast<const BattleEffectObjectData*>(mBaseObjectData);
    // The test for exactly 0 works because the record's BattleUpdate writes 0 itself once a delay
    // is overrun.
    mObj->SetActive(record->mAppearDelayTimer == 0);
}

void BattleEffectObjectUnit::RegisterEffectType(int type, RecordFactory factory) {
    Factories()[type] = std::move(factory);
}

std::unique_ptr<BattleEffectObjectData> BattleEffectObjectUnit::CreateRecord(int type) {
    const auto found = Factories().find(type);
    // Calling an empty std::function throws, so a type registered with one is treated as unknown.
    if (found == Factories().end() || !found->second) return nullptr;
    return found->second();
}

// The folder goes first, so a dot in a folder name cannot cut the result: "a.b/hit.v2.prefab"
// becomes "hit.v2.prefab", then "hit.v2".
std::string BattleEffectObjectUnit::ObjectNameOf(const std::string& key) {
    const size_t slash = key.find_last_of('/');
    std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

bool BattleEffectObjectUnit::InitByEffectName(const std::string& name, float angle, float scale, int type,
                                              bool isBreed) {
    std::unique_ptr<BattleEffectObjectData> record = CreateRecord(type);
    BattleWorld* world = EffectWorld(isBreed);
    if (!record || !world) {
        Log::Warning("特效无法创建：" + name + " 类型 " + std::to_string(type));
        return false;
    }
    // The full path is both the pool key and the asset to load.
    engine::GameObject* obj = FetchPooled(*world, kEffectFolder + name + ".prefab", "", mObjectPoolData);
    if (!obj) return false;
    return Finish(obj, *world, angle, scale, type, name, std::move(record));
}

bool BattleEffectObjectUnit::InitByEffectObj(const std::string& effectObj, float angle, float scale, int type,
                                             bool isPool, bool isBreed) {
    std::unique_ptr<BattleEffectObjectData> record = CreateRecord(type);
    BattleWorld* world = EffectWorld(isBreed);
    if (!record || !world || effectObj.empty()) {
        Log::Warning("特效无法创建：" + effectObj + " 类型 " + std::to_string(type));
        return false;
    }
    engine::GameObject* obj = nullptr;
    // A duel pools in any case, so isPool matters only outside one. The unpooled copy goes
    // straight under the battle root and leaves mObjectPoolData as it was.
    if (BattleWorld::IsDuelRunning() || isPool) {
        obj = FetchPooled(*world, ObjectNameOf(effectObj), effectObj, mObjectPoolData);
    } else {
        BattleSceneHost* host = world->GetSceneHost();
        obj = engine::Template::Instantiate(effectObj, host ? host->GetBattleRootObject() : nullptr).root;
    }
    if (!obj) return false;
    return Finish(obj, *world, angle, scale, type, "", std::move(record));
}

bool BattleEffectObjectUnit::Finish(engine::GameObject* obj, BattleWorld& world, float angle, float scale,
                                    int type, const std::string& effectId,
                                    std::unique_ptr<BattleEffectObjectData> record) {
    if (BattleSceneHost* host = world.GetSceneHost()) obj->SetParent(host->GetBattleRootObject());
    // Written outright, so an object reused from the pool does not keep the scale of its last use.
    obj->GetTransform().localScale = {scale, scale, scale};
    record->Init();
    record->mEffectType = type;
    record->mEffectId = effectId;
    // Ownership passes to the world here; record is empty afterwards, so the rest goes through
    // data.
    BattleEffectObjectData* data = world.AddObject(std::move(record));
    Init(data, obj, 0);
    RestartCurrentAnimation(mSkeletonAnimation.Get());
    SetRotation(angle);
    return true;
}

std::unique_ptr<BattleEffectObjectUnit> BattleEffectObjectUnit::CreateEffectUnit(
    const std::string& effectName, float angle, float scale) {
    auto view = std::make_unique<BattleEffectObjectUnit>();
    if (!view->InitByEffectName(effectName, angle, scale, 1, false)) return nullptr;
    return view;
}

std::unique_ptr<BattleEffectObjectUnit> BattleEffectObjectUnit::CreateEffectUnitByObj(const std::string& obj,
                                                                                      float angle,
                                                                                      float scale) {
    auto view = std::make_unique<BattleEffectObjectUnit>();
    if (!view->InitByEffectObj(obj, angle, scale, 1, true, false)) return nullptr;
    return view;
}

// The downcast holds because Finish sets the view up with an effect record; a null pointer stays
// null.
BattleEffectObjectData* BattleEffectObjectUnit::Effect() const {
    return static_cast<BattleEffectObjectData*>(mBaseObjectData);
}

bool BattleEffectObjectUnit::AddToScene(std::unique_ptr<BattleEffectObjectUnit> view, bool isBreed) {
    // The world is looked up again, so isBreed must match the value used at set-up, or the view
    // can land in another scene than its record.
    BattleWorld* world = EffectWorld(isBreed);
    BattleSceneHost* host = world ? world->GetSceneHost() : nullptr;
    if (!host) return false;
    host->AddBattleUnit(std::move(view));
    return true;
}

BattleEffectObjectData* BattleEffectObjectUnit::Spawn(const BattleEffectSpawn& spawn) {
    // A slash marks a template key: "hit" is loaded by name, "fx/hit.prefab" as a template object.
    const bool isName = spawn.res.find('/') == std::string::npos;
    std::unique_ptr<BattleEffectObjectUnit> view =
        isName ? CreateEffectUnit(spawn.res, spawn.angle, spawn.scale)
               : CreateEffectUnitByObj(spawn.res, spawn.angle, spawn.scale);
    if (!view) return nullptr;
    BattleEffectObjectData* record = view->Effect();
    record->SetPos(spawn.pos);
    record->mBattleObjectHierarchyType = spawn.band;
    if (spawn.facing) record->mCurDirection = *spawn.facing;
    // A time of 0 or less keeps the record's default life of 3.
    if (spawn.disappearTime > 0) record->mNeedDisappearTime = spawn.disappearTime;
    record->AppearDelayTimer(spawn.appearDelay);
    if (spawn.bindTo) record->SetBindingObject(spawn.bindTo);
    // The view is given away here, but record stays usable, as the world owns it.
    return AddToScene(std::move(view)) ? record : nullptr;
}
