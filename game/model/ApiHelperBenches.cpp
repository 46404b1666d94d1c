/*
 * Runs the specimen benches and the cup game. A specimen is started on a free bench, may be sped
 * up within an ad limit, and is collected once its time has run out, which pays the species'
 * reward and records the part. The cup game checks the play limit, counts the play in the model,
 * and then decides the cups' contents and all the moves in advance for the callback. Bench and
 * play counters live in UserModel, while limits and reward rows come from the static tables.
 * Checks come before changes, so a refused call leaves the model as it was.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/RandomHelper.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/SanXianGuiDongInfo.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kCupCount = 3;
constexpr int kGuideRow = 1;
// Compared with "greater than", so the flag sent to analytics turns true from the third part on.
constexpr size_t kManyParts = 2;

void Answer(const ApiHelper::CodeCallback& callBack, int code) {
    if (callBack) callBack(code);
}

void Refuse(const ApiHelper::CodeCallback& callBack, const std::string& tip) {
    GameUi::AddTipDialog(tip);
    Answer(callBack, ApiHelper::kRefused);
}

// Returns a pointer into the model's own map, not a copy, so later model calls can change what it
// shows. An unknown slot gives nullptr.
SpecimenSlotInfo* FindBench(int slotIndex) {
    auto& benches = UserModel::Instance().mSpecimentSlotInfos;
    const auto it = benches.find(slotIndex);
    return it == benches.end() ? nullptr : &it->second;
}

bool HasFreeBench() {
    for (const auto& [slot, bench] : UserModel::Instance().mSpecimentSlotInfos)
        if (bench.statue == SpecimenSlotStatue::Free) return true;
    return false;
}

// The refusal tip of collecting from the bench; empty when the specimen is ready. A bench in use
// without a species makes nothing, so it counts as idle.
std::string CollectRefusal(const SpecimenSlotInfo& bench) {
    switch (bench.statue) {
        case SpecimenSlotStatue::Lock:
            return "请先解锁制作台";
        case SpecimenSlotStatue::Free:
            return "制作台空闲中";
        default:
            if (bench.mantisID.empty()) return "制作台空闲中";
            // A downTime of 1 still has to wait; 0 is ready.
            return bench.downTime >= 1 ? "请等到制作结束" : "";
    }
}

// One prize entry of a shell-game row.
struct Prize {
    GoodsType type = GoodsType::None;
    std::string id;
    int64_t count = 0;
    int32_t weight = 0;
};

std::vector<Prize> PrizesOf(const Static_MiniGameSanXian_t& row) {
    const std::vector<int32_t> types = Utils::ParseIntStrings(row.RewardType, ';');
    const std::vector<std::string> ids = Utils::ParseStrings(row.RewardID, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(row.RewardCount, ';');
    const std::vector<int32_t> weights = Utils::ParseIntStrings(row.RewardWeight, ';');
    std::vector<Prize> prizes;
    // The four lists pair up by position and the shortest one sets the length: three types with
    // two weights give two prizes, and the third type is dropped.
    for (size_t i = 0; i < types.size() && i < ids.size() && i < counts.size() && i < weights.size(); ++i)
        prizes.push_back({static_cast<GoodsType>(types[i]), ids[i], counts[i], weights[i]});
    return prizes;
}

// A cup holds exactly one goods: the prize as it expands when it expands to one goods, otherwise the
// prize itself, which its grant expands in full.
GoodsInfo CupGoods(const Prize& prize) {
    const std::optional<GoodsList> expanded = GameFunction::GetGoodsInfo(prize.type, prize.id, prize.count);
    // An expansion into two or more goods, or none at all, falls through to the raw type, id and
    // count below.
    if (expanded && expanded->size() == 1) return expanded->front();
    GoodsInfo goods;
    goods.type = prize.type;
    goods.ID = prize.id;
    goods.count = prize.count;
    return goods;
}

// Draws the prize of one cup by weight; the drawn entry leaves the draw.
std::optional<GoodsInfo> DrawPrize(std::vector<Prize>& prizes) {
    // An exhausted list yields an empty cup instead of a draw, which also keeps the erase below
    // from running on an empty vector.
    if (prizes.empty()) return std::nullopt;
    std::vector<int32_t> weights;
    for (const Prize& prize : prizes) weights.push_back(prize.weight);
    // The weights are rebuilt on each draw in the order of the remaining prizes, so the drawn
    // index fits the vector even after earlier erasures.
    const auto pick = prizes.begin() + RandomHelper::RandomWeightsIndex(weights);
    // Must be taken before the erase, which invalidates pick.
    GoodsInfo goods = CupGoods(*pick);
    prizes.erase(pick);
    return goods;
}

SanXianGuiDongInfo DecidePlay(const Static_MiniGameSanXian_t& row) {
    SanXianGuiDongInfo play;
    play.times = row.ExchangeNum;
    play.speed = row.ExchangeSpeed;
    std::vector<Prize> prizes = PrizesOf(row);
    const int emptyCup = RandomHelper::RandomRange(0, kCupCount);
    // With emptyCup 1, cups 0 and 2 draw and cup 1 stays empty. If the row lists a single prize,
    // cup 0 takes it and cup 2 is empty too. Since a drawn entry leaves the list, two cups never
    // share one entry.
    for (int cup = 0; cup < kCupCount; ++cup)
        play.goodsList.push_back(cup == emptyCup ? std::nullopt : DrawPrize(prizes));
    const std::vector<int32_t> moves = Utils::ParseIntStrings(row.ActionWeight, ';');
    // One move is drawn for each exchange, with repeats possible. The drawn index counts from 0
    // while action types count from 1, so index 0 is stored as 1.
    for (int i = 0; i < row.ExchangeNum; ++i)
        play.actionTypes.push_back(RandomHelper::RandomWeightsIndex(moves) + 1);
    return play;
}

}  // namespace

void ApiHelper::StartMakeMantisSpecimen(const std::string& mantisID, CodeCallback callBack) {
    if (!StaticDataInterface::MantisType.GetMantisType(mantisID)) return Refuse(callBack, "不存在的螳螂");
    // This only makes sure that some bench is free. No slot is passed on, so the choice of bench
    // is left to the model.
    if (!HasFreeBench()) return Refuse(callBack, "制作台没有空闲");
    UserModel::Instance().StartMakeMantisSpecimen(mantisID);
    Answer(callBack, kDone);
}

void ApiHelper::EndMakeMantisSpecimen(int slotIndex, MantisPartType mantisPartType, GoodsCallback callBack) {
    // Static, so the empty list that refusals point to outlives the call. Refused callers get this
    // list, not nullptr.
    static const GoodsList kNoGoods;
    const auto refuse = [&](const std::string& tip) {
        if (!tip.empty()) GameUi::AddTipDialog(tip);
        if (callBack) callBack(kRefused, &kNoGoods);
    };
    const SpecimenSlotInfo* bench = FindBench(slotIndex);
    // An unknown slot is refused silently: the empty tip skips the dialog, but the callback still
    // gets kRefused.
    if (!bench) return refuse("");
    if (const std::string tip = CollectRefusal(*bench); !tip.empty()) return refuse(tip);
    // Copied because bench points into the model, and the species is still needed after
    // EndMakeMantisSpecimen has worked on that slot.
    const std::string species = bench->mantisID;
    const Static_MantisType_t* row = StaticDataInterface::MantisType.GetMantisType(species);
    // A species without a table row grants nothing, yet the specimen is still recorded and the
    // bench is finished.
    const GoodsList granted =
        row ? UpdateProps(row->RewardProp, row->RewardPropNum, ShowRewardEffectType::Fly) : GoodsList();
    UserModel& model = UserModel::Instance();
    model.AddSpecimentInfo(species, mantisPartType);
    model.EndMakeMantisSpecimen(slotIndex);
    if (callBack) callBack(kDone, &granted);
    GameFunction::ExecTaskEvent(TaskType::DoingSpecimentCount, 1, -1);
    GameFunction::ExecTaskEvent(TaskType::FinishSpecimentCount, 1, -1);
    // Counted after AddSpecimentInfo, so the part just made is meant to be included. The index
    // operator creates an empty entry if the species has none.
    DataAnalyticsManager::BiaoBenFinsihed(species, model.mSpecimenInfos[species].size() > kManyParts);
}

void ApiHelper::UpdateSpeimentSlotInfo(int slotIndex, SpecimenSlotStatue slotStatue, CodeCallback callBack) {
    const SpecimenSlotInfo* bench = FindBench(slotIndex);
    if (!bench) return Refuse(callBack, "制作台槽位不存在");
    // A bench that holds a species is in production, and a status change from outside would
    // disturb it.
    if (!bench->mantisID.empty()) return Refuse(callBack, "制作台不需要解锁");
    // A bench takes a species, and with it the state Use, only when a specimen is started.
    if (slotStatue == SpecimenSlotStatue::Use) return Refuse(callBack, "请选择要制作的螳螂");
    UserModel::Instance().UpdateSpeimentSlotInfo(slotIndex, slotStatue);
    Answer(callBack, kDone);
}

void ApiHelper::QuicklyMakeMantisSpecimen(int slotIndex, CodeCallback callBck) {
    UserModel& model = UserModel::Instance();
    // Reaching the limit already refuses: with a limit of 3, the third ad passes at a count of 2
    // and the next is turned down at 3.
    if (model.mADSpecimenCount >= StaticDataInterface::Configs.GetIntDataById("ADSpecimenCount"))
        return Refuse(callBck, "当日广告次数已用完");
    if (!FindBench(slotIndex)) return Refuse(callBck, "制作台槽位不存在");
    model.QuicklyMakeMantisSpecimen(slotIndex);
    Answer(callBck, kDone);
}

void ApiHelper::StartPlaySanXianGuiDong(bool isAd, bool isGuide, SanXianCallback callBack) {
    // The callback runs before the tip here, so the tip is added after anything the callback
    // opens.
    const auto refuse = [&](const std::string& tip) {
        if (callBack) callBack(kRefused, nullptr);
        GameUi::AddTipDialog(tip);
    };
    UserModel& model = UserModel::Instance();
    const StaticConfig& config = StaticDataInterface::Configs;
    // Ad plays and ordinary plays have separate counters and limits, so using up one kind leaves
    // the other available.
    const bool used = isAd ? model.mSanXianGuiDongAdsTimes >= config.GetIntDataById("SanXianMaxADCount")
                           : model.mSanXianGuiDongTimes >= config.GetIntDataById("SanXianCount");
    if (used) return refuse("当日次数已用完");
    const StaticMiniGameSanXian& rows = StaticDataInterface::MiniGameSanXian;
    const Static_MiniGameSanXian_t* row = rows.GetRandomMiniGameDataByWeight(isGuide ? kGuideRow : -1);
    // Tested before a play is counted, so a table without a playable row does not cost the player
    // a turn.
    if (!row) {
        engine::Log::Error("三仙归洞没有可玩的数据");
        return refuse("三仙归洞暂未开放");
    }
    if (isAd) {
        model.StartPlaySanXianGuiDongByAds();
    } else {
        model.StartPlaySanXianGuiDong();
    }
    const SanXianGuiDongInfo play = DecidePlay(*row);
    // The callback receives the address of a local, valid only during the call; a game that runs
    // on afterwards needs its own copy. No goods are granted in this method.
    if (callBack) callBack(kDone, &play);
    GameFunction::ExecTaskEvent(TaskType::FinishedSanYuanCount, 1, -1);
    DataAnalyticsManager::SanXianGuiDong(isAd);
}
