/*
 * Plays the opening of a new game on the shipped tables, calling the same ApiHelper operations for
 * breeding, selling, battles and upgrades, and checks prices, aptitude ranges and the first ten
 * main tasks. The helpers all act on the one player model, so each step builds on what the
 * previous ones left. Results arrive through callbacks into local variables that are read right
 * after the call, so an operation must answer before it returns. Work picks the helper for a task,
 * and the quest test repeats it until the task completes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShippedTablesTestBase.h"
#include "framework/Utils.h"
#include "model/BreedEggResultInfo.h"
#include "model/MantisEggInfo.h"

namespace {

// A new game's first hour on the shipped tables, played through the operations the screens and the
// farm call.
class ShippedFirstHourTest : public ShippedTablesTestBase {
  protected:
    // The row is the species' quality shifted by the mantis's own starQuality: quality 102 with a
    // starQuality of -1 uses row 101. Both lookups are dereferenced directly, so the mantis must
    // have an ID and a resulting quality that are in the tables.
    static const Static_Quality_t& QualityOf(const MyMantisInfo& mantis) {
        const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
        return *StaticDataInterface::Quality.GetQuality(species->Quality + mantis.starQuality);
    }
    // The upper bound for extraZiZhi: with a QualityAptitude of 50 and a LastAptitudeMax of 80, a
    // mantis has room for 30.
    static float Room(const MyMantisInfo& mantis) {
        const Static_Quality_t& quality = QualityOf(mantis);
        return static_cast<float>(quality.LastAptitudeMax - quality.QualityAptitude);
    }

    // Lays an egg of the first two mantises of the breeding area, lets it hatch and answers the child.
    int64_t Breed() {
        const std::vector<MyMantisInfo*> parents = GameFunction::GetInBreedMantis();
        // An ASSERT returns without a value and cannot be used in a function that returns one, so
        // each check here is an EXPECT followed by an explicit return of 0, which callers take as
        // no child.
        EXPECT_GE(parents.size(), 2u);
        if (parents.size() < 2) return 0;
        // Stays -1 if the callback is never called, so a missing answer fails the check as well.
        int laid = -1;
        ApiHelper::GenerateEgg(parents[0]->uid, parents[1]->uid, 0,
                               [&](int code, const MantisEggInfo*) { laid = code; });
        EXPECT_EQ(laid, ApiHelper::kDone) << (mTips.empty() ? "" : mTips.back());
        if (laid != ApiHelper::kDone) return 0;
        Model().mMantisEggInfos.at(0).downTime = 0;  // the incubation time has passed
        // A copy, not a reference: the child is found as the uid that is in the model after
        // hatching but not in this earlier state.
        const auto before = Model().mMyMantisInfos;
        int hatched = -1;
        ApiHelper::OpenMantisEgg(0, [&](int code, const BreedEggResultInfo&) { hatched = code; });
        EXPECT_EQ(hatched, ApiHelper::kDone) << (mTips.empty() ? "" : mTips.back());
        for (const auto& [uid, mantis] : Model().mMyMantisInfos)
            if (!before.contains(uid)) return uid;
        return 0;
    }

    void WinChapter() {
        int started = -1;
        ApiHelper::StartBattle(Model().mChapterID,
                               [&](int code, const BattleChapterData*) { started = code; });
        ASSERT_EQ(started, ApiHelper::kDone);
        Answer won;
        ApiHelper::EndBattle(true, 1, Into(won));
        ASSERT_EQ(won.code, ApiHelper::kDone);
    }

    // Sells the weakest mantis the sale rules let go, to keep room in the breeding area.
    void SellOne() {
        // The sort puts the strongest first, hence the reversal. A refused sale just moves on to
        // the next weakest. The list holds pointers to the model's mantises, so the method returns
        // as soon as one is sold and does not touch them again.
        std::vector<MyMantisInfo*> weakestFirst = GameFunction::SortMantisByFightPower();
        std::reverse(weakestFirst.begin(), weakestFirst.end());
        for (const MyMantisInfo* mantis : weakestFirst) {
            Answer sold;
            ApiHelper::SellMantis(mantis->uid, Into(sold));
            if (sold.code == ApiHelper::kDone) return;
        }
        FAIL() << "no mantis could be sold";
    }

    // What the player does for each kind of main task.
    void Work(const Static_Task_t& task) {
        switch (static_cast<TaskType>(task.TaskType)) {
            case TaskType::GameLevelID:
                return WinChapter();
            // Both tasks get one egg and one sale, so a child comes in and a mantis goes out and
            // repeated steps do not fill the breeding area.
            case TaskType::BreedOnce:
            case TaskType::SellOnce:
                Breed();
                return SellOne();
            case TaskType::FeedOnce:
                // The farm reports each meal its mantises eat.
                return GameFunction::ExecTaskEvent(TaskType::FeedOnce, 1, -1);
            case TaskType::DefeatOnce:
                return GameFunction::ExecTaskEvent(TaskType::DefeatOnce, 1, -1);
            case TaskType::StrengthUpLevelOnce:
                return ApiHelper::UpLevelStrength(StrengthType::Hp);
            // For this kind of task FinishCondition is the strength type to raise, not an amount.
            case TaskType::StrengthUpLevelID:
                return ApiHelper::UpLevelStrength(static_cast<StrengthType>(task.FinishCondition));
            default:
                FAIL() << "no play for task type " << task.TaskType;
        }
    }
};

TEST_F(ShippedFirstHourTest, AnEnvironmentUpgradeCostsGold) {
    const int64_t before = Held("Gold");
    const Static_StrengthenLevel_t* next =
        StaticDataInterface::StrengthenLevel.GetStrength(StrengthType::Hp, 1);
    ASSERT_NE(next, nullptr);
    int code = -1;
    ApiHelper::UpLevelStrength(StrengthType::Hp, [&](int c) { code = c; });
    ASSERT_EQ(code, ApiHelper::kDone);
    EXPECT_LT(Held("Gold"), before);
    // ConsumeNum is a signed change, so it is added: a text of "-100" with 1000 gold held leaves
    // 900. The check before it makes sure the number really is negative.
    EXPECT_EQ(Held("Gold"), before + Utils::LongParseByString(next->ConsumeNum));
}

TEST_F(ShippedFirstHourTest, AGoldShortageOffersItsAd) {
    // With no gold the upgrade must be refused and must also open the shortage dialog for gold;
    // the refusal code alone is not enough.
    Model().mProps["Gold"] = 0;
    int code = -1;
    ApiHelper::UpLevelStrength(StrengthType::Hp, [&](int c) { code = c; });
    EXPECT_EQ(code, ApiHelper::kRefused);
    const DialogCall* dialog = LastDialog(Constant::PropNoEnoughDialog);
    ASSERT_NE(dialog, nullptr) << (mTips.empty() ? "no tip" : mTips.back());
    EXPECT_EQ(Param<std::string>(*dialog, "propID"), "Gold");
}

TEST_F(ShippedFirstHourTest, ABredChildStartsWithinItsAptitudeRangeAndCanBeRaised) {
    for (const auto& [uid, mantis] : Model().mMyMantisInfos) {
        EXPECT_GE(mantis.extraZiZhi, static_cast<float>(QualityOf(mantis).LastAptitudeMin)) << mantis.ID;
        EXPECT_LT(mantis.extraZiZhi, Room(mantis)) << "a start mantis at the top of its range: " << mantis.ID;
    }
    const int64_t child = Breed();
    ASSERT_NE(child, 0);
    const MyMantisInfo& bred = Mantis(child);
    EXPECT_GE(bred.extraZiZhi, static_cast<float>(QualityOf(bred).LastAptitudeMin));
    EXPECT_LT(bred.extraZiZhi, Room(bred));
    const float before = bred.extraZiZhi;
    int code = -1;
    float raised = 0;
    ApiHelper::UpMyMantisZiZhi(child, 5, [&](int c, float value) {
        code = c;
        raised = value;
    });
    ASSERT_EQ(code, ApiHelper::kDone) << (mTips.empty() ? "" : mTips.back());
    EXPECT_GT(raised, 0);
    // The comparison is exact, so the amount reported to the callback must be the very amount
    // added to the mantis.
    EXPECT_EQ(Mantis(child).extraZiZhi, before + raised);
}

TEST_F(ShippedFirstHourTest, TheMainQuestMovesThroughItsFirstTenTasks) {
    UserModel& model = Model();
    model.mProps["Gold"] = 100000;  // the first hour's sales and battles, paid at once
    for (int n = 1; n <= 10; ++n) {
        const std::string id = "MainTask" + std::to_string(n);
        ASSERT_EQ(model.mMainTaskID, id);
        const Static_Task_t* task = StaticDataInterface::Task.GetTask(id);
        ASSERT_NE(task, nullptr);
        // Some tasks need several actions, so the work is repeated until the status changes. The
        // cap of 20 turns a task that never completes into a failure instead of an endless loop.
        for (int step = 0; step < 20 && model.mMainTaskStatus != TaskStatus::Completed; ++step) {
            Work(*task);
            // A fatal failure inside Work only leaves the helper it happened in, so the test has
            // to stop itself here.
            ASSERT_FALSE(HasFatalFailure()) << id;
        }
        ASSERT_EQ(model.mMainTaskStatus, TaskStatus::Completed) << id << " does not complete";
        Answer claimed;
        // Claiming is what moves the quest on: the next pass expects the following task ID, and
        // after the tenth claim it is MainTask11.
        ApiHelper::ReceiveGuideTaskReward(Into(claimed));
        ASSERT_EQ(claimed.code, ApiHelper::kDone) << id;
    }
    EXPECT_EQ(model.mMainTaskID, "MainTask11");
}

}  // namespace
