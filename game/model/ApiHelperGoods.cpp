/*
 * Checks and applies changes to what the player owns: props, mantises and heroes. Amounts are
 * signed changes, so a payment is a negative count and must pass the shortage check before it
 * reaches the model. UpdateGoods sorts goods by type and passes them on to UpdateProps,
 * AddMyMantis, AddMyMantisByReward or AddHeroMantis. What comes back is the goods really granted,
 * which can differ from those asked for, and an empty result means nothing was granted. List
 * arguments are parallel texts split at ';'.
 */
#include <vector>

#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/ApiHelperReply.h"
#include "model/GameFunction.h"
#include "model/SafeMath.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
// A prop without an entry counts as zero held, and the lookup adds no entry.
int64_t Held(const std::string& propsID) {
    const auto& props = UserModel::Instance().mProps;
    const auto it = props.find(propsID);
    return it == props.end() ? 0 : it->second;
}

// Shows why a shortage stops: the shortage dialog when an ad can make it good today, else a tip.
void ShowShortage(const std::string& propsID) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propsID);
    if (!prop) return;
    const auto type = static_cast<PropType>(prop->Type);
    // All three must hold for the dialog: ads are open, this kind of prop has its shortage ad
    // unlocked, and its ad count is not used up. Otherwise the tip just names the prop.
    if (GameFunction::AdsIsOpen() && GameFunction::IsUnlcokCurreyNotEnoughAd(type, false) &&
        GameFunction::JudgePropIsHaveAdsCount(type)) {
        GameFunction::OpenPropIsNotEnough(propsID);
        return;
    }
    GameUi::AddTipDialog(prop->Name + "不足");
}

// Despite the name, true means there is enough. Held plus change must not fall below zero: 100
// held with -100 passes at exactly 0, -101 fails. A gain passes whenever the sum is not negative.
bool IsShownShortage(const std::string& propsID, int64_t count, bool isShowTip) {
    if (SafeMath::Add(Held(propsID), count) >= 0) return true;
    if (isShowTip) ShowShortage(propsID);
    return false;
}

void Append(GoodsList& into, const GoodsList& goods) {
    into.insert(into.end(), goods.begin(), goods.end());
}

// Puts one expanded goods into the model: a mantis joins the collection, anything else is a prop.
GoodsInfo Apply(const GoodsInfo& goods) {
    if (goods.type != GoodsType::Mantis) {
        UserModel::Instance().UpdateProps(goods.ID, goods.count);
        return goods;
    }
    return ApiHelper::AddMyMantis(goods.mantisInfo, MantisPlace::Breed).value_or(goods);
}
}  // namespace

// ---- shortage checks --------------------------------------------------------------------------------

bool ApiHelper::PropsIsEnough(const std::string& propsID, int64_t count, bool isShowTip) {
    return IsShownShortage(propsID, count, isShowTip);
}

// Amounts of a prop named more than once are summed before the check, so a list can never pass
// on each entry alone and then overdraw the prop.
bool ApiHelper::PropsIsEnough(const std::string& propsIDs, const std::string& counts, bool isShowTip) {
    // Ids and amounts pair up by position, so lists of different length are refused, here without
    // a tip. Two empty lists pass, as nothing is asked.
    const std::vector<std::string> ids = Utils::ParseStrings(propsIDs, ';');
    const std::vector<int64_t> amounts = Utils::ParseLongStrings(counts, ';');
    if (ids.size() != amounts.size()) return false;
    engine::OrderedMap<std::string, int64_t> totals;
    // With 100 held, "gold;gold" and "-60;-60" would pass entry by entry, but the total of -120
    // fails. The first use of an id creates its total at 0.
    for (size_t i = 0; i < ids.size(); ++i) totals[ids[i]] = SafeMath::Add(totals[ids[i]], amounts[i]);
    // Stops at the first shortage, so at most one dialog or tip appears.
    for (const auto& [id, total] : totals)
        if (!IsShownShortage(id, total, isShowTip)) return false;
    return true;
}

// ---- prop changes -----------------------------------------------------------------------------------

GoodsList ApiHelper::UpdateProps(const std::string& propsID, int64_t count, ShowRewardEffectType effectType,
                                 engine::Vector3 worldPosition) {
    // An unknown prop is refused before the shortage check, which would stay silent because
    // ShowShortage finds no name to show.
    if (!StaticDataInterface::Props.GetProps(propsID)) {
        GameUi::AddTipDialog("道具不存在:" + propsID);
        return {};
    }
    // Checks again even if the caller has done so, so a payment that exceeds what is held never
    // reaches the model from here.
    if (!PropsIsEnough(propsID, count, true)) return {};
    GoodsList granted;
    // One prop can expand into several goods, mantises among them, and each is applied as its own
    // kind. When GetGoodsInfo gives no value the empty list takes its place, so nothing is
    // granted.
    for (const GoodsInfo& goods :
         GameFunction::GetGoodsInfo(GoodsType::Props, propsID, count).value_or(GoodsList{}))
        granted.push_back(Apply(goods));
    // Runs after all goods are in the model, and only for gains; a payment has a negative count
    // and shows no reward effect.
    for (const GoodsInfo& goods : granted)
        if (goods.count > 0) GameUi::ShowRewardEffect(goods.ID, goods.count, effectType, worldPosition);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
    return granted;
}

// Applies the entries one by one, each with its own check. An entry that fails adds nothing but
// does not stop or undo the others, so a caller that needs all or nothing must first run
// PropsIsEnough on the whole list.
GoodsList ApiHelper::UpdateProps(const std::string& propsIDs, const std::string& propsCounts,
                                 ShowRewardEffectType effectType, engine::Vector3 worldPosition) {
    const std::vector<std::string> ids = Utils::ParseStrings(propsIDs, ';');
    const std::vector<int64_t> amounts = Utils::ParseLongStrings(propsCounts, ';');
    if (ids.empty() || ids.size() != amounts.size()) return {};
    GoodsList granted;
    for (size_t i = 0; i < ids.size(); ++i)
        Append(granted, UpdateProps(ids[i], amounts[i], effectType, worldPosition));
    return granted;
}

// ---- goods of every kind -----------------------------------------------------------------------------

namespace {
// Turns the callback answer into a return value. This works because AddHeroMantis answers before
// it returns; an answer given later would write to a local that is gone. A refusal leaves the list
// empty.
GoodsList GrantHero(const std::string& heroMantisID) {
    GoodsList granted;
    ApiHelper::AddHeroMantis(heroMantisID, [&](int code, const GoodsList* goods) {
        if (code == ApiHelper::kDone && goods) granted = *goods;
    });
    return granted;
}

GoodsList OneOrNone(const std::optional<GoodsInfo>& goods) {
    return goods ? GoodsList{*goods} : GoodsList{};
}
}  // namespace

// The count matters only for props. A mantis or hero call grants once whatever the count, and a
// type outside the three cases grants nothing.
GoodsList ApiHelper::UpdateGoods(GoodsType goodsType, const std::string& goodsID, int64_t count,
                                 ShowRewardEffectType effectType) {
    switch (goodsType) {
        case GoodsType::HeroMantis:
            return GrantHero(goodsID);
        case GoodsType::Mantis:
            return OneOrNone(AddMyMantisByReward(goodsID, MantisPlace::Breed));
        case GoodsType::Props:
            return UpdateProps(goodsID, count, effectType);
        default:
            return {};
    }
}

// Unlike the overload above, a mantis keeps the traits carried in mantisInfo instead of getting
// newly made reward ones.
GoodsList ApiHelper::UpdateGoods(const GoodsInfo& goodsInfo) {
    switch (goodsInfo.type) {
        case GoodsType::HeroMantis:
            return GrantHero(goodsInfo.ID);
        case GoodsType::Mantis:
            return OneOrNone(AddMyMantis(goodsInfo.mantisInfo, MantisPlace::Breed));
        case GoodsType::Props:
            return UpdateProps(goodsInfo.ID, goodsInfo.count, ShowRewardEffectType::Fly);
        default:
            return {};
    }
}

// Three parallel lists, one goods per position. Lengths are compared before the loop, so a
// mismatch grants nothing at all rather than a part.
GoodsList ApiHelper::UpdateGoods(const std::string& goodsTypes, const std::string& goodsIDs,
                                 const std::string& counts) {
    const std::vector<int32_t> types = Utils::ParseIntStrings(goodsTypes, ';');
    const std::vector<std::string> ids = Utils::ParseStrings(goodsIDs, ';');
    const std::vector<int64_t> amounts = Utils::ParseLongStrings(counts, ';');
    if (ids.empty() || types.size() != ids.size() || amounts.size() != ids.size()) return {};
    GoodsList granted;
    for (size_t i = 0; i < ids.size(); ++i)
        Append(granted,
               UpdateGoods(static_cast<GoodsType>(types[i]), ids[i], amounts[i], ShowRewardEffectType::Fly));
    return granted;
}

// Takes an optional so that a generator's result can be passed straight in; no value or an unknown
// species gives no value and leaves the model unchanged.
std::optional<GoodsInfo> ApiHelper::AddMyMantis(const std::optional<MantisBaseInfo>& mantisBaseInfo,
                                                MantisPlace place) {
    if (!mantisBaseInfo || !StaticDataInterface::MantisType.GetMantisType(mantisBaseInfo->ID))
        return std::nullopt;
    UserModel& model = UserModel::Instance();
    const int64_t uid = model.AddMyMantis(*mantisBaseInfo, place);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
    // The model returns only the uid, so the stored mantis is looked up to report the ID and index
    // it really has.
    const MyMantisInfo* owned = model.FindMyMantis(uid);
    if (!owned) return std::nullopt;
    GoodsInfo goods;
    goods.type = GoodsType::Mantis;
    goods.ID = owned->ID;
    goods.count = 1;
    // Copies just the base part, so the returned goods stay valid when the collection changes
    // later.
    goods.mantisInfo = static_cast<const MantisBaseInfo&>(*owned);
    goods.mantisIndex = owned->index;
    return goods;
}

std::optional<GoodsInfo> ApiHelper::AddMyMantisByReward(const std::string& mantisTypeID, MantisPlace place) {
    if (!StaticDataInterface::MantisType.GetMantisType(mantisTypeID)) return std::nullopt;
    return AddMyMantis(GameFunction::GetRewardMantisInfo(mantisTypeID, 3), place);
}

// A hero owned already comes again as its star-up material.
void ApiHelper::AddHeroMantis(const std::string& heroMantisID, GoodsCallback callBack) {
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(heroMantisID);
    // The tip names the ID, and the callback gets kRefused with a null list.
    if (!row) return api_reply::Refuse(callBack, "不存在的螳螂" + heroMantisID);
    // Must be tested before the hero is added, since afterwards it would always count as owned.
    // The answer is still kDone, but the goods are then props, so callers must not expect a hero
    // in the list.
    if (GameFunction::IsAlreadyHasHeroMantis(heroMantisID))
        return api_reply::Done(
            callBack, UpdateProps(row->StarUpMaterial, row->StarUpMaterialNum, ShowRewardEffectType::Fly));
    UserModel& model = UserModel::Instance();
    const int64_t uid = model.AddHeroMantis(heroMantisID);
    GoodsInfo goods;
    goods.type = GoodsType::HeroMantis;
    goods.ID = heroMantisID;
    goods.count = 1;
    goods.heroMantisInfo = static_cast<const HeroMantisBaseInfo&>(model.mMyHeroMantisInfos.at(uid));
    api_reply::Done(callBack, GoodsList{goods});
}
