/*
 * Plays up to 600 random steps and compares the model after each with copies taken just before it.
 * A step returns an Outcome that says which mantises it was allowed to take away, and whatever
 * else has vanished is a failure. The ids handed out are gathered in a set that spans the steps
 * and is emptied when a step restarts the game. The copies must be taken before the step, as the
 * step changes the model in place.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ShippedTablesTestBase.h"
#include "engine/core/Random.h"
#include "framework/SerializeHelper.h"
#include "model/BreedEggResultInfo.h"
#include "model/MantisEggInfo.h"

namespace {

// What one step may take away: the mantises it sold or let be devoured.
struct Outcome {
    // Filled from callbacks that report kDone, so a refused sale or inheritance permits no loss at
    // all.
    std::set<int64_t> mayRemove;
    bool anyMayGo = false;  // a quick sale may sell several
};

// Random operation sequences on the shipped tables, with restarts of the game between them; the
// game clock stands still, so every restart falls within the second of the ids saved before it.
class IdPropertiesTest : public ShippedTablesTestBase {
  protected:
    void SetUp() override {
        ShippedTablesTestBase::SetUp();
        for (const auto& [id, row] : StaticDataInterface::MantisType.mDatas) mSpecies.push_back(id);
        for (const auto& [id, row] : StaticDataInterface::MantisHero.mDatas) mHeroes.push_back(id);
        Model().mChapterID = 1010;  // the gates and upgrades of the first chapters open
    }

    // Callers use the result as an index below n. For an empty collection it gives 0 without
    // drawing a number.
    static int Pick(int n) { return n <= 0 ? 0 : engine::Random::Instance().Range(0, n); }
    // Gives 0 when nothing is owned; the step then still makes its call, with that id.
    static int64_t PickUid() {
        const auto& owned = Model().mMyMantisInfos;
        return owned.empty() ? 0 : std::next(owned.begin(), Pick(static_cast<int>(owned.size())))->first;
    }

    void Breed() {
        const std::vector<MyMantisInfo*> breeding = GameFunction::GetInBreedMantis();
        if (breeding.size() < 2) return;
        const int slot = Pick(GameFunction::GetEggSlotCount());
        ApiHelper::GenerateEgg(breeding[0]->uid, breeding[1]->uid, slot);
        // GenerateEgg may refuse, so the slot decides whether to go on. An egg left there by an
        // earlier step is opened just the same.
        if (!Model().mMantisEggInfos.contains(slot)) return;
        Model().mMantisEggInfos.at(slot).downTime = 0;  // the incubation time has passed
        ApiHelper::OpenMantisEgg(slot, [](int code, const BreedEggResultInfo& result) {
            // Taking the offered twin as well lets one step hand out two mantis ids.
            if (code == ApiHelper::kDone && result.doubleEggMantisInfo)
                ApiHelper::AddMyMantis(result.doubleEggMantisInfo, MantisPlace::Breed);
        });
    }

    void TrainingEvent() {
        Model().AddTrainEvent();
        const auto& events = Model().mTrainEventInfos;
        // About half the time the event is only added, so events build up and their ids stay held
        // across later steps.
        if (events.empty() || Pick(2) == 0) return;
        ApiHelper::ExectTrainEvent(std::next(events.begin(), Pick(static_cast<int>(events.size())))->first,
                                   1 + Pick(2), false);
    }

    // The saved form of the model, its change flag aside.
    static std::string Saved() {
        // A copy, so clearing the flag here leaves the live model's own flag alone.
        UserModelRecord record = Model();
        record.mDataIsChanged = false;
        return SerializeHelper::BinarySerilizeToString(record);
    }

    // As after quitting and starting the game again: the model saved and loaded, every singleton fresh.
    void RestartGame() {
        UserModel& model = Model();
        model.mFinishedGuideGroupList.push_back(StaticDataInterface::Guide.GetStartGuideGroupID());
        // Marks the model as needing a save; the check below takes the cleared flag as the sign
        // that SaveData wrote it.
        model.mDataIsChanged = true;
        model.SaveData();
        ASSERT_FALSE(model.mDataIsChanged) << "the save was not written";
        const std::string saved = Saved();
        Restart();
        LoadShippedTables();
        // Compared with == inside ASSERT_TRUE so that a failure does not print two long binary
        // strings. Saved() fetches the model anew, since the reference above belongs to the time
        // before the restart.
        ASSERT_TRUE(Saved() == saved) << "the loaded model differs from the saved one";
        // The id generator starts afresh: an id of something no longer held may come again.
        mGivenThisRun.clear();
    }

    // The callbacks write into the local Outcome by reference, so the calls must answer before
    // they return. Of nine equally likely numbers breeding has two, and the default branch,
    // reached by 8, restarts the game.
    Outcome RandomStep() {
        Outcome step;
        const int64_t uid = PickUid();
        switch (Pick(9)) {
            case 0:
            case 1:
                Breed();
                break;
            case 2:
                ApiHelper::SellMantis(uid, [&](int code, const GoodsList*) {
                    if (code == ApiHelper::kDone) step.mayRemove.insert(uid);
                });
                break;
            case 3:
                ApiHelper::QuicklySellMantis(
                    [&](int code, const GoodsList*) { step.anyMayGo = code == ApiHelper::kDone; });
                break;
            case 4: {
                // Drawn separately, so it may be the same mantis as uid. Only the fodder may
                // disappear.
                const int64_t fodder = PickUid();
                ApiHelper::InheritMantisTalent(uid, fodder, false, false, [&](int code) {
                    if (code == ApiHelper::kDone) step.mayRemove.insert(fodder);
                });
                break;
            }
            case 5:
                ApiHelper::AddHeroMantis(
                    mHeroes[static_cast<size_t>(Pick(static_cast<int>(mHeroes.size())))]);
                break;
            case 6:
                ApiHelper::UpdateGoods(GoodsType::Mantis,
                                       mSpecies[static_cast<size_t>(Pick(static_cast<int>(mSpecies.size())))],
                                       1);
                break;
            case 7:
                TrainingEvent();
                break;
            default:
                RestartGame();
                break;
        }
        return step;
    }

    // A key new to its collection was held by nothing before the step and, since the game last
    // started, was given to nothing else.
    template <class Map>
    void ExpectFreshIds(const Map& before, const Map& now, const std::set<int64_t>& heldBefore,
                        const char* what) {
        for (const auto& [uid, record] : now) {
            if (before.contains(uid)) continue;
            EXPECT_FALSE(heldBefore.contains(uid)) << what << " took the id " << uid << " of something held";
            // Catches an id that was freed and handed out again: if mantis 5 is sold and a hero
            // later gets 5, nothing holds 5 before that step, but the set still knows it.
            EXPECT_TRUE(mGivenThisRun.insert(uid).second) << what << " id " << uid << " given a second time";
        }
    }

    // Mantises, heroes and training events are merged because an id must be unique across all
    // three, not just within its own collection.
    std::set<int64_t> HeldIds() const {
        std::set<int64_t> ids;
        for (const auto& [uid, mantis] : Model().mMyMantisInfos) ids.insert(uid);
        for (const auto& [uid, hero] : Model().mMyHeroMantisInfos) ids.insert(uid);
        for (const auto& [uid, event] : Model().mTrainEventInfos) ids.insert(uid);
        return ids;
    }

    // RandomStep indexes both lists directly, so the shipped tables must supply at least one
    // species and one hero.
    std::vector<std::string> mSpecies, mHeroes;
    std::set<int64_t> mGivenThisRun;
    size_t mGiven = 0;
};

TEST_F(IdPropertiesTest, NoIdIsGivenTwiceAndOwnedMantisesLeaveOnlyBySaleOrDevouring) {
    int added = 0;
    for (int n = 0; n < 600 && !HasFailure(); ++n) {
        // The seed depends on the step alone, so step 3 starts from seed 10 in every run.
        // Repeating a failure still needs the steps before it, because the model carries over.
        engine::Random::Instance().Seed(static_cast<uint64_t>(n) + 7);
        const auto mantisesBefore = Model().mMyMantisInfos;
        const auto heroesBefore = Model().mMyHeroMantisInfos;
        const auto eventsBefore = Model().mTrainEventInfos;
        const std::set<int64_t> before = HeldIds();
        const size_t givenBefore = mGivenThisRun.size();
        const Outcome step = RandomStep();
        // An ASSERT inside RestartGame leaves only that function, so the test has to stop itself
        // here.
        ASSERT_FALSE(HasFatalFailure()) << "step " << n;
        SCOPED_TRACE("step " + std::to_string(n));
        ExpectFreshIds(mantisesBefore, Model().mMyMantisInfos, before, "a mantis");
        ExpectFreshIds(heroesBefore, Model().mMyHeroMantisInfos, before, "a hero");
        ExpectFreshIds(eventsBefore, Model().mTrainEventInfos, before, "a training event");
        // A restart empties the set, so it can be smaller than before the step. Subtracting then
        // would wrap around in an unsigned type, so such a step counts as 0.
        mGiven += mGivenThisRun.size() > givenBefore ? mGivenThisRun.size() - givenBefore : 0;
        for (const auto& [uid, mantis] : mantisesBefore) {
            const MyMantisInfo* now = Model().FindMyMantis(uid);
            if (!now) {
                EXPECT_TRUE(step.anyMayGo || step.mayRemove.contains(uid))
                    << "mantis " << uid << " disappeared";
                continue;
            }
            // The same uid is not enough: a different mantis stored under an old id would show up
            // by its species or index.
            EXPECT_EQ(now->ID, mantis.ID) << "mantis " << uid << " was replaced";
            EXPECT_EQ(now->index, mantis.index) << "mantis " << uid << " was replaced";
        }
        // No step may remove a hero, so there is no exception to look up. Training events are not
        // checked this way, because carrying one out may use it up.
        for (const auto& [uid, hero] : heroesBefore)
            EXPECT_TRUE(Model().mMyHeroMantisInfos.contains(uid)) << "hero " << uid << " disappeared";
        // Counts steps that ended with more mantises, so a step that adds two still counts once.
        added += static_cast<int>(Model().mMyMantisInfos.size() > mantisesBefore.size());
    }
    // Guards against an empty success: if nearly all calls were refused, the checks above would
    // pass without having tested anything.
    EXPECT_GT(added, 50);
    EXPECT_GT(mGiven, 100u);
}

}  // namespace
