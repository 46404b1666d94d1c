/*
 * Sells owned mantises, one by uid or in bulk, and pays out their reward goods. Both entry points
 * put each mantis through SaleRefusal, where an empty text means yes, before Sell pays, removes
 * the record and sends the notifications. Sell checks nothing itself, so it must directly follow a
 * passed check.
 */
#include <set>
#include <vector>

#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/ApiHelperReply.h"
#include "model/FarmHooks.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr engine::Vector3 kSaleFeedbackPosition{0.0f, -6.8f, 0.0f};

// Why the mantis may not be sold, or an empty text.
std::string SaleRefusal(int64_t uid) {
    UserModel& model = UserModel::Instance();
    // Three owned is the least that allows a sale, since one goes and two must remain.
    if (model.mMyMantisInfos.size() < 3) return "持有螳螂不能少于2只";
    const MyMantisInfo* mantis = model.FindMyMantis(uid);
    if (!mantis) return "不存在的螳螂";
    if (mantis->isLock) return "上锁螳螂不能出售";
    if (GameFunction::SortMantisByFightPower().front()->uid == uid) return "不能出售最高战力的螳螂";
    // Duplicates collapse in the set: with names A, A and B, selling B leaves one name and is
    // refused, while selling an A leaves two and passes.
    std::set<std::string> names;
    for (auto& [other, info] : model.mMyMantisInfos)
        if (other != uid) names.insert(info.GetRealData().name);
    if (names.size() < 2) return "至少保留两种不同的螳螂";
    return {};
}

GoodsList PaySale(const std::string& species) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(species);
    const std::vector<std::string> sellProps =
        type ? Utils::ParseStrings(type->SellProp, ';') : std::vector<std::string>{};
    GoodsList granted;
    for (const GoodsInfo& goods : GameFunction::GetSellMantisReward(species)) {
        GoodsList one =
            ApiHelper::UpdateProps(goods.ID, goods.count, ShowRewardEffectType::Slip, kSaleFeedbackPosition);
        granted.insert(granted.end(), one.begin(), one.end());
        // This extra effect carries the exp amount under the first SellProp entry; it adds nothing
        // to the granted list.
        if (goods.ID == Constant::Exp_ID && !sellProps.empty())
            GameUi::ShowRewardEffect(sellProps.front(), goods.count, ShowRewardEffectType::Fly);
    }
    return granted;
}

// Sells one mantis that may be sold.
GoodsList Sell(int64_t uid) {
    UserModel& model = UserModel::Instance();
    // Payment comes first because the species is read from the record that the next line removes.
    GoodsList granted = PaySale(model.FindMyMantis(uid)->ID);
    model.RemoveMyMantis(uid);
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
    if (const auto& hideSellPrompt = FarmHooks::Instance().hideSellPrompt) hideSellPrompt();
    GameFunction::ExecTaskEvent(TaskType::SellOnce, 1, -1);
    return granted;
}
}  // namespace

void ApiHelper::SellMantis(int64_t uid, GoodsCallback callBack) {
    const GoodsList none;
    const std::string refusal = SaleRefusal(uid);
    if (!refusal.empty()) return api_reply::Refuse(callBack, refusal, &none);
    api_reply::Done(callBack, Sell(uid));
}

// Keeps the strongest of each species and every locked mantis and sells the rest in collection
// order, each under the single-sale rules. When nothing could be sold only the first reason shows.
void ApiHelper::QuicklySellMantis(GoodsCallback callBack) {
    std::set<std::string> keptSpecies;
    std::set<int64_t> kept;
    // The insert runs before the lock test, so a locked mantis can also claim its species. With
    // species A at 90, 70 (locked) and 50, only the last is left to sell.
    for (const MyMantisInfo* mantis : GameFunction::SortMantisByFightPower())
        if (keptSpecies.insert(mantis->ID).second || mantis->isLock) kept.insert(mantis->uid);
    // Uids are gathered first because Sell removes entries from the map walked here.
    std::vector<int64_t> toSell;
    for (const auto& [uid, mantis] : UserModel::Instance().mMyMantisInfos)
        if (!kept.contains(uid)) toSell.push_back(uid);
    const GoodsList none;
    if (toSell.empty()) return api_reply::Refuse(callBack, "没有可放生的螳螂", &none);

    GoodsList granted;
    std::vector<std::string> refusals;
    bool sold = false;
    for (int64_t uid : toSell) {
        // Asked anew for each uid, since every earlier sale shrinks the collection the rules look
        // at.
        std::string refusal = SaleRefusal(uid);
        if (!refusal.empty()) {
            refusals.push_back(std::move(refusal));
            continue;
        }
        const GoodsList goods = Sell(uid);
        granted.insert(granted.end(), goods.begin(), goods.end());
        sold = true;
    }
    // toSell is not empty here, so no sale means at least one refusal and front() is valid.
    if (!sold) return api_reply::Refuse(callBack, refusals.front(), &none);
    for (const std::string& refusal : refusals) GameUi::AddTipDialog(refusal);
    api_reply::Done(callBack, granted);
}
