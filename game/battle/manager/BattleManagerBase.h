#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/bullets/BattleViewWorld.h"
#include "battle/manager/BattleWaveData.h"
#include "battle/manager/BattlefieldEffectData.h"
#include "battle/units/BattleState.h"
#include "battle/units/MapMsg.h"
#include "engine/core/OrderedMap.h"

class BattleExecution;
class BattleSkillData;
class BattleUnitConfig;
class BattlePlayerObjectData;
class BattleUnitObjectData;

// What the chapter battle manager and the duel manager have in common: the object list with its
// unique keys, the state machine and start counter, the clock with pause and speed rate, auto
// fight, the end rule and the result dialog request, and the bulk operations on the list. Each
// manager keeps its own frame step, its scene and what only it does, so a fix here lands in both.
class BattleManagerBase : public BattleViewWorld {
  public:
    using SceneParameters = std::map<std::string, std::any>;
    // How a manager switches scenes and requests its dialog; tests record the calls.
    struct Outlets {
        std::function<void(const std::string& scene, std::optional<SceneParameters> parameters,
                           bool autoHideMask, const std::vector<std::string>& preload)>
            loadScene;
        std::function<void(const std::string& dialog,
                           std::shared_ptr<std::map<std::string, std::any>> parameters)>
            createDialog;
    };

    // The camera of the line-up view for a chapter's grid.
    struct ChapterCamera {
        float orthographicSize;
        float movePos;
    };

    BattleManagerBase();
    ~BattleManagerBase() override;

    void UpdateBattleStart(float time);
    void UpdateBattlefieldExecutionList(float time);
    void BattleHierarchyUpdate(float time);

    const std::vector<BattleBaseObjectData*>& GetBattleObjectList() const override {
        return mBattleObjectList;
    }
    BattleBaseObjectData* AddBattleObjectData(std::unique_ptr<BattleBaseObjectData> data) override;
    int NextSkillKey() override { return uniqueSkillKey++; }
    float TimeScale() const override { return mTimeScale * mBattleTimeRate; }
    void TimeScale(float scale) { mTimeScale = scale; }
    bool IsGameOver() const override { return mIsGameOver; }
    bool IsAutoFight() const override { return mIsAutoFight; }
    MapMsg* GetMapMsg() override { return &mMapMsg; }
    MapRoad GetMapRoad(engine::Vector2 start, engine::Vector2 end) { return mMapMsg.FindRoad(start, end); }
    int NextTestKey() override { return uniqueTestKey++; }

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
    // The damage number over the hurt unit, from the running battle's own stage.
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

    // The wave driver: waits between waves, starts the next when the current one is done, steps
    // every wave. Nothing in the game adds a wave; the lists stay empty in every shipped battle.
    void BattleProcessUpdate(float time);
    // The current wave is done (its length reached, or all its executions finished and no enemy
    // left); a "Boss" wave never moves on by itself.
    bool IsNeedStartNextWave() const;
    void StartNextWave();
    // The last wave of that number; null when none.
    BattleWaveData* GetWaveDataById(int id) const;
    BattleWaveData* GetCurWaveData() const { return GetWaveDataById(mCurWave); }
    BattleWaveData* GetNextWaveData() const { return GetWaveDataById(mCurWave + 1); }
    bool IsLastWave() const { return mCurWave == mMaxWave; }
    // Every returnable effect on the field starts its way back.
    void RecoverAllReward();
    // Battlefield effects: a per-unit record, or a skill execution run for the battle by an owner
    // outside the object list. Nothing in the game adds one.
    void AddBattlefieldEffectById(const std::string& id);
    void AddBattlefieldEffect(std::unique_ptr<BattlefieldEffectData> data);
    BattleUnitObjectData* GetBattlefieldUnit(const BattlefieldEffectData& data);
    void AddBattlefieldExecution(std::unique_ptr<BattleExecution> e);

    BattleUnitObjectData* InitBattleHeroData();
    void ClearAllPlayer();
    // The last active player unit whose line-up cell is (px, py); null when none.
    BattleUnitObjectData* GetPlayerDataByFormationPos(int px, int py) const;
    // Every player unit in the list, active or not, whose view still exists: drag on or off.
    void SetAllPlayerControll(bool key) const;
    // Camera y of the line-up view from the grid of the player's current campaign chapter.
    float GetCurMovePos() const;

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

  protected:
    // The camera for the grid of the player's current campaign chapter; none for another grid.
    static std::optional<ChapterCamera> CurrentChapterCamera();
    // The part of Init both managers share: fresh list, records, keys, clock, totals and path map,
    // and the battle's random source seeded. Auto fight, the speed rate and the result stay.
    void ResetForBattle();
    // The common tail of the frame step: battlefield executions, every record's step by index,
    // the removal of inactive records and the depth pass.
    void UpdateObjects(float time);
    // The end rule: over, game over, the result (a win when no enemy lives, also when both sides
    // fell together), the unit info panel closed and every unit's drag handler out of fight mode.
    void MarkBattleOver();
    // Requests the result dialog with the result, the first owned mantis and the battle's level.
    void RequestEndDialog();
    // A blank unit record of a camp at a random point of x [-4, 4] and y [minY, maxY], listed.
    BattleUnitObjectData* CreateBlankUnit(BattleObjectCampType camp, float minY, float maxY,
                                          bool withBattlefieldEffects);
    // The scene config of a unit's view while the view and its object exist.
    static BattleUnitConfig* ViewConfig(const BattleBaseObjectData& data);
    // Appends "Common/Data/Skill/Skill_" + SkillConfig + ".asset" of every talent, in table order.
    static void AppendTalentSkillAssets(std::vector<std::string>& list);
    template <typename Fn>
    void ForEachObject(Fn&& fn) const {
        for (size_t i = 0; i < mBattleObjectList.size(); ++i) fn(*mBattleObjectList[i]);
    }

  private:
    void RemoveInactiveObjects();
    static constexpr float kWaitNextWaveTime = 1.5f;
    // The skills of the battlefield executions, kept until the next Init.
    std::vector<std::unique_ptr<BattleSkillData>> mBattlefieldSkillList;
    // Every record of the battle, listed or not, until the next Init.
    std::vector<std::unique_ptr<BattleBaseObjectData>> mOwnedObjects;
};
