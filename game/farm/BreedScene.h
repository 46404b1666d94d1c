#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/BattleSceneHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class BattleObjectPool;
struct ObjectPoolData;
struct MyMantisInfo;

// The farm inside the main scene: the battle scene of the farm world. Every farm view object lives
// under mBattleRootObject and pooled ones come from the farm's own object pool.
class BreedScene : public BattleSceneHost {
  public:
    BreedScene();
    ~BreedScene() override;

    void Awake() override;
    void OnDestroy() override;

    // Places a farm unit for the owned mantis at once, whatever its place.
    void AddMantisUnit(const MyMantisInfo& mInfo);
    // Announces the tree hole and moves the camera there at once.
    void ChangeCameraToHole();
    // The farm pauses and resumes with the battle manager.
    void Pause();
    void Resume();

    // The first free pooled object of key, else a new one from the template prefabObject or from the
    // asset at key (which must be in the resource cache); parented under mBattleRootObject.
    ObjectPoolData* GetObjectByKeyInPool(const std::string& key, const std::string& prefabObject = "");

    // The scene host of the farm world.
    const BattleChapterData* GetCurBattleChapterData() const override { return nullptr; }
    engine::GameObject* GetBattleRootObject() const override { return mBattleRootObject.Get(); }
    BattleObjectPool* GetObjectPool() override;
    engine::Vector3 GetFormationWorldPos(BattleObjectCampType, int, int) const override { return {}; }
    bool IsPlayerFormationCellOpen(int, int) const override { return false; }
    float GetBattleLeftBoundary() const override;
    float GetBattleRightBoundary() const override;
    float GetBattleDownBoundary() const override;
    float GetBattleUpBoundary() const override;
    void AddEnemyUnitByData(BattleUnitObjectData*) override {}
    void SetFighting(const engine::Handle<engine::Component>&, bool) override {}

    // Parent of every farm view object (units, coins, food, effects); none: the scene's top.
    engine::Handle<engine::GameObject> mBattleRootObject;
    // The field bounds (local x of left and right, local y of down and up).
    engine::Handle<engine::GameObject> mBgLeftBoundaryObject;
    engine::Handle<engine::GameObject> mBgRightBoundaryObject;
    engine::Handle<engine::GameObject> mBgDownBoundaryObject;
    engine::Handle<engine::GameObject> mBgUpBoundaryObject;
    // The sell prompt; a successful sale hides it.
    engine::Handle<engine::GameObject> mNeedSellObject;
    // The uids of the mantises that have a unit on the farm, in the order they were placed.
    std::vector<int64_t> mMantisUnitUids;
    bool mIsInHole = false;

  private:
    std::unique_ptr<BattleObjectPool> mPool;
};
