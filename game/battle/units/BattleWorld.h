#pragma once
#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/ExecutionParameters.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "skill_assets/BattleObjectTypes.h"

class BattleBaseObjectData;
class BattleBulletObjectUnit;
class BattleEffectObjectData;
class BattleSceneHost;
class CommonBulletConfig;
class SkillConfig_Common;
class BattleUnitObjectData;
class MapMsg;
struct BattleEffectSpawn;

// What units, skills, projectiles and effects may ask of the battle they run in. They never reach
// a scene or a manager singleton directly; they ask the world bound to their slot. The chapter
// manager, the duel manager and the farm manager each implement it, and tests use a small fake, so
// the battle objects and their managers do not depend on each other.
//
// Which world: `Switched()` is the duel's while RunningManager::IsPkFight is set, else the
// chapter's; it serves unit AI, damage and death, the melee attack, effect objects and damage
// numbers. `Chapter()` serves projectiles, summons, buffs, skill keys and the auto-fight flag in
// every kind of battle. Farm units ask the farm slot.
//
// Decisions that bind every battle object:
// - Ownership. A manager owns every record it created (a vector of unique_ptr, never moved) until
//   its next Init. Leaving the object list never frees a record: lock-on targets, the boss record,
//   hurt records' attackers, "TargetEnemy" parameters and creators keep pointing at it. Scene
//   objects are reached through engine::Handle (reads null once destroyed), never a raw pointer
//   kept across frames; the manager's scene is a handle too.
// - Lists that grow during their own pass (the object list, a unit's execution list, the scene's
//   view list) are walked by index, re-reading the size; nothing holds a reference or iterator
//   across a call that may append.
// - Each battle has its own random source, seeded when the battle starts, reached only through
//   here with the engine's integer (upper bound excluded) and float (both included) mappings; the
//   order of draws is part of the behaviour. Interface effects (shakes, wandering widgets, reward
//   flights) keep the program's global source, so a cosmetic draw never changes a battle.
// - Fetches from the scene pool and the resource cache complete inside the call when the asset is
//   preloaded; a fetch that would have to wait logs and gives none, so no battle code needs a
//   routine.
// - The two view components that belong to other subsystems (the farm's press handler and the
//   formation drag handler of the chapter scene) are held by the unit template as plain component
//   handles and switched only through the scene host (SetFighting), never through their headers.
// - Views run on the headless back end's scene objects as they do in a window: logic depends on
//   them (a view's Init marks its record ready, the death fade retires it, a hit starts the flash
//   and the hp bar), so nothing is skipped without a window.
class BattleWorld {
  public:
    enum class Slot { Chapter, Duel, Farm };

    // Binds a world to a slot (null unbinds).
    static void Bind(Slot slot, BattleWorld* world);
    static BattleWorld* Bound(Slot slot);
    // The chapter world; throws std::logic_error when none is bound.
    static BattleWorld& Chapter();
    // The duel world while a duel runs, else the chapter world.
    static BattleWorld& Switched();
    // RunningManager::IsPkFight: a duel runs.
    static bool IsDuelRunning();
    // Unbinds every slot (test harness).
    static void UnbindAll();

    virtual ~BattleWorld();

    // Every object of the running battle in order of addition; inactive ones until the next
    // removal pass.
    virtual const std::vector<BattleBaseObjectData*>& GetBattleObjectList() const = 0;
    // Takes the record, stamps the next unique key on it and appends it; returns it.
    virtual BattleBaseObjectData* AddBattleObjectData(std::unique_ptr<BattleBaseObjectData> data) = 0;
    template <typename T>
    T* AddObject(std::unique_ptr<T> data) {
        return static_cast<T*>(AddBattleObjectData(std::move(data)));
    }
    // Retires every object with that key and marks its view for destruction.
    void DestroyUnitByKey(int key);
    // The next unique key of a unit skill.
    virtual int NextSkillKey() = 0;

    // Effective clock factor of the battle.
    virtual float TimeScale() const = 0;
    virtual bool IsGameOver() const = 0;
    virtual bool IsAutoFight() const { return false; }
    // The path-finding grid (chapter battles only).
    virtual MapMsg* GetMapMsg() { return nullptr; }
    // Shows a damage number over the unit's view (the battle information display).
    virtual void ShowDamage(BattleUnitObjectData& /*target*/, int /*damage*/, bool /*isCrit*/) {}
    // Shakes the duel scene's branch of one side (left: the player's) after a hit in the duel.
    virtual void StartBranchShake(bool /*left*/, float /*duration*/, float /*strength*/) {}
    // Makes an effect view in the scene that shows effects now (the duel's while a duel runs, else
    // the chapter's), places its record and adds it there; nothing when it cannot be made. Returns
    // the record (kept by its manager until the battle ends), none when nothing was made.
    virtual BattleEffectObjectData* CreateEffect(const BattleEffectSpawn& spawn) = 0;
    // Adds a projectile's or skill's damage to the skill's total (chapter battles count them).
    virtual void AddDpsParameter(const std::string& /*name*/, int /*num*/) {}
    // The next debug number of a projectile view.
    virtual int NextTestKey() { return 1; }
    // The ground slam's base distance (the chapter scene's tuning; 5 without one).
    static constexpr float kDefaultLineDisAdditionBaseDis = 5;
    virtual float GetLineDisAdditionBaseDis() const { return kDefaultLineDisAdditionBaseDis; }
    // The scene the battle runs in, when there is one; valid within the current call only.
    virtual BattleSceneHost* GetSceneHost() const = 0;
    // The projectile a skill fires from a template at a base direction: its view, with the template
    // completed by the skill's defaults and its record registered with the battle; none when it
    // cannot be made. The skill then places it and hands it back through AddBullet. The parameters
    // may give the projectile its target point ("MoveTargetPos").
    virtual std::unique_ptr<BattleBulletObjectUnit> CreateBullet(
        std::shared_ptr<CommonBulletConfig> bullet, const SkillConfig_Common& skill, float dir,
        const ExecutionParameters* parameters = nullptr) = 0;
    // Adds a fired projectile's view to the chapter scene.
    virtual void AddBullet(std::unique_ptr<BattleBulletObjectUnit> view) = 0;
    // A summoned unit of the enemy table in the summoner's camp, with its view made by the scene's
    // summon spawn: "Creater" (BattleUnitObjectData*), "EnemyId" (string), "Position"
    // (engine::Vector3), "ChapterValueScale" (float). Only the chapter battle summons.
    virtual void CreateEnemyUnitByConfig(const std::map<std::string, std::any>& /*config*/) {}

    // The battle's own random source.
    void SeedRandom(uint64_t seed) { mRandom.Seed(seed); }
    engine::Random& BattleRandom() { return mRandom; }
    int32_t RandomRange(int32_t min, int32_t max) { return mRandom.Range(min, max); }
    float RandomRange(float min, float max) { return mRandom.Range(min, max); }

    // Queries over the object list: scanned from index 0, ties to the first in list order,
    // distances in the x-y plane. Results are fresh and must not be kept across frames.
    BattleBaseObjectData* GetOneNearestEnemyByPos(engine::Vector3 pos, BattleObjectCampType cType) const;
    float GetNearestEnemyDis(engine::Vector3 selfPos, BattleObjectCampType cType) const;
    std::vector<BattleUnitObjectData*> GetCanAttackBattleEnemyListInRangeWithoutTarget(
        engine::Vector3 selfPos, float range, const std::vector<BattleUnitObjectData*>& alreadyAttackList,
        BattleObjectCampType cType) const;
    std::vector<BattleUnitObjectData*> GetAppointCampUnitListInRangeWithoutTarget(
        engine::Vector3 selfPos, float range, const std::vector<BattleUnitObjectData*>& alreadyAttackList,
        BattleObjectCampType cType) const;
    static bool IsUnitInList(const BattleBaseObjectData& unit,
                             const std::vector<BattleUnitObjectData*>& list);
    BattleUnitObjectData* GetAppointCampHeaviestInjuryUnitWithoutTarget(
        BattleObjectCampType cType, const BattleBaseObjectData* target) const;
    // Always empty.
    std::vector<BattleUnitObjectData*> GetSomePlayerNearestEnemy(int num) const;
    static BattleObjectCampType GetEnemyCampType(BattleObjectCampType cType);
    std::vector<BattleUnitObjectData*> GetHostileUnitList(BattleObjectCampType cType) const;
    std::vector<BattleUnitObjectData*> GetAppointCampUnitList(BattleObjectCampType cType) const;
    std::vector<BattleUnitObjectData*> GetAppointCampUnitListWithoutTarget(
        BattleObjectCampType cType, const BattleBaseObjectData* target) const;
    std::vector<BattleBaseObjectData*> GetHostileBulletList(BattleObjectCampType cType) const;
    std::vector<BattleBaseObjectData*> GetAppointCampBulletList(BattleObjectCampType cType) const;
    int GetBattleEnemyNum() const;
    int GetCanAttackBattleEnemyNum() const;
    bool IsNotHaveEnemy() const { return GetCanAttackBattleEnemyNum() == 0; }
    float GetPlayerMantisFightNum() const;
    BattleUnitObjectData* GetPlayerDataByUid(int64_t uid) const;
    // Sets every listed object's z from its y by its kind and layer (the depth table).
    void UpdateDepthOrder() const;
    // Inside the scene's four boundary markers, edges included; false without a scene.
    bool IsInBoundary(engine::Vector3 pos) const;
    // The units of one camp in object-list order, kept beside the list (appended when a unit is
    // added, compacted in the removal pass), so contact checks allocate nothing.
    const std::vector<BattleUnitObjectData*>& GetCampUnitList(BattleObjectCampType cType) const;

  protected:
    // The managers' add and removal passes keep the camp lists: a unit joins its camp's list when
    // it is added (its camp is set before), and leaves it with the same test that drops it from the
    // object list (removed is called with a BattleUnitObjectData*).
    void TrackCampUnit(BattleBaseObjectData* object);
    template <typename Removed>
    void CompactCampUnitLists(Removed&& removed) {
        for (auto& list : mCampUnitLists) std::erase_if(list, removed);
    }
    void ClearCampUnitLists() {
        for (auto& list : mCampUnitLists) list.clear();
    }

  private:
    engine::Random mRandom;
    std::array<std::vector<BattleUnitObjectData*>, 3> mCampUnitLists;
};
