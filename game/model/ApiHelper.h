#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/GameUi.h"
#include "model/GoodsInfo.h"
#include "model/ModelTypes.h"
#include "tables/TableTypes.h"

using GoodsList = std::vector<GoodsInfo>;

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

    // ---- egg laying and breeding ------------------------------------------------------------------

    // ---- eggs, hatching and twins -----------------------------------------------------------------

    // ---- talents, devouring and training events ---------------------------------------------------

    // ---- battle set-up and campaign ---------------------------------------------------------------

    // ---- occupy land and duels --------------------------------------------------------------------

    // ---- hero mantises and card draw --------------------------------------------------------------

    // ---- specimens and shell game -----------------------------------------------------------------
};
