/*
 * Works out what the player earns or is offered: sale prices, farm and idle gold, shortage offers,
 * ad box contents and the goods a prop stands for. Amounts start from static table rows, are
 * scaled by upgrades, bonuses or time, and pass through SafeMath to become whole counts.
 * GetGoodsInfo is the hub: it expands timed and random props into concrete goods, and the offer
 * methods both feed it and are called by it. The player's state in UserModel is read here, not
 * changed; the idle cap memo is what this code keeps between calls.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "framework/Constant.h"
#include "framework/RandomHelper.h"
#include "framework/ResettableSlot.h"

#include "framework/IdGenerater.h"
#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/SafeMath.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
// The idle cap and the table parts it was worked out from.
struct IdleCapMemo {
    engine::OrderedMap<int32_t, float> parts;
    // Empty until the first calculation, which tells a cap not yet worked out from a cap of zero.
    std::optional<float> cap;
};
}  // namespace

// The idle timer reads the cap every second. It is worked out again only when the table no longer
// holds the parts it was worked out from (a reload, or a row written in place).
float GameFunction::GetOnHookMaxOffLineTime() {
    const int attribute = static_cast<int>(MantisAttributes::MaxOffLineTime);
    IdleCapMemo& memo = ResettableSlot<IdleCapMemo, IdleCapMemo>::Get();
    const StaticPublicAttribute& table = StaticDataInterface::PublicAttribute;
    // The empty check comes first, so the parts are compared only once they have been filled.
    if (!memo.cap || !table.HasAttributes(attribute, memo.parts)) {
        // Parts and cap are replaced together; updating one alone would let a later comparison
        // accept a stale cap.
        memo.parts = table.GetAttributes(attribute);
        memo.cap = GetAttributeMaxValue(attribute, memo.parts);
    }
    return *memo.cap;
}

// Combines up to five parts stored under attribute * 100 + n. Parts 1 and 2 add up, 3 scales that
// sum, 4 is added flat and 5 scales the whole. For attribute 7, values 10, 2, 0.5, 3 and 1 under
// 701 to 705 give (12 * 1.5 + 3) * 2 = 42.
float GameFunction::GetAttributeMaxValue(int attribute, const engine::OrderedMap<int32_t, float>& parts) {
    const int code = attribute * 100;
    const auto part = [&](int n) {
        // A missing part counts as 0, so an absent addend adds nothing and an absent factor
        // becomes 1.
        const auto it = parts.find(code + n);
        return it == parts.end() ? 0.0f : it->second;
    };
    const auto factor = [&](int n) { return 1.0f + part(n); };
    return ((part(1) + part(2)) * factor(3) + part(4)) * factor(5);
}

// Builds a new mantis of the given type, or nothing if the type is unknown. The grade is a
// zero-based index into the quality row's appraise list; -1 skips the aptitude bonus.
std::optional<MantisBaseInfo> GameFunction::GetRewardMantisInfo(const std::string& mantisTypeID, int grade) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    if (!type) return std::nullopt;
    MantisBaseInfo info;
    // Each call takes a new id, so two calls for one type describe two different mantises.
    info.uid = IdGenerater::GenerateId();
    info.ID = mantisTypeID;
    info.hunger = StaticDataInterface::Configs.GetFloatDataById("MaxHunger");
    const std::vector<std::string> ids = Utils::ParseStrings(type->UniqueTalent, ';');
    const std::vector<int32_t> levels = Utils::ParseIntStrings(type->UniqueTalentLevel, ';');
    // Ids and levels pair up by position; a surplus on either side and talents missing from the
    // table are left out.
    for (size_t i = 0; i < ids.size() && i < levels.size(); ++i)
        if (StaticDataInterface::Talent.GetTalentByID(ids[i])) info.talentInfos[ids[i]] = {ids[i], levels[i]};
    if (grade == -1) return info;
    const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(type->Quality);
    if (!quality) return info;
    const std::vector<float> appraise = Utils::ParseFloatStrings(quality->QualityAppraise, ';');
    // A grade outside the list leaves extraZiZhi as it was constructed. With a factor of 0.5, a
    // LastAptitudeMax of 120 and a QualityAptitude of 100, the bonus is 10.
    if (grade >= 0 && static_cast<size_t>(grade) < appraise.size())
        info.extraZiZhi = appraise[static_cast<size_t>(grade)] *
                          static_cast<float>(quality->LastAptitudeMax - quality->QualityAptitude);
    return info;
}

namespace {
const StaticConfig& Config() {
    return StaticDataInterface::Configs;
}

GoodsInfo Props(const std::string& id, int64_t count) {
    GoodsInfo goods;
    goods.type = GoodsType::Props;
    goods.ID = id;
    goods.count = count;
    return goods;
}

// An upgrade without a value counts as 0, which leaves a price unraised but makes gold drops 0.
float UpgradeValue(StrengthType type) {
    return GameFunction::GetStrengthValue(type).value_or(0.0f);
}

const Static_Chapter_t* CurrentChapter() {
    return StaticDataInterface::Chapter.GetChapter(UserModel::Instance().mChapterID);
}

// The current chapter's offer of one currency for m minutes, by ad or not.
std::optional<GoodsList> MinutesOffer(int64_t Static_Chapter_t::*perHour, const char* adFactor,
                                      const char* prop, int minutes, bool isAd) {
    const Static_Chapter_t* chapter = CurrentChapter();
    if (!chapter) return std::nullopt;
    // Multiplied before dividing, so that whole hours come out whole (an hour of 1000 is 1000, not 999).
    double x = static_cast<double>(chapter->*perHour) * minutes / 60.0;
    // The ad factor applies before the conversion to a whole count: 1200 per hour for 30 minutes
    // is 600, and a factor of 2 makes it 1200.
    if (isAd) x *= Config().GetFloatDataById(adFactor);
    // The prop passed here must be a plain currency. If the gold row itself had type TimeGold,
    // GetGoodsInfo would call GetGoldNotEnoughReward again without end.
    return GameFunction::GetGoodsInfo(GoodsType::Props, prop, SafeMath::ToLong(x));
}

// Scales the offer for one timed prop by the number of props: 500 gold with a count of 3 becomes
// 1500. No offer stays distinct from an offer whose entries were all dropped for a count of zero
// or less.
std::optional<GoodsList> TimedCurrency(std::optional<GoodsList> offer, int64_t count) {
    if (!offer) return std::nullopt;
    GoodsList result;
    for (GoodsInfo goods : *offer) {
        goods.count = SafeMath::Mul(goods.count, count);
        if (goods.count > 0) result.push_back(std::move(goods));
    }
    return result;
}

std::optional<GoodsList> RandomMantis(const Static_Prop_t& prop) {
    const Static_Chapter_t* chapter = CurrentChapter();
    const std::vector<int32_t> unlocked =
        chapter ? Utils::ParseIntStrings(chapter->UnlockQuality, ';') : std::vector<int32_t>{};
    // Starts from the last quality the chapter unlocks, or 0 without one. A nonzero Parameter
    // turns that into the lower bound of a random draw.
    int quality = unlocked.empty() ? 0 : unlocked.back();
    if (prop.Parameter != 0) quality = RandomHelper::RandomRange(quality, prop.Parameter + 1);
    const std::vector<const Static_MantisType_t*> types =
        StaticDataInterface::MantisType.GetMantisTypeByQuality(
            quality, static_cast<MantisKind>(prop.Parameter2),
            static_cast<MantisReleaseType>(prop.Parameter3));
    const Static_MantisType_t* type = RandomHelper::RandomItem(types);
    // Finding no matching type gives an empty list, not nullopt, which GetGoodsInfo uses for an
    // unknown prop.
    if (!type) return GoodsList{};
    GoodsInfo goods;
    goods.type = GoodsType::Mantis;
    goods.ID = type->Id;
    goods.count = 1;
    // Grade -1 gives the mantis its talents but no aptitude bonus.
    goods.mantisInfo = GameFunction::GetRewardMantisInfo(type->Id, -1);
    return GoodsList{std::move(goods)};
}

float MeanFallGoldBonus() {
    float sum = 0;
    for (MantisCareerType career : GameFunction::GetMantisCareerTypes())
        sum += GameFunction::GetMantisAttributeBySpecimen(MantisAttributes::MantisFallGoldPercent,
                                                          static_cast<int>(career));
    // The divisor is fixed, so this is a mean only while GetMantisCareerTypes returns three
    // careers.
    return sum / 3.0f;
}
}  // namespace

// ---- worth and sale --------------------------------------------------------------------------------

GoodsList GameFunction::GetMantisPrice(const std::string& mantisTypeID) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    if (!type) return {};
    const float sell = UpgradeValue(StrengthType::Sell);
    // Keyed by prop id, so parts that sell for the same prop merge into one entry. With a sell
    // bonus of 0.5, a head and a body worth 10 each give 30.
    engine::OrderedMap<std::string, float> totals;
    for (const std::string* partID : {&type->AccessoryHead, &type->AccessoryBody, &type->AccessoryClaw}) {
        const Static_MantisBodyParts_t* part = StaticDataInterface::MantisBodyParts.GetMantisPart(*partID);
        if (!part) continue;
        const std::vector<std::string> ids = Utils::ParseStrings(part->SellProp, ';');
        const std::vector<int32_t> values = Utils::ParseIntStrings(part->PropValue, ';');
        // A part whose ids and values differ in number is skipped whole, since the pairs could not
        // be matched reliably.
        if (ids.empty() || ids.size() != values.size()) continue;
        for (size_t i = 0; i < ids.size(); ++i) totals[ids[i]] += (1 + sell) * static_cast<float>(values[i]);
    }
    GoodsList result;
    for (const auto& [id, total] : totals) result.push_back(Props(id, SafeMath::ToLong(total)));
    return result;
}

GoodsList GameFunction::GetSellMantisReward(const std::string& mantisTypeID) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    if (!type) return {};
    const float bonus =
        GetMantisAttributeBySpecimen(MantisAttributes::MantisSellExpPercent, type->CareerTendency);
    const std::vector<std::string> ids = Utils::ParseStrings(type->SellProp, ';');
    const std::vector<int64_t> values = Utils::ParseLongStrings(type->PropValue, ';');
    GoodsList result;
    for (size_t i = 0; i < ids.size() && i < values.size(); ++i) {
        const int64_t count = SafeMath::ToLong((1 + bonus) * static_cast<float>(values[i]));
        // Goes through GetGoodsInfo, so a timed or random prop is paid out as what it contains.
        // Ids missing from the props table add nothing, and repeated ids stay separate entries.
        if (std::optional<GoodsList> goods = GetGoodsInfo(GoodsType::Props, ids[i], count))
            result.insert(result.end(), goods->begin(), goods->end());
    }
    return result;
}

// ---- farm gold ------------------------------------------------------------------------------------

int64_t GameFunction::GetMantisGoldFall(const std::string& mantisTypeID) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    if (!type) return 0;
    const float bonus =
        GetMantisAttributeBySpecimen(MantisAttributes::MantisFallGoldPercent, type->CareerTendency);
    // GoldDrops of 40 with a bonus of 0.25 gives 50.
    return SafeMath::ToLong(UpgradeValue(StrengthType::GoldDrops) * (1 + bonus));
}

// A snail slower than the drops scales the gold down; a faster one pays the full drops.
int64_t GameFunction::GetMantisGoldFallByOffLineTime(int64_t offLineSeconds) {
    // Absences under five seconds pay nothing.
    if (offLineSeconds < 5) return 0;
    const float gold = (MeanFallGoldBonus() + 1) * UpgradeValue(StrengthType::GoldDrops);
    const float snail = UpgradeValue(StrengthType::Snail);
    const int32_t perMinute = Config().GetIntDataById("BreedSceneGoldCount");
    // Whole seconds between drops; the division truncates, so 7 per minute means every 8 seconds.
    // The check prevents an integer division by zero.
    const int32_t interval = perMinute == 0 ? 0 : 60 / perMinute;
    const auto owned = static_cast<float>(UserModel::Instance().mMyMantisInfos.size());
    const float drops = SafeMath::Div(static_cast<float>(offLineSeconds), static_cast<float>(interval));
    const float share = std::min(SafeMath::Div(snail, gold), 1.0f);
    // For 600 seconds at 6 drops per minute there are 60 drops. With gold 50, snail 25, 4 mantises
    // and an impairment of 0.5, the result is 0.5 * 0.5 * 50 * 60 * 4 = 3000.
    return SafeMath::ToLong(Config().GetFloatDataById("SceneGoldImpairment") * share * gold * drops * owned);
}

// ---- shortage offers and the ad box -------------------------------------------------------------------

std::optional<GoodsList> GameFunction::GetGoldNotEnoughReward(int minutes, bool isAd) {
    return MinutesOffer(&Static_Chapter_t::ADGoldReward, "ADGoldInadequate", Constant::Gold_ID, minutes,
                        isAd);
}

std::optional<GoodsList> GameFunction::GetDiamondNotEnoughReward(int minutes, bool isAd) {
    return MinutesOffer(&Static_Chapter_t::ADDiamondReward, "ADDiamondInadequate", Constant::Diamond_ID,
                        minutes, isAd);
}

std::optional<GoodsList> GameFunction::GetExpNotEnoughReward(int minutes, bool isAd) {
    return MinutesOffer(&Static_Chapter_t::ADExpReward, "ADExpInadequate", Constant::Exp_ID, minutes, isAd);
}

std::optional<GoodsList> GameFunction::GetSkipBreedEggNotEnoughReward() {
    const Static_Chapter_t* chapter = CurrentChapter();
    if (!chapter) return std::nullopt;
    // The chapter's skip count is multiplied by a configured factor, not by minutes as in the
    // other offers.
    const int64_t count = SafeMath::Mul(Config().GetIntDataById("ADSkipTimeInadequate"), chapter->ADSkipTime);
    return GetGoodsInfo(GoodsType::Props, Constant::SkipEggDownTime_ID, count);
}

GoodsList GameFunction::GetMantisSoulNoEnoughReward() {
    // Built directly, so this fixed offer needs neither a chapter nor a props row.
    return {Props(Constant::MantisSoul_ID, 100)};
}

GoodsList GameFunction::GetDiamondGodNoEnoughReward() {
    return {Props(Constant::Diamond_God, 100)};
}

GoodsList GameFunction::GetAdsBoxReward() {
    // The box alternates with the counter's parity: 3 offers diamonds, 4 offers gold. The counter
    // is not advanced here.
    const bool odd = UserModel::Instance().mAdsBoxNumber % 2 != 0;
    const std::optional<GoodsList> offer =
        odd ? GetDiamondNotEnoughReward(Config().GetIntDataById("ADRewardDiamond"), false)
            : GetGoldNotEnoughReward(Config().GetIntDataById("ADRewardGold"), false);
    return offer.value_or(GoodsList{});
}

bool GameFunction::JudgePropIsHaveAdsCount(PropType type) {
    const UserModel& model = UserModel::Instance();
    // Timed props share the counter of their currency. The comparison is strict, so a limit of 5
    // permits an ad after 4 uses but not after 5.
    switch (type) {
        case PropType::Gold:
        case PropType::TimeGold:
            return model.mGoldEnoughAdsTimes < Config().GetIntDataById("ADGoldInadequateCount");
        case PropType::Diamond:
        case PropType::TimeDiamond:
            return model.mDiamondEnoughAdsTimes < Config().GetIntDataById("ADDiamondInadequateCount");
        case PropType::Exp:
            return model.mExpEnoughAdsTimes < Config().GetIntDataById("ADExpInadequateCount");
        case PropType::SkipBreedEgg:
            return model.mSkipBreedEggAdsTimes < Config().GetIntDataById("ADSkipTimeInadequateCount");
        default:
            return false;
    }
}

// ---- goods expansion ----------------------------------------------------------------------------------

std::optional<GoodsList> GameFunction::GetGoodsInfo(GoodsType goodsType, const std::string& id,
                                                    int64_t count) {
    // Goods other than props give an empty list. nullopt means the prop is unknown or, for a timed
    // prop, that its offer could not be made.
    if (goodsType != GoodsType::Props) return GoodsList{};
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(id);
    if (!prop) return std::nullopt;
    switch (static_cast<PropType>(prop->Type)) {
        case PropType::TimeGold:
            return TimedCurrency(GetGoldNotEnoughReward(prop->Parameter, false), count);
        case PropType::TimeDiamond:
            return TimedCurrency(GetDiamondNotEnoughReward(prop->Parameter, false), count);
        case PropType::RandomMantis:
            return RandomMantis(*prop);
        default:
            return GoodsList{Props(id, count)};
    }
}

// ---- statue shards, idle rewards, counts and times ------------------------------------------------------

engine::OrderedMap<int, std::string> GameFunction::GetStatueShardID() {
    engine::OrderedMap<int, std::string> shards;
    engine::OrderedMap<int, int> ranks;
    for (const auto& [id, count] : UserModel::Instance().mProps) {
        if (id.find(Constant::Statue_Shard_ID) == std::string::npos) continue;
        const std::vector<std::string> fields = Utils::ParseStrings(id, '_');
        if (fields.size() < 3) continue;
        const int rank = Utils::IntParseByString(fields[1]);
        const int statue = Utils::IntParseByString(fields[2]);
        const auto known = ranks.find(statue);
        // Keeps the id with the lowest rank for each statue; on a tie the one met first stays. Ids
        // ending their first three fields in 3 and 7, then 1 and 7, leave the second under key 7.
        if (known != ranks.end() && known->second <= rank) continue;
        ranks[statue] = rank;
        shards[statue] = id;
    }
    return shards;
}

GoodsList GameFunction::GetOnHookGoldReward(float seconds, float multiple, PropType filter) {
    GoodsList result;
    for (const auto& [id, perHour] :
         StaticDataInterface::Chapter.GetOnHookGoldReward(UserModel::Instance().mUnlcokLandID)) {
        const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(id);
        // PropType::None lets every known prop through; ids without a props row are dropped under
        // any filter.
        if (!prop || (filter != PropType::None && prop->Type != static_cast<int>(filter))) continue;
        // 1800 seconds with a multiple of 2 at 500 per hour gives 500.
        result.push_back(
            Props(id, SafeMath::ToLong(seconds / 3600.0f * multiple * static_cast<float>(perHour))));
    }
    return result;
}

int64_t GameFunction::GetSkipBreedEggDownTimePropCount(int64_t remainingSeconds) {
    // One prop covers a minute, and a remainder up to FreeSkipTime costs nothing. If that is 10,
    // 130 seconds need 2 props and 131 need 3.
    const int64_t extra = remainingSeconds % 60 > Config().GetIntDataById("FreeSkipTime") ? 1 : 0;
    return remainingSeconds / 60 + extra;
}

int64_t GameFunction::GetBreedHelperAddTime(int usedTimes) {
    const std::vector<int32_t> times = Config().GetIntArrayDataById("HelperSingleTime");
    // Must precede the index calculation, because size() - 1 would wrap around on an empty list.
    if (times.empty()) return 0;
    // Past the end the last entry repeats, and negative counts use the first. With times 30, 20
    // and 10, usedTimes 1 gives 20 and 7 gives 10.
    const size_t index = usedTimes < 0 ? 0 : std::min(static_cast<size_t>(usedTimes), times.size() - 1);
    return times[index];
}
