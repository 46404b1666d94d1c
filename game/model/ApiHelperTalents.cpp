#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/RandomHelper.h"
#include "model/ApiHelper.h"
#include "model/ApiHelperReply.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {
using api_reply::Refuse;

constexpr int kAccept = 1;
constexpr int kMinKeptNames = 2;

// The number of species names the player would still own without the given mantis.
size_t NamesKeptWithout(int64_t uid) {
    std::set<std::string> names;
    for (const auto& [owned, mantis] : UserModel::Instance().mMyMantisInfos)
        if (owned != uid) names.insert(StaticDataInterface::MantisType.GetMantisName(mantis.ID));
    return names.size();
}

// A milestone of ad views grants a rare mantis of the best quality unlocked, when there is one.
std::optional<GoodsInfo> MilestoneMantis() {
    const std::vector<int32_t> unlocked =
        StaticDataInterface::Chapter.GetUnlockQuality(UserModel::Instance().mChapterID);
    if (unlocked.empty()) return std::nullopt;
    const auto candidates = StaticDataInterface::MantisType.GetMantisTypeByQuality(
        unlocked.back(), MantisKind::Zhen, MantisReleaseType::None);
    if (candidates.empty()) return std::nullopt;
    return ApiHelper::AddMyMantisByReward(RandomHelper::RandomItem(candidates)->Id, MantisPlace::Breed);
}

// The milestone mantis when the ad count is a milestone; the refusal without a tip otherwise.
void ReplyMilestoneMantis(int64_t adsCount, const ApiHelper::GoodsCallback& callBack) {
    const std::optional<GoodsInfo> mantis =
        StaticDataInterface::AdsCountReward.IsHasTimes(adsCount) ? MilestoneMantis() : std::nullopt;
    if (!mantis) return api_reply::Refused(callBack);
    api_reply::Done(callBack, GoodsList{*mantis});
}

}  // namespace

void ApiHelper::InheritMantisTalent(int64_t myMantisUID1, int64_t myMantisUID2, bool isAds, bool mIsGuide,
                                    CodeCallback callBack) {
    UserModel& model = UserModel::Instance();
    const MyMantisInfo* main = model.FindMyMantis(myMantisUID1);
    const MyMantisInfo* fodder = model.FindMyMantis(myMantisUID2);
    if (!main || !fodder || myMantisUID1 == myMantisUID2) return Refuse(callBack, "请选择主副2只螳螂");
    if (fodder->isLock) return Refuse(callBack, "已锁定的螳螂不能被吞噬");
    if (NamesKeptWithout(myMantisUID2) < kMinKeptNames) return Refuse(callBack, "持有螳螂不能少于2只");
    model.InheritMantisTalent(myMantisUID1, myMantisUID2, isAds, mIsGuide);
    api_reply::Done(callBack);
    GameFunction::ExecTaskEvent(TaskType::TalentInheritCount, 1, -1);
}

// Only closes the event; the event dialog grants its outcome. Accepting spends a free point.
void ApiHelper::ExectTrainEvent(int64_t eventUID, int selectIndex, bool isAds, CodeCallback callBack) {
    UserModel& model = UserModel::Instance();
    const auto it = model.mTrainEventInfos.find(eventUID);
    if (it == model.mTrainEventInfos.end()) return api_reply::Refused(callBack);
    const bool accepted = selectIndex == kAccept;
    if (accepted && model.mTrainEventPointCount <= 0) return Refuse(callBack, "训练点数不足");
    const int eventID = it->second.eventID;
    model.RemoveTrainEvent(eventUID);
    if (accepted) model.UpdateTrainPoint(-1);
    api_reply::Done(callBack);
    DataAnalyticsManager::TrainEvent(std::to_string(eventID), accepted, isAds);
}

void ApiHelper::AddTrainAdsTimes(int times, GoodsCallback callBack) {
    UserModel& model = UserModel::Instance();
    model.AddTrainEventAdsTimes(times);
    ReplyMilestoneMantis(model.mTrainEventAdsTimes, callBack);
}

// A milestone count of ad boxes grants what a training-event milestone grants; any other count
// answers the refusal without a tip.
void ApiHelper::ReceiveAdsBoxTimesMantis(GoodsCallback callBack) {
    ReplyMilestoneMantis(UserModel::Instance().mAdsBoxReceiveTimes, callBack);
}
