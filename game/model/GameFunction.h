#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "model/BattleChapterData.h"
#include "model/BattleEnemyMantisPosition.h"
#include "model/BreedMantisStarQuality.h"
#include "model/GoodsInfo.h"
#include "model/HeroMantisBaseInfo.h"
#include "model/MantisAttributes.h"
#include "model/MantisBaseInfo.h"
#include "model/MantisEggInfo.h"
#include "model/ModelTypes.h"
#include "model/MyHeroMantisInfo.h"
#include "model/MyMantisInfo.h"
#include "tables/TableTypes.h"

using GoodsList = std::vector<GoodsInfo>;
using TalentMap = engine::OrderedMap<std::string, TalentInfo>;

// Formulas, queries and feature gates over the design tables and the player model. It changes
// nothing itself except through the reward display, the ad request and task progress; the inputs
// that all statistics share are kept in StatInputs until the model changes.
class GameFunction {
  public:
    // ---- mantis statistics ------------------------------------------------------------------------
    static float GetMantisBaseZiZhi(const std::string& mantisTypeID);
    static float GetMantisExtraZiZhi(const MantisBaseInfo* mantis);
    static float GetMantisAllZiZhi(const MantisBaseInfo& mantis);
    static int GetMantisZiZhiScore(const MantisBaseInfo* mantis);
    static int GetMantisZiZhiScore(int quality, float extraZiZhi);
    // Extra aptitude minus its maximum: above 0 means beyond the maximum.
    static float MantisExtraZiZhiIsMax(const MantisBaseInfo* mantis);
    static float GetTrainEventMantisAddZiZhiValue(MantisBaseInfo& mantis);
    // The upgrade's value at a level; 0 without a row.
    static float GetStrengthValue(StrengthType type, int level);
    // The upgrade's value at the player's level; none without a row.
    static std::optional<float> GetStrengthValue(StrengthType type);
    static float GetMantisAttributeBySample(AttributeType attribute);
    static float GetMantisAttributeBySpecimen(AttributeType attribute, int career);
    static float GetMantisAttribute(const MantisBaseInfo& mantis, AttributeType attribute);
    static float GetHeroMantisAttribute(const HeroMantisBaseInfo& hero, AttributeType attribute);
    static float GetMantisFightPower(float attack, float hp, const TalentMap& talents);
    static float GetHeroMantisFightPower(float attack, float hp, const TalentMap& talents);
    static int GetBreedSlotNumber();
    static int GetTreeHoleSlotNumber();
    static int GetEggSlotCount();
    static bool BreedAreaIsHasEmptySlot();
    static bool TreeHoleAreaIsHasEmptySlot();
    // True when the food cap has no row or is reached.
    static bool FoodCountIsMax();
    static std::vector<MyMantisInfo*> GetInBreedMantis();
    static std::vector<MyMantisInfo*> GetInTreeMantis();
    static bool JudgeMantisPosition(int64_t uid, MantisPlace place);
    static bool GetMantisIsShowWing(int64_t uid);
    static bool IsHasSampleMantis(const std::string& mantisTypeID);
    static int GetMantisMoltMaxCount(int64_t uid);
    static int GetMantisMoltCount(int64_t uid);
    static std::vector<MantisPartType> GetMantisPartTypes();
    static std::vector<MantisCareerType> GetMantisCareerTypes();
    static bool IsAlreadyHasHeroMantis(const std::string& heroMantisID);
    static MyHeroMantisInfo* GetHaveHeroMantisInfoByID(const std::string& heroMantisID);
    static HeroMantisBaseInfo CreateHeroMantaisBaseInfo(const std::string& heroMantisID);
    static std::vector<MyMantisInfo*> GetCanSellMantis();
    // The upgrade type's name as analytics and tips show it.
    static std::string GetStrengthTypeName(StrengthType type);
    // Owned mantises by fight power, highest first; equal powers keep the collection's order.
    static std::vector<MyMantisInfo*> SortMantisByFightPower();

    // ---- economy ----------------------------------------------------------------------------------
    static GoodsList GetMantisPrice(const std::string& mantisTypeID);
    static GoodsList GetSellMantisReward(const std::string& mantisTypeID);
    static int64_t GetMantisGoldFall(const std::string& mantisTypeID);
    static int64_t GetMantisGoldFallByOffLineTime(int64_t offLineSeconds);
    // None without a current chapter row.
    static std::optional<GoodsList> GetGoldNotEnoughReward(int minutes, bool isAd);
    static std::optional<GoodsList> GetDiamondNotEnoughReward(int minutes, bool isAd);
    static std::optional<GoodsList> GetExpNotEnoughReward(int minutes, bool isAd);
    static std::optional<GoodsList> GetSkipBreedEggNotEnoughReward();
    static GoodsList GetMantisSoulNoEnoughReward();
    static GoodsList GetDiamondGodNoEnoughReward();
    static GoodsList GetAdsBoxReward();
    // Today's shortage-ad counter of the prop type is below its daily limit.
    static bool JudgePropIsHaveAdsCount(PropType type);
    // What a grant really gives; none for a prop without a row.
    static std::optional<GoodsList> GetGoodsInfo(GoodsType goodsType, const std::string& id, int64_t count);
    // A new mantis of the species (grade -1: no extra aptitude); none for an unknown species.
    static std::optional<MantisBaseInfo> GetRewardMantisInfo(const std::string& mantisTypeID, int grade);
    // Statue number to the held shard of the lowest rank.
    static engine::OrderedMap<int, std::string> GetStatueShardID();
    static GoodsList GetOnHookGoldReward(float seconds, float multiple, PropType filter);
    // The idle accumulation cap in seconds.
    static float GetOnHookMaxOffLineTime();
    // ((p1 + p2) × f3 + p4) × f5 over the attribute's part codes (attribute × 100 + n); p is 0 and
    // f is 1 for a missing part, f adds 1 to a present one.
    static float GetAttributeMaxValue(int attribute, const engine::OrderedMap<int32_t, float>& parts);
    static int64_t GetSkipBreedEggDownTimePropCount(int64_t remainingSeconds);
    static int64_t GetBreedHelperAddTime(int usedTimes);

    // ---- feature gates ----------------------------------------------------------------------------
    // Open when the gate's chapter (type 1 rows only) is below the current chapter; a closed gate
    // asked with isShow shows "通过<chapter>解锁".
    static bool IsUnlockFunctionByChapterID(const std::string& key, bool isShow = false);
    static bool IsUnlcokDrawCardHeroMantis(bool isShow = false);
    static bool IsUnlcokHeroMantis(bool isShow = false);
    static bool IsUnlcokSpecimen(bool isShow = false);
    static bool IsUnlockSanXianGuiDong(bool isShow = false);
    static bool IsUnlcokOneByOne(bool isShow = false);
    static bool IsUnlockOccupyLand(bool isShow = false);
    static bool IsUnlockBreedAds(bool isShow = false);
    static bool IsUnlockOnHook(bool isShow = false);
    static bool IsUnlockToad(bool isShow = false);
    static bool IsUnlockSign(bool isShow = false);
    static bool IsUnlockDailyTask(bool isShow = false);
    static bool IsUnlockTreeHoles(bool isShow = false);
    static bool IsUnlockFeed(bool isShow = false);
    static bool IsUnlockSnail(bool isShow = false);
    static bool IsUnlockIntrude(bool isShow = false);
    static bool IsUnlockUnicornFairy(bool isShow = false);
    static bool IsUnlockTrainEvent(bool isShow = false);
    static bool IsUnlockButterfly(bool isShow = false);
    static bool IsUnlockCave(bool isShow = false);
    static bool IsUnlcokStrengthPage(int pageIndex, bool isShow = false);
    static bool IsUnlockBattleAccelerate(bool isShow = false);
    static bool IsUnlockBattleAuto(bool isShow = false);
    static bool IsUnlockAutoBreed(bool isShow = false);
    static bool IsUnlockMarket(bool isShow = false);
    static bool IsUnlcokMantis(bool isShow = false);
    static bool IsUnlcokStrengthUp(bool isShow = false);
    static bool IsUnlockAchievement(bool isShow = false);
    static bool IsUnlcokHandbookUnlock(bool isShow = false);
    static bool IsUnlockQuickSell();
    static bool GetIsUnlockWareIndex(int index);
    static bool IsShowBreedGuide();
    // Open warehouse places: keys "AutoBreedSlot_1" to "_8" whose chapter is below the current one.
    static int GetUnlockAutoBreedCount();
    static bool IsUnlcokCurreyNotEnoughAd(PropType propType, bool isShow = false);

    // ---- reward display, rewarded ads and text formats --------------------------------------------
    static void OpenRewardDialog(const GoodsList* goods, std::function<void()> callBack = nullptr);
    static void OpenGoodsMsgDialog(const GoodsInfo& goods);
    static void OpenPropIsNotEnough(const std::string& propID, std::function<void()> confirm = nullptr,
                                    std::function<void()> cancel = nullptr,
                                    std::function<void()> reset = nullptr);
    static void ShowRewardAd(const std::string& adPosition, std::function<void()> callBack = nullptr);
    static bool AdsIsOpen();
    static void OpenUrl(const std::string& url);
    static std::string GetScienceNumber(int64_t number);
    static std::string GetScienceNumberNormalFont(int64_t number);
    static std::string GetTimeHM(int64_t seconds);
    static std::string GetCarrerString(int career);
    static int GetStarImageIndex(int star);
    static float getDistanceByPoint(engine::Vector3 p1, engine::Vector3 p2);
    static float GetAngleByPoint(engine::Vector3 p1, engine::Vector3 p2);

    // ---- task progress and task jump --------------------------------------------------------------
    static void ExecTaskEvent(TaskType taskType, int times, int condition);
    // Task types whose reports add a count (their reporters pass the condition -1); the others set
    // an absolute value from the model.
    static bool IsAddTaskType(TaskType type);
    static int GetFinishSevenTaskPoint();
    static void TaskJump(const std::string& taskID, std::function<void(int code)> callBack = nullptr);

    // ---- sign-in, handbook, idle and task rewards -------------------------------------------------

    // ---- egg laying and breeding ------------------------------------------------------------------
    // The whole egg of two parents: snapshots, child, kind, countdown and price.
    static MantisEggInfo GetBreedEggMantisInfo(const MyMantisInfo& mantisInfo1,
                                               const MyMantisInfo& mantisInfo2, int slotIndex, int eggIndex);
    // The child's species and star offset; may use up the first unstable breed.
    static BreedMantisStarQuality GetBreedMantisTypeID(const MyMantisInfo& mantisInfo1,
                                                       const MyMantisInfo& mantisInfo2, int eggIndex,
                                                       bool isDoubleEgg);
    // The child record; isFirstBuWenDingBreed tells that its species decision used up the first
    // unstable breed.
    static MantisBaseInfo GetBreedMantisInfo(const MyMantisInfo& mantisInfo1, const MyMantisInfo& mantisInfo2,
                                             int eggIndex, const std::string& mantisID, int starQuality,
                                             bool isDoubleEgg, bool isFirstBuWenDingBreed = false);
    static int GetBreedQuality(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2,
                               bool isDoubleEgg);
    static MantisKind GetBreedKind(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2);
    // The child's aptitude range after promotion; empty for an unknown species.
    static std::vector<float> GetBreedZiZhiRange(const MantisBaseInfo& childMantisInfo);

    // ---- eggs, hatching and twins -----------------------------------------------------------------
    // The formula twin's species, or empty text.
    static std::string DoubleEggByFormula(const MyMantisInfo& mantisInfo1, const MyMantisInfo& mantisInfo2);
    static bool DoubleEggByZiZhi(const MyMantisInfo& mantisInfo1, const MyMantisInfo& mantisInfo2);
    static bool IsUnlcokDoubleFormula(bool isShow = false);
    static bool IsUnlcokDoubleEggZiZhi(bool isShow = false);

    // ---- talents, devouring and training events ---------------------------------------------------
    // Breeding-area mantises by final aptitude, highest first, at most count.
    static std::vector<MyMantisInfo*> GetMantisByFinialZiZhi(int count);
    static MyMantisInfo* GetMantisByMaxFightpower();
    // A mantis's talent capacity: its quality row's, never above six.
    static int GetMantisMaxTalentCount(const MantisBaseInfo& mantis);
    // LastAptitudeMax - QualityAptitude of the mantis's quality row; none for an unknown species or
    // quality.
    static std::optional<float> GetMantisExtraZiZhiMax(const MantisBaseInfo& mantis);
    static std::vector<int64_t> GetCanAddTalentMyMantisInfo(int count);
    static std::vector<int64_t> GetCanRemoveTalentMyMantisInfo();
    static engine::OrderedMap<int64_t, std::vector<std::string>> GetCanUpLevelTalentMyMantisInfo(int count);
    static std::vector<int64_t> GetCanAddZiZhiMyMantisInfo(int count);
    // A level-1 talent the mantis lacks; none without a mantis or a candidate.
    static std::optional<TalentInfo> GetMyMantisRandomTalent(const MantisBaseInfo* mantisInfo);

    // ---- battle set-up and campaign ---------------------------------------------------------------
    // The set-up of a main chapter, land or duel level (the duel's side is the one mantis given);
    // none when the table has no level of that kind at all.
    static std::optional<BattleChapterData> GenerateBattleData(int chapterID, int64_t myMantisUID);
    // Every owned mantis, then every owned hero, placed at its first line-up entry.
    static std::vector<BattleMantisInfo> GetMyMantisBattleDataByChapter();
    // The one owned mantis; empty when it is not owned.
    static std::vector<BattleMantisInfo> GetMyMantisBattleDataByOneByOne(int64_t myMantisUID);
    static std::vector<BattleMantisInfo> GetChapterEnemyBattleData(int chapterID);
    static std::vector<BattleEnemyMantisPosition> GetBattleMantisPosition(int chapterID);
    static int GetNormalBattleSelfOnWarNumber();
    static int GetHeroBattleSelfOnWarNumber();
    // Species names of owned mantises that may still join, given the restricted career codes.
    static std::vector<std::string> GetCanOnBattleNormalMantis(const std::vector<int>& carrerLimits,
                                                               int normalCount);
    static std::vector<int64_t> GetCanOnBattleHeroMantis(const std::vector<int>& carrerLimits, int heroCount);
    static GoodsList GetEndChapterReward(int chapterID);

    // ---- occupy land and duels --------------------------------------------------------------------

    // ---- hero mantises and card draw --------------------------------------------------------------
    // The hero of the draw being made (GM override, scripted draw, pity, chance); empty for none.
    static std::string GetDrawCardHeroMantisID();

    // ---- specimens and shell game -----------------------------------------------------------------
};
