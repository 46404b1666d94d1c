/*
 * Pays out one-time and repeatable claims: sign-in, guide and challenge tasks, point rounds,
 * achievements, idle income and collected species; it also records guide progress. A claim usually
 * looks up its table row, checks the player's state in UserModel, grants through UpdateGoods or
 * UpdateProps, marks the claim in the model and answers with the goods to show. The mark is what
 * blocks a second payout, so grant and mark have to stay together. Challenge tasks and rounds are
 * linked by the challenge points, which the player holds as an ordinary prop.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "framework/Constant.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/ApiHelperReply.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {
using api_reply::Refuse;

// The reward list shown for a task: the challenge points and empty goods are granted but not shown.
GoodsList WithoutPoints(const GoodsList& granted) {
    GoodsList shown;
    // Given challenge points, 100 of one prop and 0 of another, only the 100 are shown. The points
    // were already granted by the caller; they are left out of the display alone.
    for (const GoodsInfo& goods : granted)
        if (goods.ID != Constant::ChallengeTaskRewardPoint && goods.count != 0) shown.push_back(goods);
    return shown;
}

// A prop the player never received counts as 0, and reading it adds no entry to the map.
int64_t Held(const std::string& propID) {
    const auto& props = UserModel::Instance().mProps;
    const auto it = props.find(propID);
    return it == props.end() ? 0 : it->second;
}

// Stands in for a missing list entry with an empty string or 0, so lists of unequal length never
// cause a read past the end.
template <class T>
T At(const std::vector<T>& list, size_t index) {
    return index < list.size() ? list[index] : T{};
}

bool IsCollected(const std::vector<std::string>& types, const std::string& mantisTypeID) {
    return std::find(types.begin(), types.end(), mantisTypeID) != types.end();
}

}  // namespace

// The grant is the row of the calendar day the sign-in page frames, so what is shown is what is given.
void ApiHelper::SignIn(GoodsCallback callBack) {
    UserModel& model = UserModel::Instance();
    if (model.mIsSignIn) return Refuse(callBack, "今日已签到");
    const StaticSignIn& table = StaticDataInterface::SignIn;
    // An empty table is turned away before GetCalendarDay works out a day.
    if (table.GetCount() == 0) return Refuse(callBack, "签到已结束");
    const Static_SignIn_t* row = table.GetSignInData(StaticSignIn::GetCalendarDay(model.mSignInDayIndex));
    if (!row) return Refuse(callBack, "签到已结束");
    const GoodsList granted = UpdateGoods(static_cast<GoodsType>(row->GoodsType), row->GoodsID,
                                          row->GoodsCount, ShowRewardEffectType::Fly);
    // The day is marked only after a grant that gave something, so a failed grant leaves the
    // sign-in open for another try.
    if (granted.empty()) return Refuse(callBack, "签到奖励发放失败");
    model.SignIn();
    api_reply::Done(callBack, granted);
}

void ApiHelper::ReceiveGuideTaskReward(GoodsCallback callBack) {
    UserModel& model = UserModel::Instance();
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(model.mMainTaskID);
    if (!task) return Refuse(callBack, "当前任务不存在");
    // Any status but Completed is refused with the same tip, including a reward that was already
    // received.
    if (model.mMainTaskStatus != TaskStatus::Completed) return Refuse(callBack, "请完成任务后领取奖励");
    const GoodsList granted = UpdateProps(task->RewardIDs, task->RewardCount, ShowRewardEffectType::Fly);
    model.ReceiveMainTaskReward();
    api_reply::Done(callBack, granted);
}

void ApiHelper::ReceiveChallengeTaskReward(const std::string& taskID, GoodsCallback callBack) {
    // Gives refusals an empty list to point at; it lives until this method returns, so the
    // callback must not keep the pointer.
    const GoodsList none;
    UserModel& model = UserModel::Instance();
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(taskID);
    if (!task) return Refuse(callBack, "任务不存在:" + taskID, &none);
    const auto entry = model.mAllChallengeTaskInfos.find(taskID);
    if (entry == model.mAllChallengeTaskInfos.end())
        return Refuse(callBack, "挑战任务没有记录:" + taskID, &none);
    // Progress is judged by the recorded times, not by the status: with CompleteNumber 3, a record
    // of 2 is refused. The status then serves only to stop a second claim.
    if (entry->second.times < task->CompleteNumber) return Refuse(callBack, "任务未完成", &none);
    if (entry->second.taskStatus == TaskStatus::Received) return Refuse(callBack, "任务已领取", &none);
    const GoodsList shown = WithoutPoints(UpdateGoods(task->GoodsType, task->RewardIDs, task->RewardCount));
    model.ReceiveChallengeTaskReward(taskID);
    api_reply::Done(callBack, shown);
    DataAnalyticsManager::TaskDaliy(taskID, StaticDataInterface::Task.GetDiscription(taskID));
}

void ApiHelper::ReceiveChallengeTaskRoundReward(const std::string& rewardID, GoodsCallback callBack) {
    const GoodsList none;
    UserModel& model = UserModel::Instance();
    const Static_SevenDayTaskReward_t* reward =
        StaticDataInterface::SevenDayTaskReward.GetSevenTaskReward(rewardID);
    if (!reward) return Refuse(callBack, "不存在的任务奖励" + rewardID, &none);
    const auto claimed = model.mChallengeTaskRoundRewards.find(rewardID);
    // A missing entry and an entry set to false both mean unclaimed.
    if (claimed != model.mChallengeTaskRoundRewards.end() && claimed->second)
        return Refuse(callBack, "奖励已经领取", &none);
    // Compares the points held as a prop with the round's requirement: 40 held against 50 is
    // refused, exactly 50 passes.
    if (Held(Constant::ChallengeTaskRewardPoint) < reward->RequirePoint)
        return Refuse(callBack, "完成足够多的任务即可领取", &none);
    const GoodsList granted = UpdateGoods(reward->RewardType, reward->RewardId, reward->RewardNum);
    model.ReceiveChallengeTaskRoundReward(rewardID);
    api_reply::Done(callBack, granted);
}

void ApiHelper::ReceiveAchievementReward(const std::string& achievementID, GoodsCallback callBack) {
    const GoodsList none;
    UserModel& model = UserModel::Instance();
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(achievementID);
    if (!task) return Refuse(callBack, "成就任务不存在:" + achievementID, &none);
    const auto entry = model.mAchievementInfos.find(achievementID);
    // Unlike the challenge claim, this relies on the status alone, so an achievement already
    // received gets the same tip as an unfinished one.
    if (entry == model.mAchievementInfos.end() || entry->second.taskStatus != TaskStatus::Completed)
        return Refuse(callBack, "完成后可领取奖励", &none);
    const GoodsList shown = WithoutPoints(UpdateGoods(task->GoodsType, task->RewardIDs, task->RewardCount));
    model.ReceiveAchievementReward(achievementID);
    api_reply::Done(callBack, shown);
}

void ApiHelper::RececiveOnHookReward(int multiple, GoodsCallback callBack) {
    UserModel& model = UserModel::Instance();
    // Computed from the accumulated time before RececiveOnHookReward closes the claim. There is no
    // refusal: even with no accumulated time the call answers done and counts for the task.
    const GoodsList goods = GameFunction::GetOnHookGoldReward(static_cast<float>(model.mOnHookCumulativeTime),
                                                              static_cast<float>(multiple), PropType::None);
    for (const GoodsInfo& item : goods)
        UpdateGoods(GoodsType::Props, item.ID, item.count, ShowRewardEffectType::Fly);
    model.RececiveOnHookReward();
    api_reply::Done(callBack, goods);
    GameFunction::ExecTaskEvent(TaskType::OnHookOnce, 1, -1);
}

void ApiHelper::ReceiveSampleReward(const std::string& mantisTypeID, GoodsCallback callBack) {
    UserModel& model = UserModel::Instance();
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    if (!type) return Refuse(callBack, "不存在的螳螂Type:" + mantisTypeID);
    // Rewarded species and collected species are separate lists: a species has to be in the second
    // and not yet in the first.
    if (IsCollected(model.mSampleMantisTypeRewards, mantisTypeID)) return Refuse(callBack, "奖励已经领取");
    if (!IsCollected(model.mSampleMantisTypeIDs, mantisTypeID)) return Refuse(callBack, "请先收集螳螂");
    // Marked as claimed before the goods are granted, so a repeated call made while the grants run
    // is already refused.
    model.ReceiveSampleReward(mantisTypeID);
    const std::vector<int32_t> types = Utils::ParseIntStrings(type->GoodsType, ';');
    const std::vector<std::string> ids = Utils::ParseStrings(type->RewardIDs, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(type->RewardCount, ';');
    GoodsList granted;
    // The type list sets the number of grants. With three types and two counts, the third grant is
    // made with count 0.
    for (size_t i = 0; i < types.size(); ++i) {
        const GoodsList one = UpdateGoods(static_cast<GoodsType>(types[i]), At(ids, i), At(counts, i),
                                          ShowRewardEffectType::Fly);
        granted.insert(granted.end(), one.begin(), one.end());
    }
    api_reply::Done(callBack, granted);
}

void ApiHelper::AddSampleMantis(const std::string& mantisTypeID, GoodsCallback callBack, bool isTool) {
    UserModel& model = UserModel::Instance();
    if (!StaticDataInterface::MantisType.GetMantisType(mantisTypeID))
        return Refuse(callBack, "不存在的螳螂Type:" + mantisTypeID);
    // Redeeming with a tool skips both the collection check and the ad limit, and leaves the ad
    // counter unchanged.
    if (!isTool) {
        const int limit = StaticDataInterface::Configs.GetIntDataById("ADRedeemMantisCount");
        if (!IsCollected(model.mSampleMantisTypeIDs, mantisTypeID)) return Refuse(callBack, "请先收集螳螂");
        if (model.mADRedeemMantisCount >= limit) return Refuse(callBack, "今日次数已达上限");
        // The use is counted before the grant, and only after both checks pass, so refused calls
        // use up nothing. With a limit of 3, a count of 2 passes and 3 is refused.
        model.UpdateADRedeemMantisCount();
    }
    const GoodsList granted = UpdateGoods(GoodsType::Mantis, mantisTypeID, 1, ShowRewardEffectType::Fly);
    api_reply::Done(callBack, granted);
}

void ApiHelper::AddSampleMantisShow(const std::string& mantisTypeID) {
    UserModel::Instance().AddSampleMantisShow(mantisTypeID);
}

// Like AddFinishedGuideGroupID below, this stores the guide state without checking the ids and
// answers done.
void ApiHelper::RefreshGuide(int groupID, int stepIndex, CodeCallback callBack) {
    UserModel::Instance().UpdateGuide(groupID, stepIndex);
    api_reply::Done(callBack);
}

void ApiHelper::AddFinishedGuideGroupID(int groupID, CodeCallback callBack) {
    UserModel::Instance().AddFinishedGuideGroupID(groupID);
    api_reply::Done(callBack);
}
