#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

#include "battle/manager/BattleManagerBase.h"
#include "battle/manager/PkSceneHost.h"
#include "engine/core/Handle.h"

struct BattleChapterData;

// The logic core of a one-by-one duel: the shared manager core on the duel's own list, plus what
// the duel does differently: both duellists pinned to their markers while they fight, the dead
// one sliding down once it is over and the result dialog two seconds of duel time after the end.
// One plain singleton, reused by every duel after Init.
class PkManager : public BattleManagerBase {
  public:
    static PkManager& Instance();
    // A fresh instance (test harness, and the reset between tests).
    static void ResetInstance();

    PkManager();
    ~PkManager() override;

    // Enters a duel with the set-up of the duel entry: marks the duel as running and loads the
    // duel scene with the base attacks and every talent's skill preloaded.
    void OpenPkScene(const BattleChapterData& battleData);
    // A new duel: as the chapter battle's, but auto fight off; binds this manager as the duel world.
    void Init();
    // The frame step, with the frame time already scaled by the duel's speed.
    void BattleUpdate(float time);
    // The duel never marks the path map.
    void UpdateMapMsg(float /*time*/) {}
    float GetCurCameraOrthographicSize() const { return kCameraOrthographicSize; }

    BattleSceneHost* GetSceneHost() const override { return mScene.Get(); }
    void StartBranchShake(bool left, float time, float strength) override {
        if (PkSceneHost* scene = mScene.Get()) scene->StartBranchShake(left, time, strength);
    }

    // Blank duellist records (no battlefield effects); the duel scene overwrites them.
    BattleUnitObjectData* CreatePlayerData();
    BattleUnitObjectData* CreateEnemyData();
    void CreateEnemyUnit();
    // "EnemyId" (string), "Position" (engine::Vector3): an enemy of that row inside the stage bounds.
    BattleUnitObjectData* CreateEnemyDataByConfig(const std::map<std::string, std::any>& config);
    void CreateEnemyUnitByConfig(const std::map<std::string, std::any>& config) override;

    // The four base attacks of the duel, then every talent's SkillConfig in table order.
    static std::vector<std::string> PkPreloadList();

    static constexpr float kCameraOrthographicSize = 9;
    // Seconds of duel time between the end and the result dialog; the dead duellist's slide speed.
    static constexpr float kResultDelay = 2;
    static constexpr float kDeadSlideSpeed = 20;
    // The end timer once the result dialog was requested, so it is requested once.
    static constexpr float kResultRequested = -99999;

    engine::Handle<PkSceneHost> mScene;
    float mBattleOverTimer = 0;

  private:
    void PinDuellists();
    void UpdateOver(float time);
};
