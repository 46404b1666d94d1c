/*
 * Gives duel tests a PkManager that runs without real scenes, dialogs or views. FakePkScene
 * answers the manager's questions about the stage with fixed values and stored pointers, and
 * DuelTest binds it and records what the manager asks for. A test usually calls MakeDuellists,
 * then Fight, and then looks at mDialogs, mLoads or the stage's records.
 */
#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/manager/BattleManager.h"
#include "battle/manager/PkManager.h"
#include "battle/manager/PkSceneHost.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/World.h"
#include "model/BattleChapterData.h"
#include "model/RunningManager.h"
#include "support/EngineTest.h"

// A duel stage without views: two markers, the stage bounds and the two duellist records.
class FakePkScene : public PkSceneHost {
  public:
    // Null until a test fills mSetUp. The pointer leads into the optional, so resetting mSetUp
    // makes earlier results invalid.
    const BattleChapterData* GetCurBattleChapterData() const override { return mSetUp ? &*mSetUp : nullptr; }
    engine::GameObject* GetBattleRootObject() const override { return GetGameObject(); }
    engine::Vector3 GetFormationWorldPos(BattleObjectCampType, int, int) const override { return {}; }
    bool IsPlayerFormationCellOpen(int, int) const override { return false; }
    // The bounds span 10 by 16 units around the origin, and both markers, at y = -3.5 and 3.5, lie
    // well inside them.
    float GetBattleLeftBoundary() const override { return -5; }
    float GetBattleRightBoundary() const override { return 5; }
    float GetBattleDownBoundary() const override { return -8; }
    float GetBattleUpBoundary() const override { return 8; }
    // Only notes the request, so a test can check which records were to get a view.
    void AddEnemyUnitByData(BattleUnitObjectData* unit) override { mAskedViews.push_back(unit); }
    void SetFighting(const engine::Handle<engine::Component>&, bool) override {}
    BattleUnitObjectData* GetPlayerData() const override { return mPlayerData; }
    BattleUnitObjectData* GetEnemyData() const override { return mEnemyData; }
    engine::Vector3 GetPlayerMarkerPos() const override { return {0, -3.5f, 0}; }
    engine::Vector3 GetEnemyMarkerPos() const override { return {0, 3.5f, 0}; }

    std::optional<BattleChapterData> mSetUp;
    // Plain pointers to records made by the manager; the stage does not delete them.
    BattleUnitObjectData* mPlayerData = nullptr;
    BattleUnitObjectData* mEnemyData = nullptr;
    std::vector<BattleUnitObjectData*> mAskedViews;
};

// A duel manager bound to a fake stage, the duel flag set, dialog requests and scene loads
// recorded. The chapter manager is bound too, as in the game.
class DuelTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* stage = engine::World::Instance().GetActiveScene().CreateObject("PkScene");
        mStage = stage->AddComponent<FakePkScene>();
        mRunning = stage->CreateChild("Running")->AddComponent<RunningManager>();
        mRunning->IsPkFight = true;
        BattleManager::Instance().Init();
        PkManager& m = Pk();
        // The callbacks capture this fixture and are valid only while its test runs; the next
        // SetUp replaces them. Parameters are copied into the list, so entries stay readable after
        // the call.
        m.mOutlets.createDialog = [this](const std::string& dialog, auto parameters) {
            mDialogs.emplace_back(dialog, *parameters);
        };
        m.mOutlets.loadScene = [this](const std::string& scene, auto parameters, bool autoHide,
                                      const std::vector<std::string>& preload) {
            mLoads.push_back({scene, std::move(parameters), autoHide, preload});
        };
        m.Init();
        // The stage is set after Init, the order the replay test repeats when it starts the
        // manager again with a seed.
        m.mScene = mStage;
    }

    static PkManager& Pk() { return PkManager::Instance(); }

    // Both duellists, made as the duel scene makes them and placed on their markers.
    void MakeDuellists() {
        // The records are stored on the stage first, since the manager reaches the duellists
        // through GetPlayerData and GetEnemyData.
        mStage->mPlayerData = Pk().CreatePlayerData();
        mStage->mEnemyData = Pk().CreateEnemyData();
        mStage->mPlayerData->SetPos(mStage->GetPlayerMarkerPos());
        mStage->mEnemyData->SetPos(mStage->GetEnemyMarkerPos());
    }
    // Starts the fight at once, without running the countdown that the replay test steps through.
    void Fight() { Pk().FinishBattleStart(); }

    // The loadScene callback fills this by position, so the order of the fields has to match its
    // braces.
    struct Load {
        std::string scene;
        std::optional<BattleManagerBase::SceneParameters> parameters;
        bool autoHideMask;
        std::vector<std::string> preload;
    };
    FakePkScene* mStage = nullptr;
    RunningManager* mRunning = nullptr;
    // Requests in the order they came. The replay test takes the first entry as the end of the
    // duel and clears the list before each run.
    std::vector<std::pair<std::string, std::map<std::string, std::any>>> mDialogs;
    std::vector<Load> mLoads;
};
