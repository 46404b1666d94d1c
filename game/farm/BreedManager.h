#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/bullets/BattleViewWorld.h"
#include "battle/units/BattleState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "tables/TableTypes.h"

class BattleButterflyObjectData;
class BattleDefenderObjectData;
class BattleEffectFoodData;
class BattleEffectGoldData;
class BattleGolderObjectData;
class BattleIntruderObjectData;
class BattleMantisObjectData;
class BattleUnitObjectData;
class BreedScene;
struct MyHeroMantisInfo;
struct MyMantisInfo;

// The farm's logic singleton: owns every object living on the farm (mantises, heroes, helpers,
// coins, food, short effects), stamps each with a unique key and steps them once per frame by the
// farm time its scene hands it. It outlives scene loads; each farm start runs Init, which rebuilds
// the object list and keeps the tutorial flags and the gold and breeding timers.
//
// Records are owned here until the next Init and never move, like a battle's. The farm, unlike a
// battle, runs for hours and retires a coin every few seconds, so the retired coin and food records
// that nothing names any more (no view, no eating action) are freed at the end of each step.
class BreedManager : public BattleViewWorld {
  public:
    static BreedManager& Instance();

    BreedManager();
    ~BreedManager() override;

    // Lifecycle and clock.
    void Init();
    void InitBattleStart();
    void UpdateBattleStart(float time);
    void FinishBattleStart() { mBattleState = BattleState::COMMON; }
    void SetBattleState(BattleState state) { mBattleState = state; }
    BattleState GetBattleState() const { return mBattleState; }
    float TimeScale() const override { return mTimeScale * mBattleTimeRate; }
    void TimeScale(float scale) { mTimeScale = scale; }
    void Pause();
    void Resume();
    void ResumeNew() { Resume(); }
    void WaitResume() { mIsNeedResume = true; }
    void OpenAutoFight();
    void CloseAutoFight();
    void GameOver();
    void GameFinish() { mIsGameFinish = true; }
    void continueBattle() {}
    void BattleRebirth() {}
    void BattleFailed() {}
    void SaveBattleInfo() {}
    void BattleUpdate(float time);
    void BattleHierarchyUpdate(float time);

    // The battle world of farm objects.
    const std::vector<BattleBaseObjectData*>& GetBattleObjectList() const override {
        return mBattleObjectList;
    }
    BattleBaseObjectData* AddBattleObjectData(std::unique_ptr<BattleBaseObjectData> data) override;
    int NextSkillKey() override { return uniqueSkillKey++; }
    bool IsGameOver() const override { return mIsGameOver; }
    bool IsAutoFight() const override { return mIsAutoFight; }
    BattleSceneHost* GetSceneHost() const override;

    // Objects.
    BattleMantisObjectData* CreateMantisData(MyMantisInfo& info);
    BattleMantisObjectData* CreateMantisHeroData(MyHeroMantisInfo& info);
    // An intruder of that Intruder key with its hit points; none for an unknown key (logged).
    BattleIntruderObjectData* CreateBossData(const std::string& key);
    BattleGolderObjectData* CreateGolderData();
    BattleDefenderObjectData* CreateDefenderData();
    BattleButterflyObjectData* CreateButterflyData();
    void RemoveMantisByUid(int64_t uid);
    void UpdateMantisByUid(int64_t uid);
    // Retires the object with that key; a mantis walking to its nest gives the nest its egg back.
    void DestroyUnitByKey(int key);

    // Queries.
    int GetMantisNum() const;
    int GetGoldUnitNum() const;
    BattleEffectGoldData* GetNearestGold(const BattleBaseObjectData* data) const;
    BattleEffectFoodData* GetNearestFood(const BattleMantisObjectData* data) const;
    BattleMantisObjectData* GetWillLoveMantis(const BattleMantisObjectData* mData) const;
    BattleMantisObjectData* GetRandomMantisExceptSelect(const BattleMantisObjectData* mData);
    BattleMantisObjectData* GetBestMantisExceptSelect(const BattleMantisObjectData* mData);
    int GetFreeEggSlotIndex() const;
    bool IsHaveMantisUse(int index) const;
    int GetCurNestNum() const;
    int GetEggIndex() const;
    int64_t GetCurGoldNum(const std::string& mantisID) const;
    float GetCurGoldInterval() const;
    float GetWoNiuPower() const;
    float GetDriveAwayEnemyPower() const;
    float GetUnicornBeetleAttack() const;
    bool IsFinishBreedGoldGuide() const;
    bool IsCrazyStatus() const;
    bool CanAutoBreed() const;
    bool IsCanCreateGold() const { return mIsCanCreateGold; }
    // The ATRValue of an upgrade at the player's level of it (0 without its row).
    static float GetStrengthValue(StrengthType type);
    // The intruder's hit points: the chapter's IntruderLevel multiple times the intruder's HP.
    static float IntruderMaxHp(const std::string& key);

    // The farm's areas (the scene's markers by their world positions): a random point, and whether a
    // point lies inside.
    engine::Vector3 RandomSaunterPos();
    engine::Vector3 RandomTreeHolePos();
    // A random point of the butterfly's flight area.
    engine::Vector3 RandomFlyPos();
    bool IsInSaunterArea(engine::Vector3 pos) const;
    bool IsInTreeHoleArea(engine::Vector3 pos) const;

    // Actions.
    void CreateEgg(BattleMantisObjectData* father, BattleMantisObjectData* mother, int slotIndex);
    void CreateGold();
    // The intrusion cycle: a timer drawn from Config "IntruderTime", frozen while intrusions are
    // locked; an intrusion lasts until its intruder is gone.
    void StartIntrusion();
    void FinishIntrusion();
    void UpdateIntrusion(float time);
    float GetNextIntrusionTimer();
    void StartFoodMode();
    void StopFoodMode();

    // How many records the manager holds, listed or retired (the farm's memory bound).
    size_t OwnedRecordCount() const { return mOwnedObjects.size(); }

    engine::Handle<BreedScene> mScene;
    float mTimeScale = 1;
    bool mIsInitFinish = false;
    int uniqueObjectKey = 1;
    int uniqueSkillKey = 1;
    std::vector<BattleBaseObjectData*> mBattleObjectList;
    BattleState mBattleState = BattleState::COMMON;
    float mPauseTimeScale = 0;
    bool mIsPause = false;
    bool mIsNeedResume = false;
    bool mIsGameOver = false;
    bool mIsGameFinish = false;
    bool mIsAutoFight = false;
    float mWaitAutoDrawTime = 0;
    float mBattleTimeRate = 1;
    float mTotalTime = 0;
    int mBattleStartState = 0;
    float mBattleStartTimer = 0;
    bool mIsFoodMode = false;
    bool mIsIntrusion = false;
    BattleUnitObjectData* mIntruder = nullptr;
    float mIntrusionTimer = 0;
    bool mIsCanCreateGold = true;
    float mCreateGoldTimer = 0;
    bool mIsGuideStart = false;
    bool mIsGuideMoveTogether = false;
    bool mIsGuidePickGold = false;
    bool mIsGuideClickEgg = false;
    bool mIsGuideAttackBoss = false;
    float mAutoBreedTimer = 0;
    // Counts the farms started (Init), so a spawn finishing after a rebuild knows its record is gone.
    int mFarmGeneration = 0;
    // Seed of each farm's own random source, taken by Init (--seed sets it; tests set their own).
    uint64_t mFarmSeed = kDefaultFarmSeed;
    static constexpr uint64_t kDefaultFarmSeed = 0x6661726d;

  private:
    using Marker = engine::Handle<engine::GameObject>;
    engine::Vector3 RandomAreaPos(const Marker& left, const Marker& right, const Marker& down,
                                  const Marker& up);
    template <typename Helper>
    Helper* CreateHelperData();
    template <typename Fn>
    void ForEachFarmMantis(Fn&& fn) const;
    void StepObjects(float time);
    void RemoveInactiveObjects();
    void UpdateGoldInterval(float time);
    void FreeRetiredItems();

    // Every record of the farm, listed or not, until the next Init.
    std::vector<std::unique_ptr<BattleBaseObjectData>> mOwnedObjects;
};
