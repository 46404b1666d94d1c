/*
 * Pays out upgrades and rewards: environment strength levels, intruder loot, the ad box, shortage
 * ads and farm income. Rewards are worked out first and granted through UpdateGoods or
 * UpdateProps, and callbacks receive the goods really granted. The six shortage ads share
 * ReceiveShortageAd and differ only in the ShortageAd record each passes in. Day counters, box
 * status and strength levels live in UserModel and are changed only after the tests have passed.
 */
#include <algorithm>
#include <vector>

#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/RandomHelper.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/ApiHelperReply.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr const char* kNothingToReceive = "没有可领取的奖励";

// Fills "{0}", "{1}"... of a pattern in order.
std::string Format(const std::string& pattern, const std::vector<std::string>& values) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Knows single-digit slots only. A character below '0' turns into a huge index after the
        // cast, and a digit without a value is also out of range; in both cases the brace is
        // copied as plain text.
        const bool slot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        const size_t index = slot ? static_cast<size_t>(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            text += values[index];
            // Skips the digit and the closing brace; the loop's own step moves past the opening
            // one.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// A reward that grants nothing: no goods with a positive count.
bool IsEmpty(const GoodsList& goods) {
    return std::none_of(goods.begin(), goods.end(), [](const GoodsInfo& g) { return g.count > 0; });
}

// Collects what each grant returned rather than echoing the request, since a hero already owned
// comes back as material.
GoodsList GrantAll(const GoodsList& goods) {
    GoodsList granted;
    for (const GoodsInfo& g : goods) {
        GoodsList one = ApiHelper::UpdateGoods(g.type, g.ID, g.count, ShowRewardEffectType::Fly);
        granted.insert(granted.end(), one.begin(), one.end());
    }
    return granted;
}

// A type without an entry counts as level 0; UpLevelStrength refuses such a type separately.
int Level(StrengthType type) {
    const auto& levels = UserModel::Instance().mStrengthInfos;
    const auto it = levels.find(type);
    return it == levels.end() ? 0 : it->second;
}

// A price the shortage check can judge and explain: parallel lists of props that exist.
bool IsPriceReadable(const Static_StrengthenLevel_t& row) {
    const std::vector<std::string> ids = Utils::ParseStrings(row.ConsumeProp, ';');
    if (ids.size() != Utils::ParseStrings(row.ConsumeNum, ';').size()) return false;
    for (const std::string& id : ids)
        if (!StaticDataInterface::Props.GetProps(id)) return false;
    return true;
}

// One shortage-ad reward: the day's count is spent only on a reward that grants something.
struct ShortageAd {
    const char* limitKey;
    int64_t UserModel::*counter;
    void (UserModel::*raise)();
    std::optional<GoodsList> (*reward)();
};

void ReceiveShortageAd(const ShortageAd& ad, const ApiHelper::GoodsCallback& callBack) {
    UserModel& model = UserModel::Instance();
    // The limit is the number of rewards allowed: with a limit of 5 and a counter at 4 the fifth
    // is paid, and at 5 the next is refused.
    if (model.*ad.counter >= StaticDataInterface::Configs.GetIntDataById(ad.limitKey))
        return api_reply::Refuse(callBack, "今日次数已达上限");
    const GoodsList reward = ad.reward().value_or(GoodsList{});
    // Refused before the counter is raised, so an ad that would grant nothing costs none of the
    // day's count.
    if (IsEmpty(reward)) return api_reply::Refuse(callBack, kNothingToReceive);
    (model.*ad.raise)();
    api_reply::Done(callBack, GrantAll(reward));
}

// This and the offers below take no arguments because ShortageAd keeps a plain function pointer; a
// call's fixed arguments are set here instead.
std::optional<GoodsList> GoldOffer() {
    return GameFunction::GetGoldNotEnoughReward(60, true);
}
std::optional<GoodsList> DiamondOffer() {
    return GameFunction::GetDiamondNotEnoughReward(60, true);
}
std::optional<GoodsList> ExpOffer() {
    return GameFunction::GetExpNotEnoughReward(60, true);
}
std::optional<GoodsList> SkipOffer() {
    return GameFunction::GetSkipBreedEggNotEnoughReward();
}
std::optional<GoodsList> SoulOffer() {
    return GameFunction::GetMantisSoulNoEnoughReward();
}
std::optional<GoodsList> GodDiamondOffer() {
    return GameFunction::GetDiamondGodNoEnoughReward();
}
}  // namespace

// ---- environment upgrades --------------------------------------------------------------------------

void ApiHelper::UpLevelStrength(StrengthType strengthType, CodeCallback callBack) {
    const int next = Level(strengthType) + 1;
    const Static_StrengthenLevel_t* row =
        StaticDataInterface::StrengthenLevel.GetStrength(strengthType, next);
    UserModel& model = UserModel::Instance();
    if (!row || !model.mStrengthInfos.contains(strengthType))
        return api_reply::Refuse(
            callBack, Format("不存在的{0}等级{1}",
                             {GameFunction::GetStrengthTypeName(strengthType), std::to_string(next)}));
    // Zero means no chapter is needed. Otherwise the chapter must lie behind the player: with
    // ChapterUnlock 5 the upgrade is refused at chapter 5 and opens at 6, unlike the hero
    // level-up, which opens at 5.
    if (row->ChapterUnlock != 0 && row->ChapterUnlock >= model.mChapterID)
        return api_reply::Refuse(callBack, Format("通过第{0}关可升级", {std::to_string(row->ChapterUnlock)}));
    if (!IsPriceReadable(*row)) return api_reply::Refuse(callBack, "升级数据配置不正确");
    // ConsumeNum is passed on without a change of sign, so only negative entries act as a price:
    // -100 with 80 held gives -20 and is refused. The whole list is checked before UpdateProps
    // pays it entry by entry, which avoids a partial payment.
    if (!PropsIsEnough(row->ConsumeProp, row->ConsumeNum, true)) return api_reply::Refused(callBack);
    UpdateProps(row->ConsumeProp, row->ConsumeNum, ShowRewardEffectType::Fly);
    model.UpLevelStrength(strengthType);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
    api_reply::Done(callBack);
    GameFunction::ExecTaskEvent(TaskType::StrengthUpLevelOnce, 1, -1);
    GameFunction::ExecTaskEvent(TaskType::StrengthUpLevelID, 1, static_cast<int>(strengthType));
}

void ApiHelper::RemoveStrengthPageIndex(StrengthPageGroupType pageIndex) {
    UserModel& model = UserModel::Instance();
    const auto it = model.mStrengthPageGroups.find(pageIndex);
    // An unknown or already cleared page is left alone, so the message below goes out only when
    // there was something to remove.
    if (it == model.mStrengthPageGroups.end() || !it->second) return;
    model.RemoveStrengthPageIndex(pageIndex);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
}

// ---- intruder, ad box and shortage ads ---------------------------------------------------------------

void ApiHelper::ReceiveIntruderReward(const std::string& key, GoodsCallback callBack) {
    const Static_Intruder_t* row = StaticDataInterface::Intruder.GetIntruder(key);
    if (!row) return api_reply::Refuse(callBack, "不存在的入侵id:" + key);
    // One weighted draw picks the amount list for all props of the reward together, not one draw
    // per prop.
    const int index = RandomHelper::RandomWeightsIndex(Utils::ParseIntStrings(row->RewardPropNumWeight, ';'));
    // Index 1 and 2 choose the second and third list; any other result falls back to the first.
    const std::string& amountsText =
        index == 1 ? row->RewardPropNum2 : (index == 2 ? row->RewardPropNum3 : row->RewardPropNum1);
    const std::vector<std::string> ids = Utils::ParseStrings(row->RewardPropType, ';');
    const std::vector<int64_t> amounts = Utils::ParseLongStrings(amountsText, ';');
    if (ids.size() != amounts.size()) return api_reply::Refuse(callBack, "入侵奖励数据配置不正确");
    GoodsList granted;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Zero or negative amounts are skipped, so an intruder reward can never take props away.
        if (amounts[i] <= 0) continue;
        GoodsList one = UpdateGoods(GoodsType::Props, ids[i], amounts[i], ShowRewardEffectType::Fly);
        granted.insert(granted.end(), one.begin(), one.end());
    }
    // Judged by what was really granted, so unknown props or a row of zero amounts also end in a
    // refusal.
    if (granted.empty()) return api_reply::Refuse(callBack, kNothingToReceive);
    api_reply::Done(callBack, granted);
}

void ApiHelper::TriggerAdsBox() {
    UserModel::Instance().RefreshAdsBoxStatus();
}

// Only a box on show pays, and only when it pays something.
void ApiHelper::ReceiveAdsBoxReward(GoodsCallback callBack) {
    UserModel& model = UserModel::Instance();
    if (model.mAdsBoxStatus != AdsBoxStatus::Appear) return api_reply::Refuse(callBack, "宝箱还未出现");
    const GoodsList reward = GameFunction::GetAdsBoxReward();
    if (IsEmpty(reward)) return api_reply::Refuse(callBack, kNothingToReceive);
    const GoodsList granted = GrantAll(reward);
    model.ReceiveAdsReward();
    api_reply::Done(callBack, granted);
}

void ApiHelper::ReceiveGoldNotEnoughAdsReward(GoodsCallback callBack) {
    ReceiveShortageAd({"ADGoldInadequateCount", &UserModel::mGoldEnoughAdsTimes,
                       &UserModel::UpdateGoldEnoughTimes, GoldOffer},
                      callBack);
}

void ApiHelper::ReceiveDiamondNotEnoughAdsReward(GoodsCallback callBack) {
    ReceiveShortageAd({"ADDiamondInadequateCount", &UserModel::mDiamondEnoughAdsTimes,
                       &UserModel::UpdateDiamondEnoughTimes, DiamondOffer},
                      callBack);
}

void ApiHelper::ReceiveExpNotEnoughAdsReward(GoodsCallback callBack) {
    ReceiveShortageAd(
        {"ADExpInadequateCount", &UserModel::mExpEnoughAdsTimes, &UserModel::UpdateExpEnoughTimes, ExpOffer},
        callBack);
}

void ApiHelper::ReceiveSkipBreedEggAdsReward(GoodsCallback callBack) {
    ReceiveShortageAd({"ADSkipTimeInadequateCount", &UserModel::mSkipBreedEggAdsTimes,
                       &UserModel::UpdateSkipBreedEggAdsTimes, SkipOffer},
                      callBack);
}

// Mantis souls and god diamonds count against the gold counter and its limit.
void ApiHelper::ReceiveMantisSoulNotEnoughAdsReward(GoodsCallback callBack) {
    ReceiveShortageAd({"ADGoldInadequateCount", &UserModel::mGoldEnoughAdsTimes,
                       &UserModel::UpdateGoldEnoughTimes, SoulOffer},
                      callBack);
}

void ApiHelper::ReceiveDiamondGodNotEnoughAdsReward(GoodsCallback callBack) {
    ReceiveShortageAd({"ADGoldInadequateCount", &UserModel::mGoldEnoughAdsTimes,
                       &UserModel::UpdateGoldEnoughTimes, GodDiamondOffer},
                      callBack);
}

// ---- farm rewards ----------------------------------------------------------------------------------

void ApiHelper::ReceiveButterflyReward() {
    UserModel::Instance().StartButterflyCD();
    GameFunction::ExecTaskEvent(TaskType::GetButterflyExpCount, 1, -1);
}

// Turns the stored offline time into gold. Nothing is touched while the amount is still zero, and
// otherwise the amount is worked out and paid before the model is told that it was received.
void ApiHelper::ReceiveMantisFllGold() {
    UserModel& model = UserModel::Instance();
    const int64_t gold = GameFunction::GetMantisGoldFallByOffLineTime(model.mMantisFallGoldOffLineTime);
    if (gold <= 0) return;
    UpdateProps(Constant::Gold_ID, gold, ShowRewardEffectType::None);
    model.ReceiveMantisFllGold();
}
