/*
 * Plays 300 random sequences of 25 steps against ApiHelper and checks rules that must hold
 * whatever the order of operations. Each step is either a prop change or one call out of the
 * switch in RandomOperation. If the step was refused, the serialised player record must be the
 * same bytes as before and exactly one dialog or tip must have appeared. After every step no prop
 * count may be negative. The choices come from the shared random generator, seeded from the
 * sequence number, so a failing sequence can be played again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/ShippedTables.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/SerializeHelper.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "services/SDKManager.h"
#include "services/WorldTimeManager.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

// Random operation sequences on the shipped tables, from a new game.
class OperationPropertiesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The text source has to be in place before Init, which loads the tables from it.
        StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
        StaticDataInterface::Init();
        auto& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Time")->AddComponent<WorldTimeManager>();
        scene.CreateObject("Sdk")->AddComponent<SDKManager>();
        Step();
        GameUi::Sink& sink = GameUi::Current();
        // A dialog counts as one reason and is answered with true at once, so an operation waiting
        // for the player goes on within the same call.
        sink.createDialog = [this](const std::string&, GameUi::ParametersPtr, GameUi::CompleteCallback done) {
            ++mReasons;
            if (done) done(true);
        };
        // Tips share the counter with dialogs, so a refusal may use either, but not both.
        sink.addTip = [this](const std::string&) { ++mReasons; };
        for (const auto& [id, row] : StaticDataInterface::Props.mDatas) mPropIds.push_back(id);
        for (const auto& [id, row] : StaticDataInterface::MantisType.mDatas) mSpecies.push_back(id);
        for (const auto& [id, row] : StaticDataInterface::Talent.mDatas) mTalents.push_back(id);
        for (const auto& [id, row] : StaticDataInterface::MantisHero.mDatas) mHeroes.push_back(id);
        for (const auto& [id, row] : StaticDataInterface::Intruder.mDatas) mIntruders.push_back(id);
        // The extra id lets the operations meet a name meant to be missing from the tables. It
        // also keeps each list from being empty, which PickOf needs.
        for (auto* ids : {&mPropIds, &mSpecies, &mTalents, &mHeroes, &mIntruders}) ids->push_back("Unknown");
    }

    // Answers 0 to n - 1. PickOf uses the result as an index, so n itself must stay excluded.
    static int Pick(int n) { return engine::Random::Instance().Range(0, n); }
    static const std::string& PickOf(const std::vector<std::string>& ids) {
        return ids[static_cast<size_t>(Pick(static_cast<int>(ids.size())))];
    }
    // Draws one more than the number owned: with three mantises, 0 to 2 choose an owned uid and 3
    // gives the fixed uid 42. With none owned the answer is 42.
    static int64_t PickUid() {
        const auto& owned = UserModel::Instance().mMyMantisInfos;
        const int n = static_cast<int>(owned.size());
        const int i = Pick(n + 1);
        return i == n ? 42 : std::next(owned.begin(), i)->first;
    }
    // The cast limits the comparison to the record part of the model. A member that UserModel
    // keeps outside UserModelRecord can change without being noticed here.
    static std::string Saved() {
        return SerializeHelper::BinarySerilizeToString(
            static_cast<const UserModelRecord&>(UserModel::Instance()));
    }

    // One random operation; it sets `code` when it answers.
    void RandomOperation(int& code) {
        // Three callback shapes, one for each kind of operation; they keep the code and drop the
        // goods or the value. An operation that never answers leaves `code` as the caller set it.
        const auto answer = [&code](int c) { code = c; };
        const auto goods = [&code](int c, const GoodsList*) { code = c; };
        const auto value = [&code](int c, float) { code = c; };
        // The draw is 0 to 21, so the default branch stands for 21 alone. A new case needs a
        // larger number here as well.
        switch (Pick(22)) {
            case 0:
                ApiHelper::UpLevelStrength(static_cast<StrengthType>(Pick(19)), answer);
                return;
            case 1:
                ApiHelper::ReceiveIntruderReward(PickOf(mIntruders), goods);
                return;
            case 2:
                ApiHelper::ReceiveAdsBoxReward(goods);
                return;
            case 3:
                ApiHelper::TriggerAdsBox();
                return;
            case 4:
                ApiHelper::ReceiveGoldNotEnoughAdsReward(goods);
                return;
            case 5:
                ApiHelper::ReceiveDiamondNotEnoughAdsReward(goods);
                return;
            case 6:
                ApiHelper::ReceiveExpNotEnoughAdsReward(goods);
                return;
            case 7:
                ApiHelper::ReceiveSkipBreedEggAdsReward(goods);
                return;
            case 8:
                ApiHelper::ReceiveMantisSoulNotEnoughAdsReward(goods);
                return;
            case 9:
                ApiHelper::ReceiveDiamondGodNotEnoughAdsReward(goods);
                return;
            case 10:
                ApiHelper::UpdateMantisStatus(PickUid(), static_cast<MantisPlace>(Pick(3)), answer);
                return;
            case 11:
                ApiHelper::UpdateMyMantisHunger(PickUid(), 50, answer);
                return;
            case 12:
                ApiHelper::AddMantisTalent(PickUid(), PickOf(mTalents), 1 + Pick(3), answer);
                return;
            case 13:
                ApiHelper::RemoveMyMantisTalent(PickUid(), PickOf(mTalents), answer);
                return;
            case 14:
                ApiHelper::UpLevelMyMantisTalent(PickUid(), PickOf(mTalents), answer);
                return;
            case 15:
                // Gives -5 to 54, so zero and negative amounts are tried too.
                ApiHelper::UpMyMantisZiZhi(PickUid(), static_cast<float>(Pick(60) - 5), value);
                return;
            case 16:
                ApiHelper::LockMantis(PickUid(), Pick(2) == 0, answer);
                return;
            case 17:
                // Gives -2 to 5, again with zero and negative amounts.
                ApiHelper::StartFooding(Pick(8) - 2, answer);
                return;
            case 18:
                ApiHelper::StartBreedBianYiDuring(answer);
                return;
            case 19:
                ApiHelper::SellMantis(PickUid(), goods);
                return;
            case 20:
                ApiHelper::QuicklySellMantis(goods);
                return;
            default:
                ApiHelper::AddHeroMantis(PickOf(mHeroes), goods);
                return;
        }
    }

    // A prop grant or cost; answers whether the check refused it.
    bool RandomPropChange() {
        const std::string& id = PickOf(mPropIds);
        // Gives -2000 to 2000: a negative amount is a cost, a positive one a grant.
        const int64_t amount = Pick(4001) - 2000;
        // Worked out before the change, since UpdateProps alters the count that this check reads.
        // The check itself must show nothing, because the test allows one reason for the whole
        // step.
        const bool refused =
            !StaticDataInterface::Props.GetProps(id) || !ApiHelper::PropsIsEnough(id, amount, false);
        if (Pick(2) == 0) {
            ApiHelper::UpdateProps(id, amount);
        } else {
            // Grants one mantis of a random species. No refusal is predicted for this branch, so
            // it answers false and only the check for negative props applies.
            ApiHelper::UpdateGoods(GoodsType::Mantis, PickOf(mSpecies), 1);
            return false;
        }
        return refused;
    }

    // ASSERT_GE needs a function that returns void. A failure leaves this helper only, not the
    // test that called it.
    void ExpectNoNegativeProps(int sequence, int step) {
        for (const auto& [id, count] : UserModel::Instance().mProps)
            ASSERT_GE(count, 0) << id << " in sequence " << sequence << " step " << step;
    }

    // Grows for the whole test, so a step has to compare it with the value from before.
    int mReasons = 0;
    std::vector<std::string> mPropIds, mSpecies, mTalents, mHeroes, mIntruders;
};

TEST_F(OperationPropertiesTest, ARefusalChangesNothingAndShowsOneReasonAndNoPropGoesNegative) {
    UserModel& model = UserModel::Instance();
    model.mChapterID = 1010;  // a few gates and upgrades open
    // Copied after the chapter is set, so that every sequence starts in that chapter.
    const UserModelRecord start = model;
    int refusals = 0;
    int done = 0;
    for (int sequence = 0; sequence < 300; ++sequence) {
        // Puts back the record part only; other members of the model carry over from the previous
        // sequence.
        static_cast<UserModelRecord&>(model) = start;
        // The seeds run from 1 to 300, so 0 is not used.
        engine::Random::Instance().Seed(static_cast<uint64_t>(sequence) + 1);
        for (int step = 0; step < 25; ++step) {
            model.mDataIsChanged = false;
            const std::string before = Saved();
            const int reasonsBefore = mReasons;
            int code = -1;
            bool refused = false;
            if (Pick(3) == 0) {
                // `code` keeps its -1 here, so prop changes can add to the refusals but are not
                // looked at for `done`.
                refused = RandomPropChange();
            } else {
                RandomOperation(code);
                refused = code == ApiHelper::kRefused;
                done += code == ApiHelper::kDone;
            }
            if (refused) {
                ++refusals;
                // Stops the test at the first difference, since the following steps would build on
                // a state that is already wrong.
                ASSERT_EQ(Saved(), before) << "sequence " << sequence << " step " << step;
                ASSERT_EQ(mReasons - reasonsBefore, 1) << "sequence " << sequence << " step " << step;
            }
            ExpectNoNegativeProps(sequence, step);
        }
    }
    // Out of 7500 steps, more than 300 must be refused and more than 300 done. Without this the
    // test could pass while hardly reaching the checks above.
    EXPECT_GT(refusals, 300);
    EXPECT_GT(done, 300);
}

}  // namespace
