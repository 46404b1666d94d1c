/*
 * Marks rewards, sign-ins, guide steps and the five-star prompt as done by changing flags, indexes
 * and statuses. The methods do not hand out the reward itself, and the status changes do not look
 * at the earlier status, so the caller decides whether a claim is due.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "framework/Constant.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
// Answers whether the value was new, which lets the caller skip MarkChanged for a duplicate.
template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) != list.end()) return false;
    list.push_back(value);
    return true;
}
}  // namespace

void UserModel::SignIn() {
    mIsSignIn = true;
    ++mSignInDayIndex;
    SetDayFlag(Constant::KEY_SIGN_IN);
    MarkChanged();
}

void UserModel::UpdateGuide(int groupID, int indexID) {
    mGuideGroupID = groupID;
    mGuideIndexID = indexID;
    MarkChanged();
}

void UserModel::AddFinishedGuideGroupID(int groupID) {
    if (AddOnce(mFinishedGuideGroupList, groupID)) MarkChanged();
}

void UserModel::OpenFiveStar() {
    mIsCompleteFiveStar = true;
    MarkChanged();
}

void UserModel::ShowFiveStar() {
    mIsShowFiveStar = true;
    SetDayFlag(Constant::KEY_SHOW_FIVE_STAR);
    MarkChanged();
}

void UserModel::RececiveOnHookReward() {
    mOnHookCumulativeTime = 0;
    MarkChanged();
}

void UserModel::ReceiveChallengeTaskReward(const std::string& taskID) {
    const auto it = mAllChallengeTaskInfos.find(taskID);
    if (it == mAllChallengeTaskInfos.end()) return;
    // UpdateChallengeTaskByTimes skips received tasks, so progress stops here for good unless the
    // status is set back.
    it->second.taskStatus = TaskStatus::Received;
    MarkChanged();
}

void UserModel::ReceiveChallengeTaskRoundReward(const std::string& rewardID) {
    const auto it = mChallengeTaskRoundRewards.find(rewardID);
    if (it == mChallengeTaskRoundRewards.end()) return;
    // The entry must already exist; a reward id missing from the map is not added.
    it->second = true;
    MarkChanged();
}

void UserModel::ReceiveAchievementReward(const std::string& achievementID) {
    const auto it = mAchievementInfos.find(achievementID);
    if (it == mAchievementInfos.end()) return;
    // ScanAchievements handles pending entries only, so a received achievement gains no more
    // progress.
    it->second.taskStatus = TaskStatus::Received;
    MarkChanged();
}
