/*
 * Lays, hatches, breaks and speeds up breeding eggs on top of the egg data held in UserModel. An
 * egg sits either in a breeding slot, found by slot number, or in the warehouse list, found by
 * position. Both kinds hatch through the shared OpenMantisEgg that takes an egg pointer: it tests,
 * takes payment, adds the child and settles the twin offer. The two public wrappers tell the model
 * to open that slot or index only after a result has come back, so a refused egg stays where it
 * was.
 */
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/ApiHelper.h"
#include "model/ApiHelperReply.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {
using api_reply::Refuse;

// Callbacks are optional, so an empty one is skipped; calling an empty std::function would throw.
void AnswerHatch(const ApiHelper::HatchCallback& callBack, int code, const BreedEggResultInfo& result) {
    if (callBack) callBack(code, result);
}

std::string NoEggTip(int slotIndex) {
    return std::to_string(slotIndex) + "槽位不存在蛋";
}

std::string NoWareHouseIndexTip(int index) {
    return "不存在的仓库索引" + std::to_string(index);
}

// Gives a pointer into the model's own list, or nullptr when the index is outside it. The sign is
// tested before the cast, since -1 as size_t would become a huge number. The pointer holds only
// while the list is unchanged, so hatching copies the egg first.
const MantisEggInfo* WareHouseEgg(int index) {
    const auto& eggs = UserModel::Instance().mWareHouseEggInfos;
    return index >= 0 && static_cast<size_t>(index) < eggs.size() ? &eggs[static_cast<size_t>(index)]
                                                                  : nullptr;
}

// The twin cooldowns and chance steps, read before an egg is paid for.
struct TwinSettings {
    int64_t formulaCD;
    float formulaLayering;
    int64_t ziZhiCD;
    float ziZhiLayering;

    static TwinSettings Read() {
        const StaticConfig& config = StaticDataInterface::Configs;
        return {config.GetLongDataById("ADEvolveEggCD"), config.GetFloatDataById("ADEvolveEggPRLayering"),
                config.GetLongDataById("ADAptitudeEggCD"),
                config.GetFloatDataById("ADAptitudeEggPRLayering")};
    }
};

// The offer decided for an egg; undecided for a formula child of its own parents, whose chances stay.
struct TwinOffer {
    bool decided = false;
    AdTipType adType = AdTipType::None;
    std::optional<MantisBaseInfo> mantis;
};

// Tries the formula twin first and the ZiZhi twin second, so one egg yields at most one offer. The
// cooldowns and chances are left to ApplyTwinChances, which lets the caller decide before paying
// and settle afterwards.
TwinOffer DecideTwin(const MantisEggInfo& egg) {
    const MyMantisInfo& p1 = egg.mantisInfo1;
    const MyMantisInfo& p2 = egg.mantisInfo2;
    TwinOffer offer;
    // Returns with decided still false, which makes ApplyTwinChances leave both chances alone.
    // That differs from a decided offer of type None, which raises both.
    if (StaticDataInterface::MantisType.IsFormulaMantis(egg.childMantisInfo.ID, p1.ID, p2.ID)) return offer;
    offer.decided = true;
    const int eggIndex = UserModel::Instance().mBreedEggIndex;
    const std::string formula = GameFunction::DoubleEggByFormula(p1, p2);
    if (!formula.empty()) {
        // Two parents of one species give Formula, two different species give Variation;
        // ApplyTwinChances treats both alike.
        offer.adType = p1.ID == p2.ID ? AdTipType::Formula : AdTipType::Variation;
        // The twin takes the lower star quality of its parents: with 3 and 5 it gets 3.
        offer.mantis = GameFunction::GetBreedMantisInfo(p1, p2, eggIndex, formula,
                                                        std::min(p1.starQuality, p2.starQuality), true);
        return offer;
    }
    if (!GameFunction::DoubleEggByZiZhi(p1, p2)) return offer;
    UserModel& model = UserModel::Instance();
    // The flag is sampled before GetBreedMantisTypeID, because that call may clear it. The last
    // argument below is then true only if the flag went from true to false during this very draw;
    // reading it just once, afterwards, would lose that.
    const bool firstUnstable = model.mIsFirstBuWenDingBreed;
    const BreedMantisStarQuality species = GameFunction::GetBreedMantisTypeID(p1, p2, eggIndex, true);
    offer.adType = AdTipType::Twin;
    offer.mantis = GameFunction::GetBreedMantisInfo(p1, p2, eggIndex, species.mantisID, species.starquality,
                                                    true, firstUnstable && !model.mIsFirstBuWenDingBreed);
    return offer;
}

// A twin of its own kind resets its chance and starts its cooldown; every other opening raises it.
void ApplyTwinChances(const TwinOffer& offer, const TwinSettings& settings) {
    if (!offer.decided) return;
    UserModel& model = UserModel::Instance();
    // Exactly one cooldown can start per egg: a formula twin starts the formula one and raises the
    // ZiZhi chance, a Twin does the reverse, and a decided egg without a twin starts neither and
    // raises both.
    if (offer.adType == AdTipType::Formula || offer.adType == AdTipType::Variation) {
        model.TriggerDoubleEggFormulaCD(settings.formulaCD);
        model.UpdateDoubleEggZiZhiProbability(settings.ziZhiLayering);
        return;
    }
    if (offer.adType == AdTipType::Twin) {
        model.TriggerDoubleEggZiZhiCD(settings.ziZhiCD);
    } else {
        model.UpdateDoubleEggZiZhiProbability(settings.ziZhiLayering);
    }
    model.UpdateDoubleEggFormulaProbability(settings.formulaLayering);
}

void Append(GoodsList& to, const GoodsList& goods) {
    to.insert(to.end(), goods.begin(), goods.end());
}

}  // namespace

// Lays an egg from two owned mantises into a free slot. Both parents must be found and the slot
// must be empty; otherwise a tip is shown and the callback gets kRefused with a null egg.
void ApiHelper::GenerateEgg(int64_t mantisUID1, int64_t mantisUID2, int slotIndex, EggCallback callBack) {
    UserModel& model = UserModel::Instance();
    const MyMantisInfo* father = model.FindMyMantis(mantisUID1);
    const MyMantisInfo* mother = model.FindMyMantis(mantisUID2);
    // Captures by reference, which is fine because it runs only inside this call.
    const auto refuse = [&](const std::string& tip) {
        GameUi::AddTipDialog(tip);
        if (callBack) callBack(kRefused, nullptr);
    };
    if (!father || !mother) return refuse("繁育父母都不存在");
    if (model.mMantisEggInfos.contains(slotIndex))
        return refuse(std::to_string(slotIndex) + " 槽位已经有蛋了");
    const int firstEggTime = StaticDataInterface::Configs.GetIntDataById("FirstEggTime");

    // Raised only after the refusals above, so a refused attempt uses up no number. The first egg
    // laid gets 1, and DecideTwin later reads this counter without changing it.
    const int eggIndex = ++model.mBreedEggIndex;
    MantisEggInfo egg = GameFunction::GetBreedEggMantisInfo(*father, *mother, slotIndex, eggIndex);
    // The first egg has its own configured waiting time, whatever its quality and whether or not a
    // helper is active. Later eggs take the time of their quality, halved while mBreedHelperTime
    // is above zero: 600 becomes 300. Without a table row the time set by GetBreedEggMantisInfo
    // stays.
    if (eggIndex == 1) {
        egg.downTime = firstEggTime;
    } else if (const Static_MantisEgg_t* kind = StaticDataInterface::ManTisEgg.GetMantisEgg(egg.quality)) {
        egg.downTime = model.mBreedHelperTime > 0 ? kind->EggTime / 2 : kind->EggTime;
    }
    model.GenerateEgg(egg);
    // Hands out the egg as stored in the model, not the local copy, so the model must have it
    // under slotIndex by now.
    if (callBack) callBack(kDone, &model.mMantisEggInfos.at(slotIndex));
}

void ApiHelper::OpenMantisEgg(int slotIndex, HatchCallback callBack) {
    const auto& eggs = UserModel::Instance().mMantisEggInfos;
    const auto it = eggs.find(slotIndex);
    if (it == eggs.end()) {
        GameUi::AddTipDialog(NoEggTip(slotIndex));
        return AnswerHatch(callBack, kRefused, {});
    }
    // Copied because hatching changes the model and sends messages before the slot is opened; the
    // parents' data must stay readable throughout.
    const MantisEggInfo egg = it->second;
    const std::optional<BreedEggResultInfo> result = OpenMantisEgg(&egg);
    if (!result) return AnswerHatch(callBack, kRefused, {});
    UserModel::Instance().OpenMantisEgg(slotIndex);
    AnswerHatch(callBack, kDone, *result);
}

void ApiHelper::OpenWareHorseMantisEgg(int listIndex, HatchCallback callBack) {
    const MantisEggInfo* stored = WareHouseEgg(listIndex);
    if (!stored) {
        GameUi::AddTipDialog(NoWareHouseIndexTip(listIndex));
        return AnswerHatch(callBack, kRefused, {});
    }
    // Copied for the same reason as the slot egg: the pointer leads into a list that can change
    // while the egg hatches.
    const MantisEggInfo egg = *stored;
    const std::optional<BreedEggResultInfo> result = OpenMantisEgg(&egg);
    if (!result) return AnswerHatch(callBack, kRefused, {});
    UserModel::Instance().OpenWareHorseEggByIndex(listIndex);
    AnswerHatch(callBack, kDone, *result);
}

// Everything that can refuse is tested, and every table value read, before the price is paid.
std::optional<BreedEggResultInfo> ApiHelper::OpenMantisEgg(const MantisEggInfo* mantisEggInfo) {
    if (!mantisEggInfo) return std::nullopt;
    const MantisEggInfo& egg = *mantisEggInfo;
    // Any waiting time left refuses the egg; zero or below counts as ready.
    if (egg.downTime > 0) {
        GameUi::AddTipDialog("蛋还没有孵化好");
        return std::nullopt;
    }
    // The child needs a free place, so this is tested while the player can still make room without
    // having lost gold or the egg.
    if (!GameFunction::BreedAreaIsHasEmptySlot()) {
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX);
        return std::nullopt;
    }
    // The running manager may be absent; an empty species then stands for the normal child.
    RunningManager* running = RunningManager::Instance();
    const std::string gmSpecies = running ? running->GMNextBreedMantisID : std::string();
    // Tests the species that will really be handed out, the forced one if set. AddMyMantis gives
    // nothing for an unknown species, which after payment would cost gold without a child.
    if (!StaticDataInterface::MantisType.GetMantisType(gmSpecies.empty() ? egg.childMantisInfo.ID
                                                                         : gmSpecies)) {
        GameUi::AddTipDialog("不存在的螳螂");
        return std::nullopt;
    }
    // The price is passed as a negative change: with 80 gold held and a price of 100 the sum is
    // -20, and the egg is refused after the shortage is shown.
    if (!PropsIsEnough(Constant::Gold_ID, -egg.openPrice, true)) return std::nullopt;
    const TwinSettings settings = TwinSettings::Read();
    // Decided before ApplyTwinChances changes the chances, so this egg is judged by the values it
    // met and its outcome affects only later eggs.
    const TwinOffer offer = DecideTwin(egg);

    BreedEggResultInfo result;
    if (gmSpecies.empty()) {
        UpdateGoods(GoodsType::Props, Constant::Gold_ID, -egg.openPrice, ShowRewardEffectType::Fly);
        if (const std::optional<GoodsInfo> child = AddMyMantis(egg.childMantisInfo, MantisPlace::Breed))
            result.rewards.push_back(*child);
    } else {
        // A non-empty species proves that running is not null, so it can be used below without
        // another test. The species is cleared after use and so serves a single hatching.
        Append(result.rewards, UpdateGoods(GoodsType::Mantis, gmSpecies, 1, ShowRewardEffectType::Fly));
        running->GMNextBreedMantisID.clear();
    }
    ApplyTwinChances(offer, settings);
    result.adType = offer.adType;
    result.doubleEggMantisInfo = offer.mantis;

    GameFunction::ExecTaskEvent(TaskType::BreedOnce, 1, -1);
    DataAnalyticsManager::BreederFinished(egg.mantisInfo1.ID, egg.mantisInfo2.ID, egg.mantisInfo1.extraZiZhi,
                                          egg.mantisInfo2.extraZiZhi, egg.childMantisInfo.ID,
                                          egg.childMantisInfo.extraZiZhi);
    return result;
}

void ApiHelper::BreakGenerateEgg(int slotIndex, CodeCallback callBack) {
    UserModel& model = UserModel::Instance();
    if (!model.mMantisEggInfos.contains(slotIndex)) return Refuse(callBack, NoEggTip(slotIndex));
    model.BreakGenerateEgg(slotIndex);
    api_reply::Done(callBack);
}

void ApiHelper::BreakWareHorsemantisEgg(int listIndex, CodeCallback callBack) {
    if (!WareHouseEgg(listIndex)) return Refuse(callBack, NoWareHouseIndexTip(listIndex));
    UserModel::Instance().BreakWareHorsemantisEgg(listIndex);
    api_reply::Done(callBack);
}

// Ends the wait of a slot egg for skip props. The cost follows from the time still left, so it
// must be worked out before the model clears that time, and the props are taken only once the
// shortage check has passed.
void ApiHelper::ClearMantisEggDownTime(int slotIndex, CodeCallback callBack) {
    UserModel& model = UserModel::Instance();
    const auto it = model.mMantisEggInfos.find(slotIndex);
    if (it == model.mMantisEggInfos.end()) return Refuse(callBack, NoEggTip(slotIndex));
    const int64_t cost = GameFunction::GetSkipBreedEggDownTimePropCount(it->second.downTime);
    if (!PropsIsEnough(Constant::SkipEggDownTime_ID, -cost, true)) return api_reply::Refused(callBack);
    UpdateProps(Constant::SkipEggDownTime_ID, -cost, ShowRewardEffectType::Fly);
    model.ClearMantisEggDownTime(slotIndex);
    api_reply::Done(callBack);
}

// Needs only a valid index; unlike the slot version it takes no props.
void ApiHelper::ClearWareHorseMantisEggDownTime(int linkIndex, CodeCallback callBack) {
    if (!WareHouseEgg(linkIndex)) return Refuse(callBack, NoWareHouseIndexTip(linkIndex));
    UserModel::Instance().ClearWareHorseMantisEggDownTime(linkIndex);
    api_reply::Done(callBack);
}

void ApiHelper::OpenAutoBreed(bool isOpen) {
    UserModel::Instance().OpenAutoBreed(isOpen);
}
