#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/manager/BattleWaveData.h"
#include "battle/manager/BattlefieldEffectData.h"
#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleState.h"
#include "battle/units/BattleWorld.h"
#include "battle/units/MapMsg.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"

class BattleExecution;
class BattlePlayerObjectData;
class BattleUnitObjectData;
struct BattleChapterData;

// The logic core of a chapter battle (a main-line level or an occupy-land battle): the object list
// with its unique keys, the frame step, win and loss, the battle clock with its speed rate and
// pause, auto fight, DPS totals and the queries units ask (through BattleWorld). One plain
// singleton for the whole run; the battle scene binds itself to it when it starts.
class BattleManager : public BattleWorld {
  public:
    using SceneParameters = std::map<std::string, std::any>;
    // How the manager switches scenes and requests its dialog; tests record the calls.
    struct Outlets {
        std::function<void(const std::string& scene, std::optional<SceneParameters> parameters,
                           bool autoHideMask, const std::vector<std::string>& preload)>
            loadScene;
        std::function<void(const std::string& dialog,
                           std::shared_ptr<std::map<std::string, std::any>> parameters)>
            createDialog;
    };

    static BattleManager& Instance();
    // A fresh instance (test harness, and the reset between tests).
    static void ResetInstance();

    BattleManager();
    ~BattleManager() override;

    // A new battle: fresh list, keys, clock and totals; the speed rate and auto fight carry over.
    // Seeds the battle's random source and binds this manager as the chapter world.
    void Init();
    void OpenBattleScene(const BattleChapterData& battleData);
    void BattleUpdate(float time);
    void UpdateBattleStart(float time);
    void UpdateBattlefieldExecutionList(float time);
    void BattleHierarchyUpdate(float time);
    void UpdateMapMsg(float time);

    const std::vector<BattleBaseObjectData*>& GetBattleObjectList() const override {
        return mBattleObjectList;
    }
    BattleBaseObjectData* AddBattleObjectData(std::unique_ptr<BattleBaseObjectData> data) override;
    int NextSkillKey() override { return uniqueSkillKey++; }
    float TimeScale() const override { return mTimeScale * mBattleTimeRate; }
    void TimeScale(float scale) { mTimeScale = scale; }
    bool IsGameOver() const override { return mIsGameOver; }
    bool IsAutoFight() const override { return mIsAutoFight; }
    BattleSceneHost* GetSceneHost() const override { return mScene.Get(); }
    MapMsg* GetMapMsg() override { return &mMapMsg; }
    MapRoad GetMapRoad(engine::Vector2 start, engine::Vector2 end) { return mMapMsg.FindRoad(start, end); }

    int GetNotDeadBattlePlayerNum() const;
    int GetNotDeadBattleEnemyNum() const;
    int CheckBattleOver() const;
    void Pause();
    void Resume();
    void ResumeNew() { Resume(); }
    void WaitResume() { mIsNeedResume = true; }
    void StartBulletTime() { mTimeScale = 0.1f; }
    void EndBulletTime() { mTimeScale = 1; }
    void OpenAutoFight();
    void CloseAutoFight();
    void SetBattleState(BattleState s) { mBattleState = s; }
    BattleState GetBattleState() const { return mBattleState; }
    void InitBattleStart();
    // The fight begins: every active unit of either camp, in list order, hears BattleStart, so its
    // start-of-battle skills fire. The scene's fight start calls it before FinishBattleStart.
    void TriggerBattleStartEvent();
    void FinishBattleStart() { mBattleState = BattleState::COMMON; }
    void GameOver();
    void GameFinish() { mIsGameFinish = true; }
    void AddDpsParameter(const std::string& name, int num) override;
    int NextTestKey() override { return uniqueTestKey++; }
    float GetLineDisAdditionBaseDis() const override;
    void ShowDamage(BattleUnitObjectData& target, int damage, bool isCrit) override;
    void HideAllUnit(const BattleBaseObjectData* notData);
    void CancelHideAllUnit();
    void KillAllEnemy();
    void SetAllUnitEnterStaticStateExceptPlayer();
    void SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType cType);
    void SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target);
    void SetUnitEnterStaticState(BattleUnitObjectData* unit);
    void SetAllUnitCancelStaticState();
    void SetTargetCampUnitCancelStaticState(BattleObjectCampType cType);
    void InitBattleProcessData() {}
    void UpdateMapNodeMsg() {}
    void continueBattle() {}
    void BattleRebirth() {}
    void SaveBattleInfo() {}
    void BattleFailed() {}

    // Unit creation (the blank records the scene fills, and summons).
    BattleUnitObjectData* CreatePlayerData();
    BattleUnitObjectData* CreateEnemyData();
    // "Creater" (BattleUnitObjectData*), "EnemyId" (string), "Position" (engine::Vector3).
    BattleUnitObjectData* CreateEnemyDataByConfig(const std::map<std::string, std::any>& config);
    void CreateEnemyUnitByConfig(const std::map<std::string, std::any>& config) override;
    void CreateEnemyUnit();
    BattleUnitObjectData* InitBattleHeroData();
    void ClearAllPlayer();
    // The open cell of the unit's camp grid under the unit: its world point (z 0), its grid
    // coordinates; (-1, -1, 0) for none.
    engine::Vector3 GetFormationPos(const BattleUnitObjectData& data) const;
    engine::Vector3 GetFormationBasePos(const BattleUnitObjectData& data) const;
    // The last active player unit whose line-up cell is (px, py); null when none.
    BattleUnitObjectData* GetPlayerDataByFormationPos(int px, int py) const;
    // Every player unit in the list, active or not, whose view still exists: drag on or off.
    void SetAllPlayerControll(bool key) const;
    // Every active unit with a view shows or hides its career icon.
    void SetAllUnitTypePaint(bool key) const;
    std::pair<int, int> GetFreeFormationPos() const;
    bool IsFreeFormationPos(std::pair<int, int> pos) const;
    float GetCurCameraOrthographicSize() const;
    float GetCurMovePos() const;

    // The ids of the eleven skills every battle preloads, in preload order.
    static const std::vector<std::string>& FixedSkillIds();
    // The eleven fixed skill assets, then every talent's SkillConfig in table order.
    static std::vector<std::string> BattlePreloadList();

    engine::Handle<BattleSceneHost> mScene;
    float mTimeScale = 1;
    float mTimeDelta = 0;
    bool mIsInitFinish = false;
    int uniqueObjectKey = 1;
    int uniqueSkillKey = 1;
    int uniqueTestKey = 1;
    // Owned by the manager like every record; the boss bar reads it after the boss left the list.
    BattleUnitObjectData* mBossData = nullptr;
    std::vector<BattleBaseObjectData*> mBattleObjectList;
    std::vector<BattlePlayerObjectData*> mBattlePlayerList;
    BattleState mBattleState = BattleState::COMMON;
    float mBattleProcessTotalTimer = 0;
    float mBattleProcessEnemyTimer = 0;
    float mPauseTimeScale = 0;
    bool mIsPause = false;
    bool mIsNeedResume = false;
    bool mIsGameOver = false;
    bool mIsGameFinish = false;
    bool mIsAutoFight = false;
    float mWaitAutoDrawTime = 0;
    float mBattleTimeRate = 1;
    int mCurSelectChapter = 1;
    std::vector<std::unique_ptr<BattleWaveData>> mBattleWaveDataList;
    int mCurWave = 1;
    int mMaxWave = 1;
    float mWaveTimer = 0;
    int mKillNum = 0;
    float mTotalTime = 0;
    float mShowStartTime = 0;
    int mBattleStartState = 0;
    float mBattleStartTimer = 0;
    int mAlreadyRebirthNum = 0;
    bool mIsContinueBattleWave = false;
    int mTreasureMoney = 20;
    std::vector<std::unique_ptr<BattleExecution>> mBattlefieldExecutionList;
    std::vector<std::unique_ptr<BattlefieldEffectData>> mBattlefieldEffectDataList;
    bool mIsWaitNextWave = false;
    float mWaitNextTimer = 0;
    int mCurWaveAlreadyKillEnemyNum = 0;
    int mBattleResult = -1;
    engine::OrderedMap<std::string, int> mDpsParameters;
    MapMsg mMapMsg;
    bool mIsHaveBoss = false;
    bool mIsGuideBattleMove = false;
    Outlets mOutlets;
    // Seed of each battle's random source, taken by Init (--seed sets it; tests set their own).
    uint64_t mBattleSeed = kDefaultBattleSeed;
    static constexpr uint64_t kDefaultBattleSeed = 0x62617474;

  private:
    void EndBattle();
    void RemoveInactiveObjects();
    BattleUnitObjectData* CreateBlankUnit(BattleObjectCampType camp, float minY, float maxY);
    template <typename Fn>
    void ForEachObject(Fn&& fn) const {
        for (size_t i = 0; i < mBattleObjectList.size(); ++i) fn(*mBattleObjectList[i]);
    }
    // Every record of the battle, listed or not, until the next Init.
    std::vector<std::unique_ptr<BattleBaseObjectData>> mOwnedObjects;
};
