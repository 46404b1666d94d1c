/*
 * Dresses a skeleton view from the species and body part tables, then checks its idle loop,
 * one-shot animations, mirroring and speed. SetMantis picks the attachments and starts an idle at
 * once; a timer ticking each second starts the next idle when mIsPlayIdle is down, and CancleIdle
 * ends that loop. Random choices are scripted where the test depends on them, and time is advanced
 * in small steps so that animation ends and timer ticks fall in a known order. The last test goes
 * through the shipped templates to check that their views have idles they can play.
 */
#include "screens/kit/MantisSpineRoot.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/screens/mantis/MantisScreenTest.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Template.h"
#include "screens/mantis/MantisScreensRegistration.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kTemplate = "UI/Mantis/MantisSpineRoot.prefab";

// The shipped view template, and a few rows of our own.
class MantisSpineRootTest : public MantisScreenTest {
  protected:
    // The extra rows go in after the base set-up and before a test dresses the view. A failed
    // ASSERT in here also keeps the test body from running, so tests may use mView and mSpine
    // unchecked.
    void SetUp() override {
        MantisScreenTest::SetUp();
        AddPart("OddHead", 1, "Mantis2_Head");  // a head row named in a species' claw column
        AddSpecies("HeadInClaw", "Head_1", "OddHead", "Body_1");
        // The head ID "Nope" has no row in the parts table, while the claw and body IDs are
        // ordinary ones.
        AddSpecies("Gap", "Nope", "Claw_2", "Body_2");
        mView = Instantiate<MantisSpineRoot>(kTemplate);
        ASSERT_TRUE(mView);
        ASSERT_TRUE(mView->mMantisSpine);
        mSpine = mView->mMantisSpine->Animation();
        ASSERT_TRUE(mSpine);
    }

    // Creates the row or changes an existing one with that ID; columns not named here keep their
    // values.
    static void AddPart(const std::string& id, int position, const std::string& mod) {
        Static_MantisBodyParts_t& row = StaticDataInterface::MantisBodyParts.mDatas[id];
        row.Id = id;
        row.Position = position;
        row.Mod = mod;
    }
    static void AddSpecies(const std::string& id, const std::string& head, const std::string& claw,
                           const std::string& body) {
        Static_MantisType_t& row = StaticDataInterface::MantisType.mDatas[id];
        row.Id = id;
        row.AccessoryHead = head;
        row.AccessoryClaw = claw;
        row.AccessoryBody = body;
    }
    static MantisBaseInfo Molted(const std::string& species, int moltTimes) {
        MantisBaseInfo m;
        m.ID = species;
        m.moltTimes = moltTimes;
        return m;
    }
    const std::string& Attachment(const std::string& slot) const {
        return mSpine->GetSkeleton().GetAttachment(slot);
    }
    // Names the entry on track 0. An empty string means there is no entry at all, which differs
    // from "<empty>", the name seen after a cancel.
    std::string Playing() const {
        const engine::TrackEntryPtr entry = mSpine->GetState().GetCurrent(0);
        return entry ? entry->Name() : "";
    }

    MantisSpineRoot* mView = nullptr;
    engine::SkeletonAnimation* mSpine = nullptr;
};

struct DressCase {
    const char* name;
    const char* species;
    std::optional<int> moltTimes;  // none: no record
    // Slot to expected attachment; slots left out are not checked.
    std::map<std::string, std::string> attachments;
};

TEST_F(MantisSpineRootTest, DressesEachPartByItsRowsPositionAndTheWingsByTheRecord) {
    // The order of the cases matters, because one view is dressed again and again and keeps what a
    // case does not replace. For example, "Gap" has no head row, so its head is still the Mantis2
    // one that OddHead put on in the case before, and the unknown species then leaves the whole
    // Gap dressing in place.
    const std::vector<DressCase> cases = {
        {"plain species, no record",
         "Mantis1",
         std::nullopt,
         {{"tou", "tou_Mantis1_Head"},
          {"chujiao2", "chujiao2_Mantis1_Head"},
          {"qianjiao1", "qianjiao1_Mantis1_Claw"},
          {"qianbi4", "qianbi4_Mantis1_Claw"},
          {"dao2", "dao2_Mantis1_Claw"},
          {"qiantui5", "qiantui5_Mantis1_Body"},
          {"houjiao2", "houjiao2_Mantis1_Body"},
          {"shenti", "shenti_Mantis1_Body"},
          {"weiba", "weiba_Mantis1_Body"},
          {"chibang1", "chibang1_0"},
          {"chibang4", "chibang4_0"}}},
        {"not molted", "Mantis3", 0, {{"chibang1", "chibang1_0"}, {"chibang4", "chibang4_0"}}},
        {"molted once",
         "Mantis3",
         1,
         {{"chibang1", "chibang1_Mantis3_Body"}, {"chibang4", "chibang4_Mantis3_Body"}}},
        {"molted, then no record",
         "Mantis3",
         std::nullopt,
         {{"chibang1", "chibang1_0"}, {"chibang3", "chibang3_0"}}},
        // The claw column's row is a head: it dresses the head after the real head.
        {"head row in the claw column",
         "HeadInClaw",
         std::nullopt,
         {{"tou", "tou_Mantis2_Head"},
          {"chujiao1", "chujiao1_Mantis2_Head"},
          {"qianbi1", "qianbi1_Mantis3_Claw"}}},
        // A part id the table lacks keeps that part's attachments.
        {"missing head row",
         "Gap",
         std::nullopt,
         {{"tou", "tou_Mantis2_Head"}, {"dao1", "dao1_Mantis2_Claw"}, {"shenti", "shenti_Mantis2_Body"}}},
        // An unknown species changes nothing.
        {"unknown species",
         "NoSuchMantis",
         5,
         {{"tou", "tou_Mantis2_Head"}, {"shenti", "shenti_Mantis2_Body"}}},
    };
    for (const DressCase& c : cases) {
        // Kept in a named local so that the pointer passed to SetMantis stays valid for the whole
        // call.
        const std::optional<MantisBaseInfo> record =
            c.moltTimes ? std::optional(Molted(c.species, *c.moltTimes)) : std::nullopt;
        mView->SetMantis(c.species, record ? &*record : nullptr);
        for (const auto& [slot, attachment] : c.attachments)
            EXPECT_EQ(Attachment(slot), attachment) << c.name << ": " << slot;
        // Holds for the unknown species too: its record is stored although no attachment changes.
        // A call without a record clears the one from the case before.
        EXPECT_EQ(mView->mMantisInfo.has_value(), record.has_value()) << c.name;
    }
}

TEST_F(MantisSpineRootTest, DressingPlaysAnIdleAtOnceAndIdlesFollowWithinASecond) {
    // The script must be in place before SetMantis, since dressing draws the first idle
    // immediately.
    engine::Random::Instance().Script({1, 0});  // daiji2, then daiji
    mView->SetMantis("Mantis1", nullptr);
    EXPECT_EQ(Playing(), "daiji2");
    EXPECT_TRUE(mView->mIsPlayIdle);
    // -1 stands for no timer, so any other value shows that one was started.
    EXPECT_NE(mView->mSchedulerUid, -1);
    Step(100, 0.017f);  // 1.7 s: daiji2 (1.6 s) has ended, the next tick is at 2 s
    EXPECT_FALSE(mView->mIsPlayIdle);
    // Another 0.34 s brings the total to 2.04 s, just past the tick that starts the next idle.
    Step(20, 0.017f);
    EXPECT_EQ(Playing(), "daiji");
    EXPECT_TRUE(mView->mIsPlayIdle);
}

TEST_F(MantisSpineRootTest, ASecondDressingKeepsTheOneTimerThatCancelStops) {
    mView->SetMantis("Mantis1", nullptr);
    const int64_t timer = mView->mSchedulerUid;
    mView->SetMantis("Mantis2", nullptr);
    // The second dressing reuses the running timer. If it started another, CancleIdle would stop
    // only the one whose ID is stored.
    EXPECT_EQ(mView->mSchedulerUid, timer);
    mView->CancleIdle();
    EXPECT_EQ(mView->mSchedulerUid, -1);
    // The flag stays up after a cancel, so on its own it does not prove that an idle is playing.
    EXPECT_TRUE(mView->mIsPlayIdle);
    EXPECT_EQ(Playing(), "<empty>");
    // A second timer would start idles again.
    Step(300, 0.02f);
    EXPECT_EQ(Playing(), "<empty>");
}

TEST_F(MantisSpineRootTest, AfterCancelAnEatAnimationRunsToItsEndAndCallsBackWithNoIdleAfter) {
    mView->SetMantis("Mantis1", nullptr);
    // Without the cancel, a timer tick could put an idle over the eat animation and its callback
    // would be lost, as the next test shows.
    mView->CancleIdle();
    int calls = 0;
    mView->PlayEatAnim([&] { ++calls; });
    EXPECT_EQ(Playing(), "tunshi");
    Step(150, 0.02f);  // 3 s
    EXPECT_EQ(calls, 1);
    // The finished animation remains the current entry on its track, because no idle comes to
    // replace it.
    EXPECT_EQ(Playing(), "tunshi");
    EXPECT_TRUE(mView->mIsPlayIdle);
    mView->PlayBeEatAnim();
    EXPECT_EQ(Playing(), "beitunshi");
}

TEST_F(MantisSpineRootTest, AOneShotIsReplacedByTheNextIdleTickWithoutItsCallback) {
    engine::Random::Instance().Script({0, 2});  // daiji (1.2 s), then daiji3
    mView->SetMantis("Mantis1", nullptr);
    Step(75, 0.02f);  // 1.5 s: daiji has ended, the flag is down
    // With the flag down, the next tick is free to start an idle, even over a one-shot begun in
    // the meantime.
    ASSERT_FALSE(mView->mIsPlayIdle);
    bool called = false;
    mView->PlayAnim("tuipi_old", [&] { called = true; });
    EXPECT_EQ(Playing(), "tuipi_old");
    // 1.5 s plus 0.6 s makes 2.1 s, so exactly one more tick has passed.
    Step(30, 0.02f);  // the tick at 2 s
    EXPECT_EQ(Playing(), "daiji3");
    // Two more seconds show that the callback of the replaced animation is dropped, not merely
    // late.
    Step(100, 0.02f);
    EXPECT_FALSE(called);
}

TEST_F(MantisSpineRootTest, AMissingIdleAnimationIsOneEngineErrorAndIdlingStops) {
    // Leaves a single choice whose animation name, "None", the skeleton does not have.
    mView->mMantisIdleTypes = {MantisSpineRoot::MantisIdleType::None};
    mView->SetMantis("Mantis1", nullptr);
    // Five seconds cover several ticks, yet there is one error. The flag went up with the failed
    // idle, and no animation end comes to lower it, so later ticks do not try again.
    Step(250, 0.02f);
    EXPECT_EQ(LogCount("skeleton animation not found: None"), 1);
    EXPECT_TRUE(mView->mIsPlayIdle);
}

TEST_F(MantisSpineRootTest, OppositeTurnsTheViewInXWithNoDepthAndShowOrHideActivates) {
    engine::Transform& t = mView->GetGameObject()->GetTransform();
    // A scale other than 1 shows that the size is kept: 0.8 times -1 gives -0.8, and a second -1
    // turns it back to 0.8. The argument is a factor on the current x, not a direction to set, and
    // z ends at 0 both times.
    t.localScale = {0.8f, 0.8f, 1};
    mView->SetOpposite(-1);
    EXPECT_EQ(t.localScale, (engine::Vector3{-0.8f, 0.8f, 0}));
    mView->SetOpposite(-1);
    EXPECT_EQ(t.localScale, (engine::Vector3{0.8f, 0.8f, 0}));
    mView->SetShowOrHide(false);
    EXPECT_FALSE(mView->GetGameObject()->IsActiveSelf());
    mView->SetShowOrHide(true);
    mView->SetSpeed(2);
    EXPECT_EQ(mSpine->timeScale, 2);
}

// Every shipped template's views can idle: a non-empty idle list of animations the skeleton has.
TEST_F(MantisSpineRootTest, EveryShippedViewHasIdlesItsSkeletonPlays) {
    int views = 0;
    for (const auto& [key, entry] : engine::AssetCatalogue::Instance().Entries()) {
        if (!key.ends_with(".prefab")) continue;
        const engine::Template::Result r = engine::Template::Instantiate(key, nullptr, false);
        // Templates that yield no root are passed over; this test is only about the views inside
        // those that do.
        if (!r.root) continue;
        std::vector<MantisSpineRoot*> found;
        r.root->GetComponentsInChildren(found, true);
        for (MantisSpineRoot* view : found) {
            ++views;
            EXPECT_FALSE(view->mMantisIdleTypes.empty()) << key;
            // An ASSERT, because the loop below dereferences the animation.
            ASSERT_TRUE(view->mMantisSpine && view->mMantisSpine->Animation()) << key;
            for (MantisSpineRoot::MantisIdleType idle : view->mMantisIdleTypes)
                EXPECT_TRUE(view->mMantisSpine->Animation()->Data().FindAnimation(
                    MantisSpineRoot::IdleAnimationName(idle)))
                    << key << " " << MantisSpineRoot::IdleAnimationName(idle);
        }
        // Each instance is removed before the next template, so the catalogue's objects do not
        // pile up in the world.
        engine::World::Instance().Destroy(r.root);
    }
    // Guards against an empty pass: if no view were found, none of the checks above would have
    // run.
    EXPECT_GE(views, 1);
}

}  // namespace
