#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/IMessageHandler.h"
#include "model/DataModel.h"
#include "model/SavedFields.h"
#include "tables/ChapterProgressProvider.h"

// The saved form of the player model: its state and its two bookkeeping flags.
struct UserModelRecord : DataModel {
    static constexpr std::string_view kSaveTypeTag = "UserModel";

    // False while a new game is being built; adding a mantis then fires no task event.
    bool mIsLoadFinish = false;
    // Set by every change; cleared when the model is written.
    bool mDataIsChanged = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        DataModel::Fields(self, visit);
        visit("mIsLoadFinish", self.mIsLoadFinish);
        visit("mDataIsChanged", self.mDataIsChanged);
    }
};

// The save and its backup are both unreadable: the game cannot start, and neither copy is touched.
class SaveDataLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The single player model. Every change goes through its mutators, which mark it changed; it is
// written only on the save routes.
class UserModel final : public UserModelRecord, public IMessageHandler, public ChapterProgressProvider {
  public:
    // The model, loaded from the save or built for a new game on first use (the design tables must
    // be loaded by then). Throws SaveDataLoadError when the save and its backup are unreadable.
    static UserModel& Instance();
    // The saved model, or a new game when there is no save.
    static std::unique_ptr<UserModel> Load();

    explicit UserModel(UserModelRecord record = {});
    ~UserModel() override;

    void LoadInitData();
    // Once per run, before the game clock starts: routes, guide position, repair, daily reset,
    // offline catch-up and a backup.
    void Init();
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    int GetCurrentChapterID() const override { return mChapterID; }

    void SaveData();
    void SaveDataBackUp();

    // Repair of a loaded or new model.
    void CheckSafeData();
    void InitStrengthInfo();
    void InitStrengthPageGroup();
    void InitAchievementInfo();
    void CheckMyMantisData();
    void CheckMantisEggData();
    void CheckBreedEggByHouse();
    void InitSpeimentInfo();

    // ---- battle line-up, campaign, lands and duels ------------------------------------------------
    // Replaces the line-up with copies of the entries of owned mantises (heroes are not kept).
    void UpdateBattleMantisPosition(const std::vector<MantisWarPositionInfo>& positions);
    void AddBattleMantisPosition(const MantisWarPositionInfo& position);
    // Move or remove every entry of the position's uid.
    void ChangeBattleMantisPosition(const MantisWarPositionInfo& position);
    void RemoveBattleMantisPosition(const MantisWarPositionInfo& position);
    // A main chapter won: marks the land it unlocks and moves on to the next chapter.
    void EndBattle();
    void StartOccupyLand() {}
    void EndOccupyLand();
    // Marks once the land that the chapter unlocks, when there is one.
    void AddOccupyLandRed(int chapterID);
    void RemoveOccupyLandRed();
    void StartOneByOne(int64_t myMantisUID);
    void EndOneByOne();

    // ---- hero mantises and the card draw ----------------------------------------------------------
    // Each raises by one unless at the table's maximum; an unknown uid changes nothing.
    void HeroMantisUpLevel(int64_t uid);
    void HeroMantisUpStar(int64_t uid);
    // Removes removeTalentID when held, then raises the talent or adds it while there is room.
    void HeroMantisReplaceTalent(int64_t uid, const TalentInfo& AddTalentInfo,
                                 const std::string& removeTalentID);
    // Keeps the paid talent offer of the hero, replacing an earlier one.
    void SetHeroTalentOffer(int64_t uid, std::vector<TalentInfo> offer);
    // Takes the candidate out of the hero's open offer, which then closes; false when it was not
    // offered.
    bool TakeHeroTalentOffer(int64_t uid, const TalentInfo& candidate);
    void DrawCardHeroMantisAddTimes();
    void DrawCardHeroMantisAdsOnce();
    void DrawCardHeroMantisOnce(int quality);
    // Zeroes the existing counters of that quality and below.
    void ClearDrawCardHeroMantisTimes(int quality);

    // ---- specimens and the shell game -------------------------------------------------------------
    // Puts the species on the first free bench.
    void StartMakeMantisSpecimen(const std::string& mantisID);
    // Empties the bench: bench 1 is free again, the others locked.
    void EndMakeMantisSpecimen(int slotIndex);
    void UpdateSpeimentSlotInfo(int slotIndex, SpecimenSlotStatue slotStatue);
    void QuicklyMakeMantisSpecimen(int slotIndex);
    void AddSpecimentInfo(const std::string& mantisID, MantisPartType partType);
    void StartPlaySanXianGuiDong();
    void StartPlaySanXianGuiDongByAds();

    // New-game set-up of the main quest and the seven-day challenge round.
    void InitMainTaskInfo();
    void InitChallengeTaskData();

    // Adds the signed count to the held amount; no check, no event.
    void UpdateProps(const std::string& propsID, int64_t count);
    // The new mantis's uid; 0 for an unknown species.
    int64_t AddMyMantis(const MantisBaseInfo& mantisInfo, MantisPlace place);
    void AddSampleMantisShow(const std::string& mantisTypeID);
    void UpdateSampleByMantisTypeID(const std::string& mantisTypeID);
    void AddWareHorseEgg(const MantisEggInfo& egg);
    void BreakGenerateEgg(int slotIndex);

    // ---- sign-in, guide, rating prompt, lands and task rewards ------------------------------------
    void SignIn();
    void UpdateGuide(int groupID, int indexID);
    void AddFinishedGuideGroupID(int groupID);
    void OpenFiveStar();
    void ShowFiveStar();
    void RececiveOnHookReward();
    void ReceiveChallengeTaskReward(const std::string& taskID);
    // Marks the round reward claimed.
    void ReceiveChallengeTaskRoundReward(const std::string& rewardID);
    void ReceiveAchievementReward(const std::string& achievementID);

    // ---- eggs and twins ---------------------------------------------------------------------------
    void GenerateEgg(const MantisEggInfo& eggInfo);
    void RefreshIsBuWenDingBreed();
    void OpenMantisEgg(int slotIndex);
    // Ends the nest egg's countdown; with automatic storing on and room it moves to the warehouse.
    void ClearMantisEggDownTime(int slotIndex);
    void OpenWareHorseEggByIndex(int index);
    void BreakWareHorsemantisEgg(int index);
    void ClearWareHorseMantisEggDownTime(int index);
    void OpenAutoBreed(bool isOpen);
    // The twin cooldowns and chances, given the configured values.
    void TriggerDoubleEggZiZhiCD(int64_t cooldown);
    void TriggerDoubleEggFormulaCD(int64_t cooldown);
    void UpdateDoubleEggZiZhiProbability(float layering);
    void UpdateDoubleEggFormulaProbability(float layering);

    // ---- devouring and training events ------------------------------------------------------------
    // The first mantis devours the second; the operation has checked both.
    void InheritMantisTalent(int64_t myMantisUID1, int64_t myMantisUID2, bool isAd, bool isGuide);
    void AddTrainEvent();
    // Drops the events that no longer apply to their mantis.
    void CheckTrainEvent();
    // Whether an event still applies: a mantis event whose mantis could take its outcome, or any
    // other event.
    bool TrainEventApplies(const TrainEventInfo& event) const;
    // -1 removes every event.
    void RemoveTrainEvent(int64_t eventID);
    void RemoveTrainEventByMantisUID(int64_t mantisUID);
    // Adds the points; spending never goes below 0.
    void UpdateTrainPoint(int value);
    void AddTrainEventAdsTimes(int times);

    // Offline catch-up for offTime whole seconds, and its steps.
    void UpdateOffLineData(int64_t offTime);
    void UpdateOffLineOnHookCumulativeTime(int64_t offTime);
    void UpdateOffLineFoodCount(int64_t offTime);
    void UpdateOffLineTrainEventDownTime(int64_t offTime);
    void UpdateOffLineEggDownTime(int64_t offTime);
    void UpdateOffLineSpecimenDownTime(int64_t offTime);
    void UpdateOffLineButterflyCDDownTime(int64_t offTime);
    void UpdateOffLineBreedHelperDownTime(int64_t offTime);
    void UpdateOffLineDrawCardHeroMantisAdsTimesCD(int64_t offTime);
    void UpdateOffLineDoubleEggMantisFormulaCD(int64_t offTime);
    void UpdateOffLineDoubleEggMantisZiZhiCD(int64_t offTime);
    void OffLineAdsDownTime(int64_t offTime);

    // The per-second steps of the game clock, in the clock's order.
    void UpdateOnHookCumulativeTime();
    void UpdateMantisEggDownTime();
    void UpdateBreedBianYiDownTime();
    void UpdateFoodDownTime();
    // The ad box's countdown runs, so a claimed box can come back.
    void AdsBoxDownTime();
    void TrainEventPointDownTime();
    void TrainEventTriggerDownTime();
    void SpecimenDownTime();
    void ButterflyDownTime();
    void UpdateMantisFallGoldTime();
    void DeawCardHeroMantisAdsCD();
    void UpdateDoubleEggZiZhiCD();
    void UpdateDoubleEggFormulaCD();
    void UpdateReflashTime();

    // The daily reset of the counters whose day flag is not set today.
    void RefreshNextDayData();
    void RefreshChallengeDayIndex();
    void ClearSignInData();
    void RefreshGameOnLineData() {}

    // ---- environment upgrades, ad box, shortage-ad counters and farm rewards -----------------------
    void UpLevelStrength(StrengthType strength);
    void RemoveStrengthPageIndex(StrengthPageGroupType pageIndex);
    void UpdateGoldEnoughTimes();
    void UpdateDiamondEnoughTimes();
    void UpdateExpEnoughTimes();
    void UpdateSkipBreedEggAdsTimes();
    void UpdateADRedeemMantisCount();
    void ReceiveSampleReward(const std::string& mantisTypeID);
    void ReceiveAdsReward();
    // Shows the box again once its countdown is over.
    void RefreshAdsBoxStatus();
    void StartButterflyCD();
    void ReceiveMantisFllGold();

    // ---- single mantises (an unknown uid changes nothing) -----------------------------------------
    MyMantisInfo* FindMyMantis(int64_t uid);
    void LockMantis(int64_t uid, bool isLock);
    void UpdateMantisStatus(int64_t uid, MantisPlace place);
    void UpdateMyMantisHunger(int64_t uid, float hungerValue);
    void AddMyMantisTalent(int64_t mantisUID, const std::string& talentID, int level);
    void RemoveMyMantisTalent(int64_t mantisUID, const std::string& talentID);
    void UpLevelMyMantisTalent(int64_t mantisUID, const std::string& talentID);
    void UpMyMantisZiZhi(int64_t mantisUID, float value);
    // Removes the mantis with its line-up entry and training events.
    void RemoveMyMantis(int64_t uid);
    void ClearMyMantisCacheData(int64_t mantisUID);
    void ClearMyMantisCacheData();
    void ClearMyHeroMantisCacheData();
    // The new hero's uid.
    int64_t AddHeroMantis(const std::string& heroMantisID);

    // ---- food and the breed boost -----------------------------------------------------------------
    void UpdateFoodCount(int64_t count);
    void StartBreedBianYiDuring();

    // ---- task progress ----------------------------------------------------------------------------
    void UpdateMainTaskByTimes(TaskType type, int condition, int64_t addNumber);
    void UpdateMainTaskByCount(TaskType type, int condition, int64_t number);
    void UpdateMainTaskByGamelevel(TaskType type, int gameLevel);
    void UpdateMainTaskByStrengthLevel(TaskType type, int condition, int strengthLevel);
    void UpdateMainTaskByMantisQuality(const engine::OrderedMap<int, int>& qualityCounts, TaskType type);
    void UpdateChallengeTaskByTimes(TaskType type, int number);
    void UpdateAchievementInfo(TaskType type, int times, bool isAdd);
    void UpdateAchievementInfoByStrengthLevel(TaskType type, int condition, int level);
    void UpdateAchievementInfoByMantisQuality(const engine::OrderedMap<int, int>& qualityCounts,
                                              TaskType type);
    void UpdateAchievementInfoByHeroMantisLevel(TaskType type);
    void ShowMainTaskCompleteEffect();
    void ReceiveMainTaskReward();

  private:
    void MarkChanged();
    // Sets a day flag in the daily store.
    static void SetDayFlag(const std::string& key);
    bool IsSaveAllowed() const;
    // A new id of an owned mantis, hero or training event that is not yet a key of any of them: the
    // id generator starts afresh each run, so a restart within the same second or a clock set back
    // could give a saved uid again.
    int64_t FreshUid() const;
};
