#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/BreedEggResultInfo.h"
#include "model/GameUi.h"
#include "model/GoodsInfo.h"
#include "model/MantisEggInfo.h"
#include "model/ModelTypes.h"
#include "tables/TableTypes.h"

using GoodsList = std::vector<GoodsInfo>;

struct BattleChapterData;
struct MantisWarPositionInfo;
struct SanXianGuiDongInfo;
struct TalentInfo;

// The only road by which screens, battle and farm objects and managers change the player model.
// Every operation answers through its optional callback, before it returns: code 0 done or 10
// refused; a refusal has already shown its reason (a tip or the shortage dialog). A list payload is
// null on a refusal unless the operation says otherwise.
class ApiHelper {
  public:
    static constexpr int kDone = 0;
    static constexpr int kRefused = 10;

    using CodeCallback = std::function<void(int code)>;
    using GoodsCallback = std::function<void(int code, const GoodsList* goods)>;
    using FloatCallback = std::function<void(int code, float value)>;
    using BattleCallback = std::function<void(int code, const BattleChapterData* battleData)>;
    using TalentsCallback = std::function<void(int code, const std::vector<TalentInfo>* talents)>;
    using SanXianCallback = std::function<void(int code, const SanXianGuiDongInfo* play)>;

    // ---- goods and props ---------------------------------------------------------------------------
    // Whether held + count stays at 0 or above; a shortage with tips shows its reason.
    static bool PropsIsEnough(const std::string& propsID, int64_t count, bool isShowTip);
    // ";"-separated parallel lists; a prop named twice is checked on its summed amount.
    static bool PropsIsEnough(const std::string& propsIDs, const std::string& counts, bool isShowTip);
    // A checked, signed prop change with feedback; the goods really granted.
    static GoodsList UpdateProps(const std::string& propsID, int64_t count,
                                 ShowRewardEffectType effectType = ShowRewardEffectType::Fly,
                                 engine::Vector3 worldPosition = {});
    // Parallel lists; every pair is checked on its own and applied in order.
    static GoodsList UpdateProps(const std::string& propsIDs, const std::string& propsCounts,
                                 ShowRewardEffectType effectType = ShowRewardEffectType::Fly,
                                 engine::Vector3 worldPosition = {});
    static GoodsList UpdateGoods(GoodsType goodsType, const std::string& goodsID, int64_t count,
                                 ShowRewardEffectType effectType = ShowRewardEffectType::Fly);
    static GoodsList UpdateGoods(const GoodsInfo& goodsInfo);
    static GoodsList UpdateGoods(const std::string& goodsTypes, const std::string& goodsIDs,
                                 const std::string& counts);
    static std::optional<GoodsInfo> AddMyMantis(const std::optional<MantisBaseInfo>& mantisBaseInfo,
                                                MantisPlace place);
    static std::optional<GoodsInfo> AddMyMantisByReward(const std::string& mantisTypeID, MantisPlace place);
    static void AddHeroMantis(const std::string& heroMantisID, GoodsCallback callBack = nullptr);

    // ---- environment upgrades ----------------------------------------------------------------------
    static void UpLevelStrength(StrengthType strengthType, CodeCallback callBack = nullptr);
    static void RemoveStrengthPageIndex(StrengthPageGroupType pageIndex);

    // ---- rewards: intruder, ad box, shortage ads, farm ---------------------------------------------
    static void ReceiveIntruderReward(const std::string& key, GoodsCallback callBack = nullptr);
    static void ReceiveButterflyReward();
    static void ReceiveMantisFllGold();
    static void TriggerAdsBox();
    static void ReceiveAdsBoxReward(GoodsCallback callBack = nullptr);
    static void ReceiveAdsBoxTimesMantis(GoodsCallback callBack = nullptr);
    static void ReceiveGoldNotEnoughAdsReward(GoodsCallback callBack = nullptr);
    static void ReceiveDiamondNotEnoughAdsReward(GoodsCallback callBack = nullptr);
    static void ReceiveExpNotEnoughAdsReward(GoodsCallback callBack = nullptr);
    static void ReceiveSkipBreedEggAdsReward(GoodsCallback callBack = nullptr);
    static void ReceiveMantisSoulNotEnoughAdsReward(GoodsCallback callBack = nullptr);
    static void ReceiveDiamondGodNotEnoughAdsReward(GoodsCallback callBack = nullptr);

    // ---- mantis care ------------------------------------------------------------------------------
    static void UpdateMantisStatus(int64_t mantisUID, MantisPlace place, CodeCallback callBack = nullptr);
    static void UpdateMyMantisHunger(int64_t myMantisUID, float hungerValue, CodeCallback callBack = nullptr);
    static void AddMantisTalent(int64_t mantisUID, const std::string& talentID, int level,
                                CodeCallback callBack = nullptr);
    static void RemoveMyMantisTalent(int64_t mantisUID, const std::string& talentID,
                                     CodeCallback callBack = nullptr);
    static void UpLevelMyMantisTalent(int64_t mantisUID, const std::string& talentID,
                                      CodeCallback callBack = nullptr);
    static void UpMyMantisZiZhi(int64_t mantisUID, float value, FloatCallback callBack = nullptr);
    static void LockMantis(int64_t uid, bool isLock, CodeCallback callBack = nullptr);

    // ---- farm helpers -----------------------------------------------------------------------------
    static void StartFooding(int count, CodeCallback callBack = nullptr);
    static void StartBreedBianYiDuring(CodeCallback callBack = nullptr);

    // ---- selling ----------------------------------------------------------------------------------
    static void SellMantis(int64_t uid, GoodsCallback callBack = nullptr);
    static void QuicklySellMantis(GoodsCallback callBack = nullptr);

    // ---- sign-in, handbook, idle and task rewards -------------------------------------------------
    static void SignIn(GoodsCallback callBack = nullptr);
    // The main task's reward.
    static void ReceiveGuideTaskReward(GoodsCallback callBack = nullptr);
    // The answer lists leave out the challenge points and goods of count 0; empty on a refusal.
    static void ReceiveChallengeTaskReward(const std::string& taskID, GoodsCallback callBack = nullptr);
    static void ReceiveChallengeTaskRoundReward(const std::string& rewardID,
                                                GoodsCallback callBack = nullptr);
    static void ReceiveAchievementReward(const std::string& achievementID, GoodsCallback callBack = nullptr);
    static void RececiveOnHookReward(int multiple, GoodsCallback callBack = nullptr);
    // A handbook type's first-collection reward.
    static void ReceiveSampleReward(const std::string& mantisTypeID, GoodsCallback callBack = nullptr);
    // Redeems a collected type for a new mantis (after a rewarded ad; the test tools skip the limits).
    static void AddSampleMantis(const std::string& mantisTypeID, GoodsCallback callBack = nullptr,
                                bool isTool = false);
    static void AddSampleMantisShow(const std::string& mantisTypeID);
    static void RefreshGuide(int groupID, int stepIndex, CodeCallback callBack = nullptr);
    static void AddFinishedGuideGroupID(int groupID, CodeCallback callBack = nullptr);

    // ---- egg laying and breeding ------------------------------------------------------------------
    using EggCallback = std::function<void(int code, const MantisEggInfo* egg)>;
    // Lays the egg of two owned mantises into a free nest slot; the child is decided now.
    static void GenerateEgg(int64_t mantisUID1, int64_t mantisUID2, int slotIndex,
                            EggCallback callBack = nullptr);

    // ---- eggs, hatching and twins -----------------------------------------------------------------
    using HatchCallback = std::function<void(int code, const BreedEggResultInfo& result)>;
    static void OpenMantisEgg(int slotIndex, HatchCallback callBack = nullptr);
    static void OpenWareHorseMantisEgg(int listIndex, HatchCallback callBack = nullptr);
    // The hatching rule of both places: pays, adds the child and decides a twin offer; none when
    // refused (the reason has been shown). The caller removes the egg.
    static std::optional<BreedEggResultInfo> OpenMantisEgg(const MantisEggInfo* mantisEggInfo);
    static void BreakGenerateEgg(int slotIndex, CodeCallback callBack = nullptr);
    static void BreakWareHorsemantisEgg(int listIndex, CodeCallback callBack = nullptr);
    // Finishes a nest egg's countdown for "SkipTime" props.
    static void ClearMantisEggDownTime(int slotIndex, CodeCallback callBack = nullptr);
    // Finishes a warehouse egg's countdown (free; the caller shows the ad).
    static void ClearWareHorseMantisEggDownTime(int linkIndex, CodeCallback callBack = nullptr);
    static void OpenAutoBreed(bool isOpen);

    // ---- talents, devouring and training events ---------------------------------------------------
    // The main mantis (uid 1) devours the second.
    static void InheritMantisTalent(int64_t myMantisUID1, int64_t myMantisUID2, bool isAds, bool mIsGuide,
                                    CodeCallback callBack = nullptr);
    // Closes a training event, accepted (1) or declined (2); the event dialog grants the outcome.
    static void ExectTrainEvent(int64_t eventUID, int selectIndex, bool isAds,
                                CodeCallback callBack = nullptr);
    // Counts ad views on training events; a milestone total grants a mantis.
    static void AddTrainAdsTimes(int times, GoodsCallback callBack = nullptr);

    // ---- battle set-up and campaign ---------------------------------------------------------------
    // Battle ends answer an empty list, never null; a multiple below 1 counts as 1.
    static void StartBattle(int chapterID, BattleCallback callBack = nullptr);
    static void EndBattle(bool isWin, int multiple, GoodsCallback callBack = nullptr);
    static void UpdateBattleWar(const std::vector<MantisWarPositionInfo>& positions,
                                CodeCallback callBack = nullptr);
    static void AddBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack = nullptr);
    static void ChangeBattleMantisPosition(const MantisWarPositionInfo& position,
                                           CodeCallback callBack = nullptr);
    static void RemoveBattleMantisPosition(const MantisWarPositionInfo& position,
                                           CodeCallback callBack = nullptr);

    // ---- occupy land and duels --------------------------------------------------------------------
    static void StartOccupyLand(int landID, BattleCallback callBack = nullptr);
    static void EndOccupyLand(int landID, bool isWin, int multiple, GoodsCallback callBack = nullptr);
    static void RemoveOccupyLandRed();
    static void StartOneByOne(int levelID, int64_t myMantisUID, BattleCallback callBack = nullptr);
    static void EndOneByOne(int levelID, bool isWin, int multiple, GoodsCallback callBack = nullptr);

    // ---- hero mantises and card draw --------------------------------------------------------------
    static void HeroMantisUpLevel(int64_t myHeroMantisUID, CodeCallback callBack = nullptr);
    static void HeroMantisUpStar(int64_t myHeroMantisUID, CodeCallback callBack = nullptr);
    // Pays for (unless by ad) and offers up to three talents; only one of them can then be applied.
    static void HeroMantisStartUpTalent(int64_t myHeroMantisUID, bool isAds, TalentsCallback callBack = nullptr);
    // Applies one talent of the hero's last paid offer, optionally in place of a held one.
    static void HeroMantisReplaceTalent(int64_t myHeroMantisUID, const TalentInfo& AddTalentInfo,
                                        const std::string& removeTalentID, CodeCallback callBack = nullptr);
    // Answers an empty list, never null.
    static void DrawCardByHeroMantis(bool isAds, GoodsCallback callBack = nullptr);

    // ---- specimens and shell game -----------------------------------------------------------------
    static void StartMakeMantisSpecimen(const std::string& mantisID, CodeCallback callBack = nullptr);
    // Answers an empty list, never null.
    static void EndMakeMantisSpecimen(int slotIndex, MantisPartType mantisPartType,
                                      GoodsCallback callBack = nullptr);
    static void UpdateSpeimentSlotInfo(int slotIndex, SpecimenSlotStatue slotStatue,
                                       CodeCallback callBack = nullptr);
    static void QuicklyMakeMantisSpecimen(int slotIndex, CodeCallback callBck = nullptr);
    // Decides a play; the dialog grants the cup the player picks.
    static void StartPlaySanXianGuiDong(bool isAd, bool isGuide, SanXianCallback callBack = nullptr);
};
