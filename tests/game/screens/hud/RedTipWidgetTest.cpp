/*
 * Checks when a red dot shows, for every kind of RedTipWidget. The fixture builds a world in which
 * nothing is due; a case then changes just what it is about, and MakeWidget starts a widget that
 * decides its dot at once. The table of cases covers this first decision, and the later tests
 * cover the updates: some kinds recompute only after a message has flagged them, others look at
 * the model every second. The model has to be arranged before the widget is made, as an
 * event-driven widget does not see a later change by itself.
 */
#include "screens/hud/RedTipWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../model/ModelTestBase.h"
#include "engine/core/GameObject.h"
#include "framework/Constant.h"

namespace {

// Item ids used as keys into mProps and as the price item of the upgrade and card rows; both sides
// must use the same string.
constexpr const char* kRedTipGold = "Gold";
constexpr const char* kRedTipDiamond = "Diamond";

// An upgrade row costing 100 gold.
void RedTipUpgradeRow(StrengthType type, int level, int page, int chapterUnlock) {
    Static_StrengthenLevel_t row;
    row.Id = static_cast<int>(type);
    row.Level = level;
    row.PageType = page;
    row.ChapterUnlock = chapterUnlock;
    row.ConsumeProp = kRedTipGold;
    row.ConsumeNum = "100";
    // Rows are appended, so calling this twice for one level leaves two rows. A case that needs
    // another row for a level clears the table first.
    StaticDataInterface::StrengthenLevel.EditRows([&](auto& rows) { rows.push_back(row); });
}

// Every gate of the dots open, a chapter row unlocking quality 100, upgrade rows on the battle
// page (2) and the "other" page (4), the card draw priced in diamonds.
class RedTipWidgetTest : public ModelTestBase {
  protected:
    void SetUp() override {
        ModelTestBase::SetUp();
        // All gates start open, so a hidden dot is due to the model and not to a lock. The cases
        // close single gates again with RedTipLock.
        for (const char* key :
             {"DailyTaskUnlock", "OfflineRewardsUnlock", "SignInUnlock", "HandbookUnlock", "LevelUpUnlock",
              "HerbariumUnlock", "JiShiUnlock", "SanXianUnlock", "OccupyUnlock", "MysteryCocoonUnlock",
              "StrengthenLevelTab_2", "StrengthenLevelTab_4"})
            Gate(key, 0);
        // Three plays a day, matched by the three used plays in QuietModel.
        Config("SanXianCount", "3");
        IdleCap(3600);
        Static_Chapter_t chapter;
        chapter.LevelId = 1;
        chapter.UnlockQuality = "100";
        StaticDataInterface::Chapter.mDatas.insert_or_assign(1, chapter);
        // Levels 0, 1 and 2 exist for both upgrades, which makes 2 the highest and leaves it
        // without a next row to pay for.
        for (int level = 0; level <= 2; ++level) {
            RedTipUpgradeRow(StrengthType::Attack, level, 2, 0);
            RedTipUpgradeRow(StrengthType::Sell, level, 4, 0);
        }
        Static_DrawCard_t card;
        card.Id = 1;
        card.MoneyProp = kRedTipDiamond;
        card.Price = "300";
        StaticDataInterface::DrawCard.mDatas.insert_or_assign(1, card);
        // Comes last, to clear whatever the base fixture and the lines above left in the model.
        QuietModel(UserModel::Instance());
    }

    // A model with nothing waiting anywhere.
    static void QuietModel(UserModel& m) {
        m.mMainTaskStatus = TaskStatus::Pending;
        m.mAllChallengeTaskInfos.clear();
        m.mChallengeTaskRoundRewards.clear();
        m.mAchievementInfos.clear();
        m.mOnHookCumulativeTime = 0;
        // Here true is the quiet value: a missing sign-in is what lights the dot.
        m.mIsSignIn = true;
        m.mSampleMantisTypeIDs.clear();
        m.mSampleMantisTypeRewards.clear();
        m.mStrengthInfos.clear();
        m.mStrengthPageGroups.clear();
        m.mSpecimentSlotInfos.clear();
        // Counts the plays already used, so with the configured 3 none is left. A 0 here would
        // light the dots of SanXian and GoOut.
        m.mSanXianGuiDongTimes = 3;
        m.mRedLandIDs.clear();
        m.mProps.clear();
    }

    // A started widget of that kind with its dot; the dot starts visible so a hidden one was hidden.
    RedTipWidget* MakeWidget(RedType type) {
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        engine::GameObject* button = scene.CreateObject("Button");
        mDot = scene.CreateObject("RedTip");
        mDot->SetParent(button);
        auto* widget = button->AddComponent<RedTipWidget>();
        // The dot and the kind must be set before Step, because the widget starts there and makes
        // its first decision with them.
        widget->mRedTip = engine::Handle<engine::GameObject>(mDot);
        widget->mRedType = type;
        Step();
        return widget;
    }
    bool DotShown() const { return mDot->IsActiveSelf(); }

    // Not owned: the scene holds the object. Each call of MakeWidget points this at the newest
    // dot, so DotShown speaks only about the last widget made.
    engine::GameObject* mDot = nullptr;
};

// One row of the table: the test name, the kind of widget, the change to the quiet model and
// whether the dot should show.
struct RedTipCase {
    const char* name;
    RedType type;
    std::function<void(UserModel&)> arrange;
    bool shown;
};

void RedTipLock(const std::string& key) {
    // The key is already there from SetUp, so insert_or_assign is needed; a plain insert would
    // keep the open gate. The new row is one the test model does not meet.
    StaticDataInterface::Unlock.EditRows([&](auto& rows) {
        rows.insert_or_assign(key, Static_Unlock_t{key, 1, "5", ""});
    });
}

// The progress-like middle field stays 0; the cases differ only in id and status.
TaskInfo RedTipTask(const std::string& id, TaskStatus status) {
    return TaskInfo{id, 0, status};
}

// The defaults fit free and locked benches, which hold no mantis. A bench in use passes a species
// and the time left, where 0 means finished.
SpecimenSlotInfo RedTipBench(SpecimenSlotStatue statue, const std::string& mantisID = "",
                             int64_t downTime = 0) {
    return SpecimenSlotInfo{1, statue, mantisID, downTime};
}

const std::vector<RedTipCase>& RedTipCases() {
    // Built on the first call and then kept, so the reference returned stays valid. The lambdas
    // capture nothing and run later, on the model that the test hands them.
    static const std::vector<RedTipCase> cases{
        {"NoneWithEverythingDue", RedType::None,
         [](UserModel& m) {
             // Two things are due here, yet a widget of kind None must keep its dot hidden.
             m.mMainTaskStatus = TaskStatus::Completed;
             m.mIsSignIn = false;
         },
         false},
        {"MainTaskCompleted", RedType::MainTask,
         [](UserModel& m) { m.mMainTaskStatus = TaskStatus::Completed; }, true},
        {"MainTaskReceived", RedType::MainTask,
         [](UserModel& m) { m.mMainTaskStatus = TaskStatus::Received; }, false},
        {"SevenTaskCompletedTask", RedType::SevenTask,
         [](UserModel& m) {
             m.mAllChallengeTaskInfos["Challenge_1_101"] =
                 RedTipTask("Challenge_1_101", TaskStatus::Completed);
         },
         true},
        {"SevenTaskLockedWithCompletedTask", RedType::SevenTask,
         [](UserModel& m) {
             // The completed task would light the dot by itself, so only the closed gate can
             // explain a hidden one. The other locked cases are built in the same way.
             RedTipLock("DailyTaskUnlock");
             m.mAllChallengeTaskInfos["Challenge_1_101"] =
                 RedTipTask("Challenge_1_101", TaskStatus::Completed);
         },
         false},
        {"SevenTaskPendingTaskOnly", RedType::SevenTask,
         [](UserModel& m) {
             m.mAllChallengeTaskInfos["Challenge_1_101"] = RedTipTask("Challenge_1_101", TaskStatus::Pending);
         },
         false},
        {"SevenTaskMilestoneReached", RedType::SevenTask,
         [](UserModel& m) {
             // The limit is reached at equality: 20 points against 20 required. The row "R1" must
             // exist already, as at() throws for an unknown key.
             StaticDataInterface::SevenDayTaskReward.mDatas.at("R1").RequirePoint = 20;
             m.mChallengeTaskRoundRewards["R1"] = false;
             m.mProps[Constant::ChallengeTaskRewardPoint] = 20;
         },
         true},
        {"SevenTaskMilestoneOnePointShort", RedType::SevenTask,
         [](UserModel& m) {
             StaticDataInterface::SevenDayTaskReward.mDatas.at("R1").RequirePoint = 20;
             m.mChallengeTaskRoundRewards["R1"] = false;
             // One point below the required 20, the other side of the same limit.
             m.mProps[Constant::ChallengeTaskRewardPoint] = 19;
         },
         false},
        {"SevenTaskMilestoneReceived", RedType::SevenTask,
         [](UserModel& m) {
             // True marks the milestone as already taken, so even 1000 points change nothing.
             m.mChallengeTaskRoundRewards["R1"] = true;
             m.mProps[Constant::ChallengeTaskRewardPoint] = 1000;
         },
         false},
        {"SevenTaskMilestoneWithoutRow", RedType::SevenTask,
         [](UserModel& m) {
             // The model knows this milestone but the table does not. The widget has to skip it
             // without failing, however many points there are.
             m.mChallengeTaskRoundRewards["Gone"] = false;
             m.mProps[Constant::ChallengeTaskRewardPoint] = 1000;
         },
         false},
        {"HangUpAtTheCap", RedType::HangUp, [](UserModel& m) { m.mOnHookCumulativeTime = 3600; }, true},
        {"HangUpOneSecondShort", RedType::HangUp, [](UserModel& m) { m.mOnHookCumulativeTime = 3599; },
         false},
        {"HangUpLocked", RedType::HangUp,
         [](UserModel& m) {
             RedTipLock("OfflineRewardsUnlock");
             // Twice the cap of 3600, so the time alone would light the dot.
             m.mOnHookCumulativeTime = 7200;
         },
         false},
        {"SignInNotYet", RedType::SignIn, [](UserModel& m) { m.mIsSignIn = false; }, true},
        {"SignInDone", RedType::SignIn, [](UserModel&) {}, false},
        {"SignInLocked", RedType::SignIn,
         [](UserModel& m) {
             RedTipLock("SignInUnlock");
             m.mIsSignIn = false;
         },
         false},
        {"HandBookCollectedNotRewarded", RedType::HandBook,
         [](UserModel& m) { m.mSampleMantisTypeIDs = {"M1"}; }, true},
        {"HandBookRewardTaken", RedType::HandBook,
         [](UserModel& m) {
             m.mSampleMantisTypeIDs = {"M1"};
             // The species is in both lists, collected and rewarded, so nothing is left to fetch.
             m.mSampleMantisTypeRewards = {"M1"};
         },
         false},
        {"HandBookQualityNotUnlocked", RedType::HandBook,
         [](UserModel& m) { m.mSampleMantisTypeIDs = {"M3"}; }, false},
        {"HandBookLocked", RedType::HandBook,
         [](UserModel& m) {
             RedTipLock("HandbookUnlock");
             m.mSampleMantisTypeIDs = {"M1"};
         },
         false},
        {"EquipmentUpAffordable", RedType::EquipmentUp,
         [](UserModel& m) {
             m.mStrengthInfos[StrengthType::Attack] = 0;
             // Exactly the price of the next level; the case below has 99 and fails by one.
             m.mProps[kRedTipGold] = 100;
         },
         true},
        {"EquipmentUpShortOfGold", RedType::EquipmentUp,
         [](UserModel& m) {
             m.mStrengthInfos[StrengthType::Attack] = 0;
             m.mProps[kRedTipGold] = 99;
         },
         false},
        {"EquipmentUpNewPageNothingAffordable", RedType::EquipmentUp,
         [](UserModel& m) {
             m.mStrengthInfos[StrengthType::Attack] = 0;
             // True marks a page that is still new. It lights the dot without any gold, so
             // affordability is not the only reason for it.
             m.mStrengthPageGroups[StrengthPageGroupType::Battle] = true;
         },
         true},
        {"EquipmentUpSeenPage", RedType::EquipmentUp,
         [](UserModel& m) {
             m.mStrengthInfos[StrengthType::Attack] = 0;
             // A page already seen with no gold to spend: neither reason applies.
             m.mStrengthPageGroups[StrengthPageGroupType::Battle] = false;
         },
         false},
        {"EquipmentUpAtMaxLevel", RedType::EquipmentUp,
         [](UserModel& m) {
             // Level 2 is the last row, so 1000 gold finds nothing to buy.
             m.mStrengthInfos[StrengthType::Attack] = 2;
             m.mProps[kRedTipGold] = 1000;
         },
         false},
        {"EquipmentUpPageFourIgnored", RedType::EquipmentUp,
         [](UserModel& m) {
             // Both reasons are present, a new page and enough gold, but the upgrade is on page 4,
             // which this dot leaves out.
             m.mStrengthInfos[StrengthType::Sell] = 0;
             m.mStrengthPageGroups[StrengthPageGroupType::Other] = true;
             m.mProps[kRedTipGold] = 1000;
         },
         false},
        {"EquipmentUpPageLocked", RedType::EquipmentUp,
         [](UserModel& m) {
             // Only the tab of page 2 is closed here, while the gate of the whole upgrade screen
             // stays open.
             RedTipLock("StrengthenLevelTab_2");
             m.mStrengthInfos[StrengthType::Attack] = 0;
             m.mStrengthPageGroups[StrengthPageGroupType::Battle] = true;
         },
         false},
        {"EquipmentUpNextLevelOfThisChapter", RedType::EquipmentUp,
         [](UserModel& m) {
             // The rows from SetUp must go first, because their level 1 has no chapter condition
             // and would be affordable.
             StaticDataInterface::StrengthenLevel.EditRows([](auto& rows) { rows.clear(); });
             RedTipUpgradeRow(StrengthType::Attack, 0, 2, 0);
             // The next level carries the current chapter as its condition. The dot stays hidden
             // despite 1000 gold, so being in that chapter is not yet enough.
             RedTipUpgradeRow(StrengthType::Attack, 1, 2, m.mChapterID);
             m.mStrengthInfos[StrengthType::Attack] = 0;
             m.mProps[kRedTipGold] = 1000;
         },
         false},
        {"EquipmentUpLocked", RedType::EquipmentUp,
         [](UserModel& m) {
             RedTipLock("LevelUpUnlock");
             m.mStrengthInfos[StrengthType::Attack] = 0;
             m.mProps[kRedTipGold] = 1000;
         },
         false},
        {"AchievementCompleted", RedType::Achievement,
         [](UserModel& m) { m.mAchievementInfos["Ach_1"] = RedTipTask("Ach_1", TaskStatus::Completed); },
         true},
        {"AchievementReceived", RedType::Achievement,
         [](UserModel& m) { m.mAchievementInfos["Ach_1"] = RedTipTask("Ach_1", TaskStatus::Received); },
         false},
        {"SpecimentFreeBench", RedType::Speciment,
         [](UserModel& m) { m.mSpecimentSlotInfos[1] = RedTipBench(SpecimenSlotStatue::Free); }, true},
        {"SpecimentDone", RedType::Speciment,
         [](UserModel& m) { m.mSpecimentSlotInfos[1] = RedTipBench(SpecimenSlotStatue::Use, "M1", 0); },
         true},
        {"SpecimentStillMaking", RedType::Speciment,
         [](UserModel& m) { m.mSpecimentSlotInfos[1] = RedTipBench(SpecimenSlotStatue::Use, "M1", 5); },
         false},
        {"SpecimentDoneUnknownSpecies", RedType::Speciment,
         [](UserModel& m) { m.mSpecimentSlotInfos[1] = RedTipBench(SpecimenSlotStatue::Use, "Gone", 0); },
         false},
        {"SpecimentLockedBench", RedType::Speciment,
         [](UserModel& m) { m.mSpecimentSlotInfos[1] = RedTipBench(SpecimenSlotStatue::Lock); }, false},
        {"SpecimentLocked", RedType::Speciment,
         [](UserModel& m) {
             // A free bench would light the dot, as the first case of this kind shows, so the gate
             // is what hides it.
             RedTipLock("HerbariumUnlock");
             m.mSpecimentSlotInfos[1] = RedTipBench(SpecimenSlotStatue::Free);
         },
         false},
        {"SanXianPlayLeft", RedType::SanXian, [](UserModel& m) { m.mSanXianGuiDongTimes = 2; }, true},
        {"SanXianAllPlayed", RedType::SanXian, [](UserModel&) {}, false},
        {"SanXianLocked", RedType::SanXian,
         [](UserModel& m) {
             RedTipLock("SanXianUnlock");
             // All three plays are left, so only the lock keeps the dot hidden.
             m.mSanXianGuiDongTimes = 0;
         },
         false},
        {"GoOutShellGamePlayLeft", RedType::GoOut, [](UserModel& m) { m.mSanXianGuiDongTimes = 0; }, true},
        {"GoOutFreeBench", RedType::GoOut,
         [](UserModel& m) { m.mSpecimentSlotInfos[1] = RedTipBench(SpecimenSlotStatue::Free); }, true},
        {"GoOutNothingWaits", RedType::GoOut, [](UserModel&) {}, false},
        {"GoOutMarketLocked", RedType::GoOut,
         [](UserModel& m) {
             // GoOut gathers the places behind the market. Closing the market hides its dot
             // although the shell game itself is open and has plays left.
             RedTipLock("JiShiUnlock");
             m.mSanXianGuiDongTimes = 0;
         },
         false},
        {"OccupyLandMarked", RedType::Occupy, [](UserModel& m) { m.mRedLandIDs = {4}; }, true},
        {"OccupyNoLand", RedType::Occupy, [](UserModel&) {}, false},
        {"OccupyLocked", RedType::Occupy,
         [](UserModel& m) {
             RedTipLock("OccupyUnlock");
             m.mRedLandIDs = {4};
         },
         false},
        {"HeroMantisAffordable", RedType::HeroMantis, [](UserModel& m) { m.mProps[kRedTipDiamond] = 300; },
         true},
        {"HeroMantisShort", RedType::HeroMantis, [](UserModel& m) { m.mProps[kRedTipDiamond] = 299; }, false},
        {"HeroMantisNoCardRow", RedType::HeroMantis,
         [](UserModel& m) {
             // Without a card row there is no price to compare with, and the dot must stay hidden
             // instead of treating the draw as free.
             StaticDataInterface::DrawCard.mDatas.clear();
             m.mProps[kRedTipDiamond] = 1000;
         },
         false},
        {"HeroMantisLocked", RedType::HeroMantis,
         [](UserModel& m) {
             RedTipLock("MysteryCocoonUnlock");
             m.mProps[kRedTipDiamond] = 1000;
         },
         false},
        {"MysteriousCocoonAffordable", RedType::MysteriousCocoon,
         [](UserModel& m) { m.mProps[kRedTipDiamond] = 300; }, true},
        {"MysteriousCocoonShort", RedType::MysteriousCocoon,
         [](UserModel& m) { m.mProps[kRedTipDiamond] = 1; }, false},
    };
    return cases;
}

// Adds the table rows to the fixture as parameters, so each row runs as a test of its own with a
// fresh SetUp.
class RedTipKindTest : public RedTipWidgetTest, public testing::WithParamInterface<RedTipCase> {};

TEST_P(RedTipKindTest, TheDotIsRightAtStart) {
    // Must come before MakeWidget: the dot is decided while the widget starts, and the comparison
    // follows without further time passing.
    GetParam().arrange(UserModel::Instance());
    MakeWidget(GetParam().type);
    EXPECT_EQ(DotShown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RedTipKindTest, testing::ValuesIn(RedTipCases()),
                         [](const testing::TestParamInfo<RedTipCase>& info) {
                             // The row name becomes part of the test name, so it has to be unique
                             // and made of letters and digits only.
                             return std::string(info.param.name);
                         });

TEST_F(RedTipWidgetTest, TheTwelveQueriesAnswerWhateverTheWidgetsKind) {
    UserModel& m = UserModel::Instance();
    m.mMainTaskStatus = TaskStatus::Completed;
    m.mIsSignIn = false;
    // One change answers two queries, as plays left in the shell game also make GoOut red. The 300
    // diamonds below serve the hero and cocoon queries in the same way.
    m.mSanXianGuiDongTimes = 0;
    m.mProps[kRedTipDiamond] = 300;
    // The kind only selects what drives the dot. With None the dot stays hidden while the queries
    // still read the model.
    const RedTipWidget* widget = MakeWidget(RedType::None);
    EXPECT_FALSE(DotShown());
    EXPECT_TRUE(widget->MainTaskIsRed());
    EXPECT_TRUE(widget->SignInIsRed());
    EXPECT_TRUE(widget->SanXianIsRed());
    EXPECT_TRUE(widget->GoOutIsRed());
    EXPECT_TRUE(widget->HeroMantisIsRed());
    EXPECT_TRUE(widget->MysteriousCocoonIsRed());
    // These six have nothing due in the quiet model, so their false answers show that the changes
    // above do not spill over.
    EXPECT_FALSE(widget->SevenTaskIsRed());
    EXPECT_FALSE(widget->HandBookIsRed());
    EXPECT_FALSE(widget->EquipmentUpIsRed());
    EXPECT_FALSE(widget->AchievementIsRed());
    EXPECT_FALSE(widget->MantisSpecimentIsRed());
    EXPECT_FALSE(widget->HangUpIsRed());
}

TEST_F(RedTipWidgetTest, AnEventDrivenDotWaitsForARouteAndThenForTheNextCheck) {
    MakeWidget(RedType::MainTask);
    UserModel::Instance().mMainTaskStatus = TaskStatus::Completed;
    // More than two of the one-second checks pass, so the dot had its chance and stayed hidden for
    // want of a flag.
    Advance(2.5f);
    EXPECT_FALSE(DotShown()) << "no route, no recomputation";

    // Three messages in a row set one flag, which a single check then uses up.
    for (const char* route :
         {Constant::MSG_NOTIFY_EXEC_TASK, Constant::MSG_UPDATE_PROPS, Constant::MSG_UPDATE_HANDBOOK})
        MessageManager::Instance().EmitMessage(route);
    EXPECT_FALSE(DotShown()) << "a route only flags the widget";
    // A full second guarantees that a check falls into this span, wherever the timer stood.
    Advance(1.0f);
    EXPECT_TRUE(DotShown());

    // The routes before that check caused one recomputation: a later change without a route stays unseen.
    UserModel::Instance().mMainTaskStatus = TaskStatus::Received;
    // The dot is now out of date on purpose: the task is received, but nothing flagged the widget,
    // so it keeps its last answer.
    Advance(2.0f);
    EXPECT_TRUE(DotShown());
}

TEST_F(RedTipWidgetTest, EachRouteFlagsTheWidget) {
    for (const std::string route :
         {"MSG_NOTIFY_EXEC_TASK", "MSG_UPDATE_PROPS", "MSG_NOTIFY_REFRESH_MAIN_TASK"}) {
        SCOPED_TRACE(route);
        // A new widget for each route, so no flag is carried over from the pass before. Starting
        // it must leave the flag down.
        RedTipWidget* widget = MakeWidget(RedType::Achievement);
        EXPECT_FALSE(widget->mIsRefreshRed);
        // The payload 42 has no meaning to the widget; a route flags it whatever it carries.
        MessageManager::Instance().EmitMessage(route, 42);
        EXPECT_TRUE(widget->mIsRefreshRed);
        // Called directly to avoid waiting for the timer. The flag goes down even though nothing
        // is due and the dot does not change.
        widget->CheckRed();
        EXPECT_FALSE(widget->mIsRefreshRed);
    }
}

TEST_F(RedTipWidgetTest, APolledDotFollowsTheModelEverySecond) {
    MakeWidget(RedType::SignIn);
    EXPECT_FALSE(DotShown());
    UserModel::Instance().mIsSignIn = false;
    // Half a second is short of the first check. With the 0.6 that follows, 1.1 seconds have
    // passed and one check has run.
    Advance(0.5f);
    EXPECT_FALSE(DotShown());
    Advance(0.6f);
    EXPECT_TRUE(DotShown());
    UserModel::Instance().mIsSignIn = true;
    // At 2.1 seconds the second check has run, which shows that the dot also goes out again
    // without a message.
    Advance(1.0f);
    EXPECT_FALSE(DotShown());
}

TEST_F(RedTipWidgetTest, TheIdleCapIsReadOnceAtStart) {
    UserModel::Instance().mOnHookCumulativeTime = 3600;
    const RedTipWidget* widget = MakeWidget(RedType::HangUp);
    EXPECT_TRUE(DotShown());
    // With the new cap, 3600 seconds would no longer be enough. The dot stays on through two more
    // checks, because the widget compares with the value it took at its start.
    IdleCap(7200);
    Advance(2.0f);
    EXPECT_TRUE(DotShown());
    EXPECT_FLOAT_EQ(widget->mMaxOffLineTime, 3600.0f);
}

TEST_F(RedTipWidgetTest, ADestroyedWidgetLeavesEveryRoute) {
    // Held only as an address to compare with. The object is gone after the next lines, so this
    // pointer must not be dereferenced.
    const IMessageHandler* listener = MakeWidget(RedType::MainTask);
    // The dot's parent is the button that carries the widget. The Step after it lets the removal
    // take effect before the lists are read.
    engine::World::Instance().Destroy(mDot->GetParent());
    Step();
    // Every list is searched and not just the known routes, so a registration added later is
    // covered as well.
    for (const auto& [route, handlers] : MessageManager::Instance().handlerLists)
        for (const IMessageHandler* handler : handlers) EXPECT_NE(handler, listener) << route;
}

TEST_F(RedTipWidgetTest, KindsSplitIntoEventDrivenAndPolled) {
    // The kinds that wait for a message. A kind moved between the two groups in the widget must be
    // moved here too.
    const std::vector<RedType> eventDriven{RedType::MainTask,    RedType::SevenTask,   RedType::HandBook,
                                           RedType::EquipmentUp, RedType::Achievement, RedType::Speciment};
    // Walks the numeric values 0 to 13 of the enum. A kind added after them is not checked until
    // this bound is raised.
    for (int i = 0; i <= 13; ++i) {
        const auto type = static_cast<RedType>(i);
        const bool isEvent = std::find(eventDriven.begin(), eventDriven.end(), type) != eventDriven.end();
        EXPECT_EQ(RedTipWidget::IsEventDriven(type), isEvent) << i;
        // Each kind belongs to exactly one group, except None, which belongs to neither and so is
        // never recomputed.
        EXPECT_EQ(RedTipWidget::IsPolled(type), !isEvent && type != RedType::None) << i;
    }
}

}  // namespace
