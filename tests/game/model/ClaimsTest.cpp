/*
 * Checks the rewards a player claims through ApiHelper, from daily sign-in and tasks to the
 * handbook. A test writes the reward row, sets the player's progress in the model, makes the
 * claim, and then compares the answer, the latest tip and the goods held. The answers are read
 * right after the call, so the callback has to run before the call returns. Many tests claim again
 * afterwards, because the state left by a successful claim is what must refuse the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesTestBase.h"
#include "model/ApiHelper.h"

namespace {

// Keeps the order of the goods, so a comparison also checks their order; 3 diamonds become
// "Diamondx3".
std::vector<std::string> Ids(const GoodsList& goods) {
    std::vector<std::string> ids;
    for (const GoodsInfo& g : goods) ids.push_back(g.ID + "x" + std::to_string(g.count));
    return ids;
}

class ClaimsTest : public RulesTestBase {
  protected:
    void SetUp() override {
        RulesTestBase::SetUp();
        // A grant fails for a prop without a row, as the NoSuchProp sign-in shows, so the points
        // that challenge tasks pay need one too.
        Prop("7DayPoint", "积分", PropType::None);
    }
    // Sign-in rows keyed 1 to n; day d grants d diamonds.
    static void SignInRows(int n) {
        // The amount equals the row's key, so the number of diamonds granted tells which row was
        // used.
        for (int d = 1; d <= n; ++d)
            StaticDataInterface::SignIn.mDatas.insert_or_assign(
                d, Static_SignIn_t{d, static_cast<int>(GoodsType::Props), "Diamond", d});
    }
    // The last three columns are parallel lists split by semicolons: "Gold;7DayPoint" with
    // "100;20" means 100 Gold and 20 points.
    static void TaskRow(const std::string& id, int complete, const std::string& types, const std::string& ids,
                        const std::string& counts) {
        Static_Task_t& row = StaticDataInterface::Task.mDatas[id];
        row.ID = id;
        row.CompleteNumber = complete;
        row.GoodsType = types;
        row.RewardIDs = ids;
        row.RewardCount = counts;
    }
};

TEST_F(ClaimsTest, SignInGrantsTheCalendarDayWhoseSecondWeekRepeats) {
    SignInRows(14);
    // The first 14 days use their own rows, and later days run through rows 8 to 14 again: day 21
    // is 8 + (21 - 8) % 7 = 14, and day 22 is back at 8.
    for (const auto& [day, row] : std::vector<std::pair<int, int>>{
             {1, 1}, {7, 7}, {8, 8}, {14, 14}, {15, 8}, {21, 14}, {22, 8}, {28, 14}, {29, 8}}) {
        // Without this reset the second round would be refused as already signed today.
        Model().mIsSignIn = false;
        Model().mSignInDayIndex = day;
        Answer answer;
        ApiHelper::SignIn(Into(answer));
        ASSERT_EQ(answer.code, ApiHelper::kDone) << day;
        EXPECT_EQ(Ids(answer.goods), std::vector<std::string>{"Diamondx" + std::to_string(row)}) << day;
        EXPECT_TRUE(Model().mIsSignIn);
        EXPECT_EQ(Model().mSignInDayIndex, day + 1);
    }
}

TEST_F(ClaimsTest, SigningTwiceADayGrantsNothing) {
    SignInRows(7);
    // The callback may be left out. This claim moves the day from 1 to 2, where the refused one
    // must leave it.
    ApiHelper::SignIn();
    const int64_t diamonds = Held("Diamond");
    Answer answer;
    ApiHelper::SignIn(Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    // A refused sign-in passes no list at all, whereas a refused challenge claim passes an empty
    // one.
    EXPECT_FALSE(answer.hasList);
    EXPECT_EQ(mTips.back(), "今日已签到");
    EXPECT_EQ(Held("Diamond"), diamonds);
    EXPECT_EQ(Model().mSignInDayIndex, 2);
}

TEST_F(ClaimsTest, SignInRefusesAnEmptyTableAndKeepsTheDayWhenTheGrantFails) {
    Answer answer;
    // No sign-in rows have been added yet, so there is no day to grant.
    ApiHelper::SignIn(Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "签到已结束");

    StaticDataInterface::SignIn.mDatas.insert_or_assign(
        1, Static_SignIn_t{1, static_cast<int>(GoodsType::Props), "NoSuchProp", 5});
    ApiHelper::SignIn(Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    // The day is used up only after the goods are granted, so a failed grant leaves the player
    // able to sign in again.
    EXPECT_FALSE(Model().mIsSignIn);
    EXPECT_EQ(Model().mSignInDayIndex, 1);
}

TEST_F(ClaimsTest, ChallengeTaskRefusalsComeInOrder) {
    TaskRow("C1", 3, "1;1", "Gold;7DayPoint", "100;20");
    struct Case {
        bool hasEntry;
        int times;
        TaskStatus status;
        const char* tip;
    };
    // The middle case has the status Completed but only 2 of the 3 runs, so the count decides and
    // not the status. The last one has runs to spare and is refused for its status alone.
    for (const Case& c : {Case{false, 0, TaskStatus::Pending, "挑战任务没有记录:C1"},
                          Case{true, 2, TaskStatus::Completed, "任务未完成"},
                          Case{true, 9, TaskStatus::Received, "任务已领取"}}) {
        // Removes what the previous case left, so the case without an entry really has none.
        Model().mAllChallengeTaskInfos.erase("C1");
        if (c.hasEntry) Model().mAllChallengeTaskInfos["C1"] = {"C1", c.times, c.status};
        Answer answer;
        ApiHelper::ReceiveChallengeTaskReward("C1", Into(answer));
        EXPECT_EQ(answer.code, ApiHelper::kRefused);
        EXPECT_TRUE(answer.hasList);
        EXPECT_TRUE(answer.goods.empty());
        EXPECT_EQ(mTips.back(), c.tip);
    }
    Answer answer;
    // A task without a table row is refused before the player's progress matters.
    ApiHelper::ReceiveChallengeTaskReward("Nope", Into(answer));
    EXPECT_EQ(mTips.back(), "任务不存在:Nope");
}

TEST_F(ClaimsTest, ChallengeRewardAtItsTargetShowsOnlyTheGoodsButGrantsThePoints) {
    TaskRow("C1", 3, "1;1", "Gold;7DayPoint", "100;20");
    // Reaching the target exactly is enough, even though the status is still Pending.
    Model().mAllChallengeTaskInfos["C1"] = {"C1", 3, TaskStatus::Pending};
    const int64_t gold = Held("Gold");
    Answer answer;
    ApiHelper::ReceiveChallengeTaskReward("C1", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kDone);
    // The points are left out of the list shown to the player, though the count below proves that
    // they were granted.
    EXPECT_EQ(Ids(answer.goods), std::vector<std::string>{"Goldx100"});
    EXPECT_EQ(Held("Gold"), gold + 100);
    EXPECT_EQ(Held("7DayPoint"), 20);
    EXPECT_EQ(Model().mAllChallengeTaskInfos.at("C1").taskStatus, TaskStatus::Received);
}

TEST_F(ClaimsTest, ARoundRewardNeedsItsPointsAndIsClaimedOnce) {
    Static_SevenDayTaskReward_t& row = StaticDataInterface::SevenDayTaskReward.mDatas["R1"];
    // The row asks for 50 points and pays 7 diamonds.
    row = {"R1", 1, 50, "1", "Diamond", "7", ""};
    Model().mChallengeTaskRoundRewards["R1"] = false;
    Answer answer;
    ApiHelper::ReceiveChallengeTaskRoundReward("R1", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "完成足够多的任务即可领取");

    // Exactly 50 points meet the requirement.
    Model().mProps["7DayPoint"] = 50;
    ApiHelper::ReceiveChallengeTaskRoundReward("R1", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kDone);
    EXPECT_EQ(Held("Diamond"), 7);
    EXPECT_TRUE(Model().mChallengeTaskRoundRewards.at("R1"));

    ApiHelper::ReceiveChallengeTaskRoundReward("R1", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "奖励已经领取");
    // Still 7, so the refused second claim paid nothing.
    EXPECT_EQ(Held("Diamond"), 7);
    ApiHelper::ReceiveChallengeTaskRoundReward("R9", Into(answer));
    EXPECT_EQ(mTips.back(), "不存在的任务奖励R9");
}

TEST_F(ClaimsTest, AnAchievementIsClaimedOnceWhenCompleted) {
    // The Gold entry has a count of 0 and is dropped from the answer, which leaves the diamonds
    // alone.
    TaskRow("Ach_1", 1, "1;1", "Diamond;Gold", "3;0");
    Model().mAchievementInfos["Ach_1"].taskStatus = TaskStatus::Completed;
    Answer answer;
    ApiHelper::ReceiveAchievementReward("Ach_1", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kDone);
    EXPECT_EQ(Ids(answer.goods), std::vector<std::string>{"Diamondx3"});
    // The first claim moves the status on from Completed, so the second meets the same refusal as
    // an unfinished achievement.
    ApiHelper::ReceiveAchievementReward("Ach_1", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "完成后可领取奖励");
    EXPECT_EQ(Held("Diamond"), 3);
}

TEST_F(ClaimsTest, TheMainTaskRewardNeedsACompletedTask) {
    // The goods type is empty here, yet the diamonds are still paid, so this claim does not depend
    // on that column.
    TaskRow("MainTask1", 1, "", "Diamond", "4");
    Answer answer;
    ApiHelper::ReceiveGuideTaskReward(Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "请完成任务后领取奖励");
    Model().mMainTaskStatus = TaskStatus::Completed;
    ApiHelper::ReceiveGuideTaskReward(Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kDone);
    EXPECT_EQ(Held("Diamond"), 4);
}

TEST_F(ClaimsTest, AnIdleClaimWithNothingAccumulatedStillCountsItsTask) {
    // With no time accumulated the claim still succeeds, and the task message goes out exactly
    // once.
    Model().mOnHookCumulativeTime = 0;
    Answer answer;
    ApiHelper::RececiveOnHookReward(1, Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kDone);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TASK), 1);
}

TEST_F(ClaimsTest, HandbookRewardIsClaimedOnceForACollectedType) {
    Static_MantisType_t& row = StaticDataInterface::MantisType.mDatas["M3"];
    row.GoodsType = "1;1";
    row.RewardIDs = "Diamond;Gold";
    row.RewardCount = "5;9";
    Answer answer;
    ApiHelper::ReceiveSampleReward("M3", Into(answer));
    // The collected check comes before any grant; owning an M3 below is what opens the reward.
    EXPECT_EQ(mTips.back(), "请先收集螳螂");
    Own("M3");
    const int64_t gold = Held("Gold");
    ApiHelper::ReceiveSampleReward("M3", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kDone);
    // Goods are answered in the order of the row's columns.
    EXPECT_EQ(Ids(answer.goods), (std::vector<std::string>{"Diamondx5", "Goldx9"}));
    EXPECT_EQ(Held("Gold"), gold + 9);
    ApiHelper::ReceiveSampleReward("M3", Into(answer));
    EXPECT_EQ(mTips.back(), "奖励已经领取");
    ApiHelper::ReceiveSampleReward("MX", Into(answer));
    EXPECT_EQ(mTips.back(), "不存在的螳螂Type:MX");
}

TEST_F(ClaimsTest, RedeemingAHandbookTypeStopsAtTheDailyLimit) {
    Config("ADRedeemMantisCount", "1");
    const size_t owned = Model().mMyMantisInfos.size();
    Answer answer;
    // Refused because M3 is not collected. It does not use up the daily limit of 1, since the M1
    // claim after it succeeds.
    ApiHelper::AddSampleMantis("M3", Into(answer));
    EXPECT_EQ(mTips.back(), "请先收集螳螂");
    ApiHelper::AddSampleMantis("M1", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kDone);
    ApiHelper::AddSampleMantis("M1", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "今日次数已达上限");
    // The last argument lifts both barriers at once: M3 is still not collected, and the day's
    // limit is already reached.
    ApiHelper::AddSampleMantis("M3", Into(answer), true);
    EXPECT_EQ(answer.code, ApiHelper::kDone);
    // Two successful calls add two mantises; the refused ones add none.
    EXPECT_EQ(Model().mMyMantisInfos.size(), owned + 2);

    // The new day clears the count, so M1 can be redeemed again.
    Model().RefreshNextDayData();
    ApiHelper::AddSampleMantis("M1", Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kDone);
}

TEST_F(ClaimsTest, GuideLandAndPromptBookkeeping) {
    ApiHelper::RefreshGuide(4, 2);
    ApiHelper::AddFinishedGuideGroupID(4);
    // Finishing the same group twice must leave it in the list once.
    ApiHelper::AddFinishedGuideGroupID(4);
    EXPECT_EQ(Model().mGuideGroupID, 4);
    EXPECT_EQ(Model().mGuideIndexID, 2);
    EXPECT_EQ(Model().mFinishedGuideGroupList, std::vector<int>{4});

    Static_Chapter_t land;
    land.LevelId = 10001;
    land.ChapterType = 1;
    land.PrefaceLevel = 2;
    StaticDataInterface::Chapter.mDatas.insert_or_assign(10001, land);
    // A land is marked when the given level equals its PrefaceLevel. Level 2 matches land 10001,
    // and the repeat adds no second mark; level 1 matches nothing.
    Model().AddOccupyLandRed(2);
    Model().AddOccupyLandRed(2);
    Model().AddOccupyLandRed(1);
    EXPECT_EQ(Model().mRedLandIDs, std::vector<int>{10001});
    Model().RemoveOccupyLandRed();
    EXPECT_TRUE(Model().mRedLandIDs.empty());
    Model().EndOccupyLand();
    // Ending the occupation leaves the unlocked land one past 10001.
    EXPECT_EQ(Model().mUnlcokLandID, 10002);
}

}  // namespace
