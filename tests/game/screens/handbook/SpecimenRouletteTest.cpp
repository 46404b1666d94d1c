/*
 * Rolls the specimen roulette frame by frame and checks where it stops, how many steps it takes
 * and what a click does before and after the stop. The highlight moves head, claw, body and round
 * again while the speed drops per step to a floor; from then on the roulette stops at the first
 * step that lands on the rolled part. Most tests instantiate the dialog directly and set its
 * parameters by hand, while the click test opens it through the dialog manager because it checks
 * which dialogs are open.
 */
#include <cmath>
#include <memory>

#include "HandbookScreenTest.h"
#include "engine/ui/Template.h"
#include "screens/mantis/MantisSepcimentMakeFinishedDialog.h"

namespace {

class SpecimenRouletteTest : public HandbookScreenTest {
  protected:
    // The shipped roulette on the canvas, rolled to the part, with its tuning replaced when given.
    MantisSpecimentSuccessDialog* MakeRoulette(MantisPartType part, bool isGet = false) {
        // Answers null when the template can't be instantiated, so callers assert on the result. A
        // test that wants another tuning writes the fields after this returns and before the first
        // frame.
        auto* roulette = Instantiate<MantisSpecimentSuccessDialog>(Constant::MantisSpecimentSuccessDialog);
        if (!roulette) return nullptr;
        roulette->SetParameter(
            std::make_shared<DialogParameters>(DialogParameters{{"slotIndex", 1},
                                                                {"mantisId", std::string("Mantis1")},
                                                                {"mantisPartType", part},
                                                                {"isGet", isGet}}));
        return roulette;
    }
};

struct RouletteCase {
    // The enum counts from 1 (Head 1, Claw 2, Body 3), while the highlights count from 0.
    MantisPartType part;
    std::vector<int> highlights;  // after each step: 0 head, 1 claw, 2 body
};

// The shipped tuning 0.2 / 2 / 0.25 / 1: speeds 1.75, 1.5, 1.25, 1 after the first four steps.
TEST_F(SpecimenRouletteTest, TheShippedTuningFollowsTheSteppingTable) {
    // The part is passed over while the speed is still above the floor. For Head, step 3 lands on
    // 0 at speed 1.25 and rolls on; the floor of 1 is reached at step 4 on the claw, so the stop
    // comes at step 6.
    const RouletteCase cases[] = {{MantisPartType::Claw, {1, 2, 0, 1}},
                                  {MantisPartType::Head, {1, 2, 0, 1, 2, 0}},
                                  {MantisPartType::Body, {1, 2, 0, 1, 2}}};
    for (const RouletteCase& c : cases) {
        MantisSpecimentSuccessDialog* roulette = MakeRoulette(c.part);
        ASSERT_TRUE(roulette);
        EXPECT_FLOAT_EQ(roulette->mChangeInterval, 0.2f);
        EXPECT_FLOAT_EQ(roulette->mDeSpeed, 0.25f);
        EXPECT_FLOAT_EQ(roulette->mMinSpeed, 1.0f);
        // The head is already lit before the first step, so it isn't part of the recorded lists,
        // which begin with 1.
        Step();
        EXPECT_EQ(Highlighted(*roulette), 0) << "starts on the head";
        EXPECT_EQ(RunRoulette(*roulette), c.highlights) << static_cast<int>(c.part);
        EXPECT_TRUE(roulette->mIsCanClose);
        EXPECT_EQ(roulette->mSpeed, 0);
        EXPECT_TRUE(roulette->mRemainTxtObj->IsActiveSelf());
        // These roulettes were not opened through the dialog manager, so the test destroys each
        // one before making the next.
        engine::World::Instance().Destroy(roulette->GetGameObject());
    }
}

// The speed floors at mMinSpeed: with the tuning set at construction (2 falling by 1 to 0.8) the
// roulette still reaches a head or claw roll instead of stopping its steps at speed 0.
TEST_F(SpecimenRouletteTest, EveryTuningTheTemplateAcceptsStopsOnEveryPart) {
    struct Tuning {
        float interval, speed, drop, floor;
    };
    // The fourth tuning starts at speed 1, below its floor of 2, and the fifth drops by more than
    // its whole speed in one step. Both must still stop.
    const Tuning tunings[] = {
        {0.2f, 2, 1, 0.8f}, {0.2f, 2, 0.25f, 1}, {0.5f, 6, 0.1f, 0.3f}, {0.05f, 1, 3, 2}, {1.0f, 3, 5, 0.5f}};
    for (const Tuning& t : tunings)
        for (const MantisPartType part : {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body}) {
            MantisSpecimentSuccessDialog* roulette = MakeRoulette(part);
            ASSERT_TRUE(roulette);
            roulette->mChangeInterval = t.interval;
            roulette->mSpeed = t.speed;
            roulette->mDeSpeed = t.drop;
            roulette->mMinSpeed = t.floor;
            // The frame cap ends a roll that never stops, which then fails on mIsCanClose instead
            // of hanging the test.
            const std::vector<int> shown = RunRoulette(*roulette, 20000);
            // Steps needed to fall to the floor, plus one full round to meet the part. For 2
            // falling by 1 to 0.8 that is ceil(1.2) + 3 = 5. The max keeps a start below the floor
            // from giving a negative count.
            const int bound = static_cast<int>(std::ceil(std::max(0.0f, t.speed - t.floor) / t.drop)) + 3;
            EXPECT_TRUE(roulette->mIsCanClose) << t.speed << "/" << t.drop << "/" << t.floor;
            EXPECT_LE(static_cast<int>(shown.size()), bound);
            // Must be an ASSERT, since back() on an empty vector is undefined.
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back() + 1, static_cast<int>(part));
            engine::World::Instance().Destroy(roulette->GetGameObject());
        }
}

TEST_F(SpecimenRouletteTest, TheTemplateRefusesATuningThatCouldNeverStop) {
    const engine::FieldTable& fields = MantisSpecimentSuccessDialog::Fields();
    MantisSpecimentSuccessDialog* roulette = MakeRoulette(MantisPartType::Head);
    ASSERT_TRUE(roulette);
    for (const char* name : {"mMinSpeed", "mSpeed", "mDeSpeed", "mChangeInterval"})
        for (const float value : {0.0f, -1.0f}) {
            const engine::FieldBinder* binder = fields.Find(name);
            ASSERT_TRUE(binder) << name;
            // An empty answer from bind means the value was accepted, so zero and negative values
            // must give a non-empty one. With a drop of 0, for example, the speed would never come
            // down to the floor.
            EXPECT_FALSE(binder->bind(*roulette, value, engine::BindContext{}).empty())
                << name << " " << value;
        }
    EXPECT_TRUE(fields.Find("mMinSpeed")->bind(*roulette, 0.5f, engine::BindContext{}).empty());
    EXPECT_FLOAT_EQ(roulette->mMinSpeed, 0.5f);
}

TEST_F(SpecimenRouletteTest, AClickBeforeTheStopDoesNothingAndAfterItOpensTheClaim) {
    auto* roulette = Open<MantisSpecimentSuccessDialog>(Constant::MantisSpecimentSuccessDialog,
                                                        {{"slotIndex", 2},
                                                         {"mantisId", std::string("Mantis2")},
                                                         {"mantisPartType", MantisPartType::Head},
                                                         {"isGet", false}});
    ASSERT_TRUE(roulette);
    ASSERT_FALSE(roulette->mIsCanClose);
    // Tap answers true here although nothing happens: the click reaches the button, and the two
    // checks after it show that the dialog ignored it.
    EXPECT_TRUE(Tap(roulette, "Closer"));
    EXPECT_TRUE(IsOpen(Constant::MantisSpecimentSuccessDialog));
    EXPECT_FALSE(IsOpen(Constant::MantisSepcimentMakeFinishedDialog));
    RunRoulette(*roulette);
    ASSERT_TRUE(roulette->mIsCanClose);
    EXPECT_TRUE(roulette->mIsNewSignObj->IsActiveSelf()) << "a new part";
    EXPECT_TRUE(Tap(roulette, "Closer"));
    EXPECT_FALSE(IsOpen(Constant::MantisSpecimentSuccessDialog));
    auto* claim = dynamic_cast<MantisSepcimentMakeFinishedDialog*>(
        DialogAt(Constant::MantisSepcimentMakeFinishedDialog));
    ASSERT_TRUE(claim);
    // Bench 2 and Mantis2 are named nowhere but in the roulette's parameters, so these checks show
    // that it hands them on to the claim.
    EXPECT_EQ(claim->mSlotIndex, 2);
    EXPECT_EQ(claim->mMantisID, "Mantis2");
    EXPECT_EQ(claim->mMantisPartType, MantisPartType::Head);
}

TEST_F(SpecimenRouletteTest, AKnownPartShowsNoNewMark) {
    // With isGet true the part counts as already made, which hides the NEW mark that the click
    // test sees with isGet false.
    MantisSpecimentSuccessDialog* roulette = MakeRoulette(MantisPartType::Body, true);
    ASSERT_TRUE(roulette);
    RunRoulette(*roulette);
    ASSERT_TRUE(roulette->mIsCanClose);
    EXPECT_FALSE(roulette->mIsNewSignObj->IsActiveSelf());
}

}  // namespace
