/*
 * These tests run talent inheritance between mantises, training events, ad milestones and egg
 * laying through ApiHelper and the model, then check the callback codes, tips, logs and model
 * contents. The fixture fills the static tables and owns three mantises before a test body runs.
 * Rows, gates and scripted random values have to be in place before the call that reads them.
 * Since both the tables and the model are global, a test overrides a default by writing over it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesTestBase.h"
#include "engine/core/Random.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/ModelHooks.h"
#include "model/RunningManager.h"
#include "model/TrainEventType.h"

namespace {

class TalentsTest : public RulesTestBase {
  protected:
    void SetUp() override {
        RulesTestBase::SetUp();
        // Zero by default, so a test that needs inheritance by chance sets this to 1 itself.
        Config("TalentInheritProbability", "0");
        for (const char* id : {"T1", "T2", "T3", "T4", "T5", "T6", "T7"}) {
            Static_Talent_t& talent = StaticDataInterface::Talent.mDatas[id];
            talent.ID = id;
            talent.IsRandom = 1;
            talent.SkillType = 1;
        }
        // The last argument acts as talent room: with 3 the main mantis stops at three talents,
        // while 9 is high enough for the fixed cap of six to apply.
        QualityRow(100, 110, 10, "0.25;0.5;0.75;1", 9);
        // Runs before the Own calls so that the collection holds exactly three mantises, which the
        // tests on the minimum holding rely on.
        ClearCollection();
        mMain = Own("M1");
        mFodder = Own("M2");
        mKeeper = Own("M3");
    }
    // Replaces the whole talent set. The id is both the map key and part of the value, and the two
    // must stay equal.
    static void Talents(int64_t uid, const std::vector<std::pair<std::string, int>>& talents) {
        Mantis(uid).talentInfos.clear();
        for (const auto& [id, level] : talents) Mantis(uid).talentInfos[id] = {id, level};
    }
    // The texts follow the iteration order of talentInfos, so an expected list has to use that
    // order too.
    static std::vector<std::string> TalentsOf(int64_t uid) {
        std::vector<std::string> texts;
        for (const auto& [id, talent] : Mantis(uid).talentInfos)
            texts.push_back(id + ":" + std::to_string(talent.level));
        return texts;
    }
    // Equal weights give every row the same chance of being drawn.
    static void EventRow(int id, TrainEventType type, int unlock = 0) {
        Static_MantisEvent_t& row = StaticDataInterface::MantisEvent.mDatas[id];
        row.BubbleId = id;
        row.RewardType = static_cast<int>(type);
        row.TriggerWeight = 1;
        row.Unlock = unlock;
    }
    // Inserts the event directly, bypassing the random pick of AddTrainEvent. The uid derives from
    // the id, so id 3 gives 1003 and adding the same id twice overwrites the first event.
    static int64_t AddEvent(int id, int64_t mantisUID, TalentInfo talent = {}) {
        TrainEventInfo event;
        event.eventUID = 1000 + id;
        event.eventID = id;
        event.mantisUID = mantisUID;
        event.talentInfo = talent;
        Model().mTrainEventInfos[event.eventUID] = event;
        return event.eventUID;
    }
    // The callback writes to a local by reference, so it must run before this returns; -1 remains
    // if it has not run.
    int Devour(int64_t main, int64_t fodder, bool isAds = false, bool isGuide = false) {
        int code = -1;
        ApiHelper::InheritMantisTalent(main, fodder, isAds, isGuide, [&](int c) { code = c; });
        return code;
    }

    int64_t mMain = 0;
    int64_t mFodder = 0;
    int64_t mKeeper = 0;
};

TEST_F(TalentsTest, DevouringRefusesItselfALockedMantisAndTheLastOfTwoNames) {
    Mantis(mFodder).isLock = true;
    EXPECT_EQ(Devour(mMain, mMain), ApiHelper::kRefused);
    EXPECT_EQ(Devour(mMain, 999), ApiHelper::kRefused);
    EXPECT_EQ(Devour(mMain, mFodder), ApiHelper::kRefused);
    // Leaves two mantises. With the lock lifted as well, the minimum holding is the only rule left
    // to refuse the call.
    Model().mMyMantisInfos.erase(mKeeper);
    Mantis(mFodder).isLock = false;
    EXPECT_EQ(Devour(mMain, mFodder), ApiHelper::kRefused);
    // One tip per refusal in call order. Choosing the same mantis twice and naming the unknown uid
    // 999 share a text.
    EXPECT_EQ(mTips, (std::vector<std::string>{"请选择主副2只螳螂", "请选择主副2只螳螂",
                                               "已锁定的螳螂不能被吞噬", "持有螳螂不能少于2只"}));
    EXPECT_EQ(Model().mMyMantisInfos.size(), 2u);
}

TEST_F(TalentsTest, AFodderWithoutTalentsNeverMolts) {
    // A certain chance, so the missing molt can only come from the empty talent list. The fodder
    // is consumed all the same.
    Config("TalentInheritProbability", "1");
    Talents(mFodder, {});
    StaticDataInterface::MantisGrows.mDatas[0] = {0, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Devour(mMain, mFodder), ApiHelper::kDone);
    EXPECT_EQ(Mantis(mMain).moltTimes, 0);
    EXPECT_FALSE(Model().mMyMantisInfos.contains(mFodder));
    EXPECT_TRUE(LogContains("custom_event_tunshi_finished"));
}

TEST_F(TalentsTest, TheGuideAlwaysMoltsAndClearsTheTestToolsSwitch) {
    engine::World::Instance().GetActiveScene().CreateObject("Running")->AddComponent<RunningManager>();
    Step();
    RunningManager::Instance()->GMNextMantisIsMolt = true;
    Talents(mFodder, {{"T1", 1}});
    // With the probability at 0, a roll of 0.9 cannot explain the molt, so it does not depend on
    // chance here.
    engine::Random::Instance().Script({0, 0.9});  // the sure talent, the chance roll
    EXPECT_EQ(Devour(mMain, mFodder, false, true), ApiHelper::kDone);
    EXPECT_EQ(Mantis(mMain).moltTimes, 1);
    EXPECT_FALSE(RunningManager::Instance()->GMNextMantisIsMolt);
    EXPECT_EQ(TalentsOf(mMain), std::vector<std::string>{"T1:1"});
}

TEST_F(TalentsTest, ACertainInheritanceTakesEveryNewOrHigherTalentWhileThereIsRoom) {
    Config("TalentInheritProbability", "1");
    QualityRow(100, 110, 10, "0.25;0.5;0.75;1", 3);
    Talents(mMain, {{"T1", 3}, {"T2", 1}});
    Talents(mFodder, {{"T1", 3}, {"T2", 2}, {"T3", 1}, {"T4", 1}});
    // T1 is level 3 on both sides and brings nothing, leaving T2, T3 and T4 as the three
    // candidates. T2 rises from 1 to 2, T3 takes the third and last place, and T4 finds no room.
    engine::Random::Instance().Script({0, 1, 2, 0.5, 0.5, 0.5});  // keep the order, every roll passes
    EXPECT_EQ(Devour(mMain, mFodder), ApiHelper::kDone);
    EXPECT_EQ(TalentsOf(mMain), (std::vector<std::string>{"T1:3", "T2:2", "T3:1"}));
}

TEST_F(TalentsTest, AMantisNeverHoldsMoreThanSixTalents) {
    QualityRow(100, 110, 10, "0.25;0.5;0.75;1", 9);
    Talents(mMain, {{"T1", 1}, {"T2", 1}, {"T3", 1}, {"T4", 1}, {"T5", 1}, {"T6", 1}});
    Model().AddMyMantisTalent(mMain, "T7", 1);
    EXPECT_EQ(Mantis(mMain).talentInfos.size(), 6u);
    EXPECT_EQ(GameFunction::GetMantisMaxTalentCount(Mantis(mMain)), 6);
}

TEST_F(TalentsTest, DevouringRechecksTheMainMantissEvents) {
    Config("TalentInheritProbability", "1");
    // With room for one talent, inheriting T1 fills the mantis, so the pending offer of T5 can no
    // longer apply and is dropped.
    QualityRow(100, 110, 10, "0.25;0.5;0.75;1", 1);
    EventRow(3, TrainEventType::AddTalent);
    AddEvent(3, mMain, {"T5", 1});
    Talents(mMain, {});
    Talents(mFodder, {{"T1", 1}});
    engine::Random::Instance().Script({0, 0.5});
    EXPECT_EQ(Devour(mMain, mFodder), ApiHelper::kDone);
    EXPECT_EQ(TalentsOf(mMain), std::vector<std::string>{"T1:1"});
    EXPECT_TRUE(Model().mTrainEventInfos.empty());
}

TEST_F(TalentsTest, RemovingAMantisDropsItsEventsAndEveryLineUpEntry) {
    Listen(Constant::MSG_NOTIFY_REMOVE_MANTIS);
    // The fodder stands in two positions, to show that removal does not stop at the first match.
    Model().mBattleMantisPostions = {{0, 0, mFodder}, {1, 0, mMain}, {2, 0, mFodder}};
    EventRow(5, TrainEventType::RemoveTalent);
    AddEvent(5, mFodder);
    AddEvent(6, mMain);
    Model().RemoveMyMantis(mFodder);
    EXPECT_EQ(Model().mBattleMantisPostions, (std::vector<MantisWarPositionInfo>{{1, 0, mMain}}));
    ASSERT_EQ(Model().mTrainEventInfos.size(), 1u);
    EXPECT_EQ(Model().mTrainEventInfos.front().second.mantisUID, mMain);
    ASSERT_EQ(RouteCount(Constant::MSG_NOTIFY_REMOVE_MANTIS), 1);
    // any_cast needs the exact type, so the message payload must stay an int64_t.
    EXPECT_EQ(std::any_cast<int64_t>(mRoutes.back().second), mFodder);
}

TEST_F(TalentsTest, WithoutBreedingMantisesOnlyPlainEventsAreOffered) {
    // Row ids equal the type numbers here, so the id checks below are also type checks.
    for (int type = 1; type <= 8; ++type) EventRow(type, static_cast<TrainEventType>(type));
    EventRow(9, TrainEventType::AddGold, 99);  // unlocked later
    for (auto& [uid, mantis] : Model().mMyMantisInfos) mantis.place = MantisPlace::TreeHole;
    // With equal weights, forty draws would hardly miss types 3 to 6 if they were eligible.
    for (int i = 0; i < 40; ++i) Model().AddTrainEvent();
    ASSERT_EQ(Model().mTrainEventInfos.size(), 40u);
    for (const auto& [uid, event] : Model().mTrainEventInfos) {
        EXPECT_TRUE(event.eventID <= 2 || event.eventID >= 7) << event.eventID;
        // Id 9 passes the range check above, so the locked row needs its own check.
        EXPECT_NE(event.eventID, 9);
        EXPECT_EQ(event.mantisUID, 0);
    }
}

TEST_F(TalentsTest, AnAddTalentEventNamesAMantisAndATalentItLacks) {
    EventRow(3, TrainEventType::AddTalent);
    Talents(mMain, {{"T1", 1}});
    Model().AddTrainEvent();
    ASSERT_EQ(Model().mTrainEventInfos.size(), 1u);
    const TrainEventInfo& event = Model().mTrainEventInfos.front().second;
    EXPECT_EQ(event.eventID, 3);
    // Any owned mantis may be picked, so the checks follow the uid in the event.
    ASSERT_TRUE(Model().mMyMantisInfos.contains(event.mantisUID));
    EXPECT_FALSE(Mantis(event.mantisUID).talentInfos.contains(event.talentInfo.Id));
    EXPECT_EQ(event.talentInfo.level, 1);
}

TEST_F(TalentsTest, RaisingATalentToTheMaximumDropsItsUpLevelEvents) {
    EventRow(4, TrainEventType::UpLevelTalent);
    Talents(mMain, {{"T1", 2}, {"T2", 1}});
    AddEvent(4, mMain, {"T1", 2});
    const int64_t other = AddEvent(14, mMain, {"T2", 1});
    EventRow(14, TrainEventType::UpLevelTalent);
    // T1 goes from 2 to 3 and its event disappears, while the event for T2 on the same mantis
    // stays.
    ApiHelper::UpLevelMyMantisTalent(mMain, "T1");
    EXPECT_EQ(Mantis(mMain).talentInfos.at("T1").level, 3);
    ASSERT_EQ(Model().mTrainEventInfos.size(), 1u);
    EXPECT_EQ(Model().mTrainEventInfos.front().first, other);
}

TEST_F(TalentsTest, AnsweringAnEventSpendsAPointOnlyWhenAcceptedAndNeverBelowZero) {
    EventRow(1, TrainEventType::AddGold);
    const int64_t first = AddEvent(1, 0);
    const int64_t second = AddEvent(2, 0);
    std::vector<int> codes;
    const auto into = [&](int c) { codes.push_back(c); };
    // One point for two events: the unknown uid 777 costs nothing, accepting the first takes the
    // count to 0, and accepting the second is refused and keeps it. Answer 2 then removes it
    // without needing a point.
    Model().mTrainEventPointCount = 1;
    ApiHelper::ExectTrainEvent(777, 1, false, into);
    ApiHelper::ExectTrainEvent(first, 1, false, into);
    ApiHelper::ExectTrainEvent(second, 1, true, into);
    EXPECT_EQ(Model().mTrainEventPointCount, 0);
    EXPECT_TRUE(Model().mTrainEventInfos.contains(second));
    ApiHelper::ExectTrainEvent(second, 2, false, into);
    EXPECT_EQ(codes, (std::vector<int>{ApiHelper::kRefused, ApiHelper::kDone, ApiHelper::kRefused,
                                       ApiHelper::kDone}));
    EXPECT_EQ(mTips, std::vector<std::string>{"训练点数不足"});
    EXPECT_EQ(Model().mTrainEventPointCount, 0);
    EXPECT_TRUE(Model().mTrainEventInfos.empty());
    EXPECT_TRUE(LogContains("custom_event_train_event"));
}

TEST_F(TalentsTest, AdViewsGrantAMantisExactlyAtAMilestone) {
    for (int64_t milestone : {3, 10})
        StaticDataInterface::AdsCountReward.mDatas.insert_or_assign(milestone,
                                                                    Static_AdsCountReward_t{milestone});
    StaticDataInterface::MantisType.mDatas["M2"].SpecialUnits = 1;
    std::vector<int> codes;
    // The running total goes 1, 2, 3, and only the third call lands on a milestone.
    for (int i = 0; i < 3; ++i)
        ApiHelper::AddTrainAdsTimes(1, [&](int c, const GoodsList* goods) {
            codes.push_back(c);
            if (goods) {
                EXPECT_EQ(goods->at(0).ID, "M2");
            }
        });
    EXPECT_EQ(codes, (std::vector<int>{ApiHelper::kRefused, ApiHelper::kRefused, ApiHelper::kDone}));
    EXPECT_EQ(Model().mTrainEventAdsTimes, 3);
}

TEST_F(TalentsTest, TheClockCreatesRealEventsAndLaysEggsAwayFromTheFarm) {
    Gate("TrainEventUnlock", 0);
    EventRow(1, TrainEventType::AddGold);
    // One tick from expiry, so a single call creates the event.
    Model().mTrainEventTriggerDownTime = 1;
    Model().TrainEventTriggerDownTime();
    EXPECT_EQ(Model().mTrainEventInfos.size(), 1u);

    engine::World::Instance().GetActiveScene().CreateObject("Running")->AddComponent<RunningManager>();
    Step();
    // The current scene must be something other than the farm for this path.
    RunningManager::Instance()->CurScene = Constant::BattleScene;
    RunningManager::Instance()->GenerateEggNotOnBreedScene(2);
    ASSERT_TRUE(Model().mMantisEggInfos.contains(2));
    EXPECT_EQ(ModelHooks::Instance().mantisByFinialZiZhi(2).size(), 2u);
}

}  // namespace
