#pragma once
#include <functional>
#include <memory>
#include <string>

#include "battle/units/BattleBaseObjectUnit.h"

class BattleEffectObjectData;
class BattleWorld;
struct BattleEffectSpawn;

// The view of an effect object. Its set-up makes the record, registers it with the manager of the
// scene it shows in (the duel's while a duel runs, else the farm's for farm effects, else the
// chapter's) and fetches the object from that scene; the caller then places the record and adds
// the view to the scene.
class BattleEffectObjectUnit : public BattleBaseObjectUnit {
  public:
    static constexpr const char* kEffectFolder = "Common/Battle/Prefab/";
    using RecordFactory = std::function<std::unique_ptr<BattleEffectObjectData>()>;

    // The base set-up, with no appear time whatever needAppear says.
    void Init(BattleBaseObjectData* data, engine::GameObject* obj, float needAppear) override;
    void OnCollider() override {}
    // The base view step; the object shows only once the record's appear delay is over.
    void BattleUpdate(float time) override;

    // From the pooled template kEffectFolder + name + ".prefab". False (nothing made, nothing
    // registered) for a type without a record class or when no object can be had at once.
    bool InitByEffectName(const std::string& name, float angle, float scale, int type, bool isBreed);
    // From a template object (an asset key): in a duel from the duel's pool, else pooled in the
    // chapter's pool under the object's name with isPool, else a fresh copy that no pool holds.
    bool InitByEffectObj(const std::string& effectObj, float angle, float scale, int type, bool isPool,
                         bool isBreed);

    // The record class of an effect type; type 1 is the plain effect, the farm registers its pick-ups.
    static void RegisterEffectType(int type, RecordFactory factory);
    static std::unique_ptr<BattleEffectObjectData> CreateRecord(int type);
    // The object name of a template key: its file name without folder and extension.
    static std::string ObjectNameOf(const std::string& key);

    // The chapter scene's effect views (type 1, not for the farm): by effect name (pooled under its
    // path) or from a template object (pooled under its name). Not yet added; none when not made.
    static std::unique_ptr<BattleEffectObjectUnit> CreateEffectUnit(const std::string& effectName,
                                                                    float angle, float scale);
    static std::unique_ptr<BattleEffectObjectUnit> CreateEffectUnitByObj(const std::string& obj, float angle,
                                                                         float scale);

    // Makes the effect a skill asks for (an effect name, or a template key with a folder), places its
    // record and adds the view to the scene that shows effects now; the record, none when nothing
    // was made.
    static BattleEffectObjectData* Spawn(const BattleEffectSpawn& spawn);
    // Adds a view to the scene of the world that shows effects now (a farm effect: the farm's);
    // false, and the view dropped, without one.
    static bool AddToScene(std::unique_ptr<BattleEffectObjectUnit> view, bool isBreed = false);
    // The record the view shows; none once the record is gone.
    BattleEffectObjectData* Effect() const;

  private:
    bool Finish(engine::GameObject* obj, BattleWorld& world, float angle, float scale, int type,
                const std::string& effectId, std::unique_ptr<BattleEffectObjectData> record);
};
