/*
 * Runs the animator's state machine on controllers and a skeleton parsed from inline JSON. The
 * fixture puts skeleton and animator on one object; the tests set parameters, step by fixed times
 * and read the state, its normalized time and the skeleton's animation. A parameter change takes
 * effect in the next step, whereas Play enters its state at once. Further tests cover the
 * AnimatorOn wrapper, the record of calls, the refusal of broken controllers, and states that
 * move, scale, fade or tint their object.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Lengths are in seconds and suit steps of 0.25: Hurt is over after two of them. The "*"
// transition leads to Hurt whatever the current state, and an exitTime of 1 lets Hurt leave once
// its normalized time reaches 1. Walk and Dead name no skeleton animation.
const char* kController = R"({
  "parameters": {"Run": "bool", "Hit": "trigger", "Speed": "float"},
  "default": "Idle",
  "states": [{"name": "Idle", "length": 1, "skeleton": "idle"},
             {"name": "Walk", "length": 0.5},
             {"name": "Hurt", "length": 0.5, "loop": false, "skeleton": "hurt"},
             {"name": "Dead", "length": 2, "loop": false}],
  "transitions": [{"from": "Idle", "to": "Walk", "conditions": [["Speed", "greater", 0.1], ["Run", "if"]]},
                  {"from": "Walk", "to": "Idle", "conditions": [["Run", "ifNot"]]},
                  {"from": "*", "to": "Hurt", "conditions": [["Hit", "if"]]},
                  {"from": "Hurt", "to": "Idle", "exitTime": 1}]})";

// The durations match the lengths of the states that use them, 1 for Idle and 0.5 for Hurt.
const char* kSkeleton = R"({"bones": [{"name": "root"}],
  "animations": [{"name": "idle", "duration": 1}, {"name": "hurt", "duration": 0.5}]})";

class AnimatorTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mObject = World::Instance().GetActiveScene().CreateObject("Mantis");
        mSkeleton = mObject->AddComponent<SkeletonAnimation>(SkeletonData::Parse(kSkeleton));
        mAnimator = mObject->AddComponent<Animator>(AnimatorControllerData::Parse(kController));
    }
    // Track 0 must be playing something, as its entry is dereferenced; the tests call this after a
    // step.
    std::string SkeletonAnimationName() { return mSkeleton->GetState().GetCurrent(0)->Name(); }
    GameObject* mObject = nullptr;
    SkeletonAnimation* mSkeleton = nullptr;
    Animator* mAnimator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndDrivesTheSkeleton) {
    EXPECT_EQ(mAnimator->CurrentStateName(), "Idle");
    Step(1, 0.25f);
    EXPECT_EQ(SkeletonAnimationName(), "idle");
    Step(5, 0.25f);
    // Six steps of 0.25 s over a length of 1 s give 1.5: a looping state's normalized time counts
    // on past 1 and does not wrap.
    EXPECT_FLOAT_EQ(mAnimator->NormalizedTime(), 1.5f);
}

TEST_F(AnimatorTest, TransitionsNeedEveryCondition) {
    mAnimator->SetFloat("Speed", 1);
    // Speed 1 is above 0.1, but Run is still false, so one condition of the two is met and Idle
    // stays.
    Step(1, 0.25f);
    EXPECT_TRUE(mAnimator->IsInState("Idle"));
    mAnimator->SetBool("Run", true);
    Step(1, 0.25f);
    EXPECT_TRUE(mAnimator->IsInState("Walk"));
    // The step that takes a transition leaves the new state at time 0; its time starts to run with
    // the next step.
    EXPECT_FLOAT_EQ(mAnimator->NormalizedTime(), 0);
    mAnimator->SetBool("Run", false);
    Step(1, 0.25f);
    EXPECT_TRUE(mAnimator->IsInState("Idle"));
}

TEST_F(AnimatorTest, TriggerIsConsumedAndExitTimeReturns) {
    mAnimator->SetTrigger("Hit");
    Step(1, 0.25f);
    EXPECT_TRUE(mAnimator->IsInState("Hurt"));
    EXPECT_EQ(SkeletonAnimationName(), "hurt");
    // Taking the transition clears the trigger. Left set, it would match the "*" transition again
    // and could send the object back to Hurt.
    EXPECT_FALSE(mAnimator->GetBool("Hit"));
    Step(1, 0.25f);
    EXPECT_TRUE(mAnimator->IsInState("Hurt"));
    // Hurt was entered at 0, stood at 0.25 / 0.5 = 0.5 after the second step and reaches 1 in this
    // one, which meets its exit time within the same step.
    Step(1, 0.25f);
    EXPECT_TRUE(mAnimator->IsInState("Idle"));
}

TEST_F(AnimatorTest, SpeedPlayAndUnknownNames) {
    mAnimator->speed = 2;
    mAnimator->Play("Dead", 0.25f);
    Step(1, 0.25f);
    EXPECT_TRUE(mAnimator->IsInState("Dead"));
    // Play's second argument is a normalized start, not seconds: 0.25 plus 0.25 s at speed 2 over
    // a length of 2 s, which is another 0.25, makes 0.5.
    EXPECT_FLOAT_EQ(mAnimator->NormalizedTime(), 0.5f);
    // An unknown state or a parameter of another type is logged and changes nothing, so a misspelt
    // name shows in the log while the animator stays in Dead.
    mAnimator->Play("Fly");
    mAnimator->SetBool("Hit", true);  // a trigger, not a bool
    EXPECT_TRUE(mAnimator->IsInState("Dead"));
    EXPECT_FALSE(mAnimator->GetBool("Hit"));
    EXPECT_TRUE(LogContains("animator state 'Fly' does not exist"));
    EXPECT_TRUE(LogContains("animator parameter 'Hit' does not exist"));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsTime) {
    AnimatorOn(mObject).SetEnabled(false);
    // One second passes in all. An enabled Idle would stand at 1 by now.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(mAnimator->NormalizedTime(), 0);
    AnimatorOn(mObject).SetEnabled(true);
    AnimatorOn(mObject).SetSpeed(0.5f);
    Step(4, 0.25f);
    // Time resumes from 0 with no catching up: four steps of 0.25 s at speed 0.5 over a length of
    // 1 s give 0.5.
    EXPECT_FLOAT_EQ(mAnimator->NormalizedTime(), 0.5f);
}

// The wrapper accepts a null object as well as one without an animator. Both are silent, unlike an
// unknown name on a real animator, which is logged.
TEST_F(AnimatorTest, CallsOnAnObjectWithoutAnAnimatorDoNothing) {
    GameObject* plain = World::Instance().GetActiveScene().CreateObject("Plain");
    AnimatorOn calls(plain);
    EXPECT_FALSE(calls.Exists());
    calls.Play("Idle");
    calls.SetTrigger("Hit");
    calls.SetBool("Run", true);
    calls.SetFloat("Speed", 1);
    AnimatorOn(nullptr).Play("Idle");
    EXPECT_TRUE(mLog.empty());
}

TEST_F(AnimatorTest, RecordKeepsTriggersAndBoolsInCallOrderIncludingUnknownNames) {
    AnimatorOn calls(mObject);
    calls.SetBool("Run", true);
    calls.SetTrigger("Hit");
    calls.SetFloat("Speed", 2);
    calls.SetTrigger("Dead");  // not a parameter of this controller: warned, still recorded
    calls.SetBool("Run", false);
    using Call = Animator::Call;
    // An entry holds the name, whether it was a trigger, and the value, which is true for a
    // trigger. SetFloat leaves no entry.
    EXPECT_EQ(std::vector<Call>(mAnimator->Record().begin(), mAnimator->Record().end()),
              (std::vector<Call>{
                  {"Run", false, true}, {"Hit", true, true}, {"Dead", true, true}, {"Run", false, false}}));
    EXPECT_EQ(mAnimator->FiredTriggers(), (std::vector<std::string>{"Hit", "Dead"}));
    EXPECT_EQ(LogCount("animator parameter 'Dead' does not exist"), 1);
    mAnimator->ClearRecord();
    EXPECT_TRUE(mAnimator->Record().empty());
}

TEST_F(AnimatorTest, RecordKeepsOnlyTheLatestCalls) {
    // Ten calls more than the record holds push out calls 0 to 9. As the values alternate,
    // dropping one call too many or too few would leave false at the front.
    for (size_t i = 0; i < Animator::kRecordLength + 10; ++i) mAnimator->SetBool("Run", i % 2 == 0);
    EXPECT_EQ(mAnimator->Record().size(), Animator::kRecordLength);
    EXPECT_EQ(mAnimator->Record().front().value, true);  // call 10, an even one
}

// Parsing refuses these before an Animator is built on them. In order: no states, a transition to
// a state that does not exist, a condition on an undeclared parameter, an unsupported parameter
// type, a length of 0, by which no normalized time could be formed, and a tint that is not a
// colour.
TEST_F(AnimatorTest, BrokenControllersAreRefused) {
    const char* cases[] = {
        R"({"states": []})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "conditions": [["X", "if"]]}]})",
        R"({"parameters": {"X": "int"}, "states": [{"name": "A"}]})",
        R"({"states": [{"name": "A", "length": 0}]})",
        R"({"states": [{"name": "A", "tint": "reddish"}]})",
    };
    for (const char* text : cases)
        EXPECT_THROW(AnimatorControllerData::Parse(text), std::runtime_error) << text;
}

// A state's motion runs from where the object stood on entry: the offset, the scale factor and the
// canvas group's fade are reached at the state's end and held; playing the state again restarts it.
TEST_F(AnimatorTest, AStateMovesScalesAndFadesItsObjectOverItsLength) {
    GameObject* number = World::Instance().GetActiveScene().CreateObject("Number");
    // The group sits on a child, so the fade has to reach below the animator's own object.
    auto* group = number->CreateChild("Canvas")->AddComponent<CanvasGroup>();
    auto* animator = number->AddComponent<Animator>(AnimatorControllerData::Parse(
        R"({"states": [{"name": "Rise", "length": 0.8, "loop": false, "move": [0.6, 1.2], "scale": 1.5, "fade": 0}]})"));
    // Set before Play, because entering the state takes this position as the start of the motion.
    number->GetTransform().localPosition = {1, 2, 0};
    animator->Play("Rise");
    // Half of 0.8 s: x is 1 + 0.6 / 2 = 1.3, y is 2 + 1.2 / 2 = 2.6, the scale is halfway from 1
    // to 1.5, and alpha halfway from 1 to 0.
    Step(1, 0.4f);
    EXPECT_NEAR(number->GetTransform().localPosition.x, 1.3f, 1e-5f);
    EXPECT_NEAR(number->GetTransform().localPosition.y, 2.6f, 1e-5f);
    EXPECT_NEAR(number->GetTransform().localScale.x, 1.25f, 1e-5f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
    // This brings the time to 1.2 s, past the end at 0.8 s, so y holds at 2 + 1.2 = 3.2 instead of
    // overshooting.
    Step(2, 0.4f);
    EXPECT_NEAR(number->GetTransform().localPosition.y, 3.2f, 1e-5f);
    EXPECT_NEAR(group->alpha, 0, 1e-5f);
    number->GetTransform().localPosition = {0, 0, 0};
    number->GetTransform().localScale = {1, 1, 1};
    animator->Play("Rise");
    // Play itself puts alpha back to 1, without a step. Position and scale start from wherever the
    // object stands, which is why the test resets those by hand.
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(number->GetTransform().localPosition.y, 0);
    // Without a motion the state leaves the object alone.
    mObject->GetTransform().localPosition = {5, 5, 0};
    Step(1, 0.25f);
    EXPECT_EQ(mObject->GetTransform().localPosition.x, 5);
}

// A state's tint colours the first graphic below the object on entry; a state without one leaves the
// colour as the last state set it.
TEST_F(AnimatorTest, AStateTintsTheFirstGraphicOnEntry) {
    GameObject* number = World::Instance().GetActiveScene().CreateObject("Number");
    auto* text = number->CreateChild("Canvas")->CreateChild("Text")->AddComponent<Text>();
    auto* animator = number->AddComponent<Animator>(AnimatorControllerData::Parse(
        R"({"default": "Plain", "states": [{"name": "Plain", "tint": "#FFFFFF"}, {"name": "Crit", "tint": "#FF3020"},
                                          {"name": "Keep"}]})"));
    // The default state's tint is in place as soon as the animator is added, before any step.
    EXPECT_EQ(text->color, (Color{1, 1, 1, 1}));
    animator->Play("Crit");
    // #FF3020 read as hex pairs is 255, 48 and 32, each divided by 255; with no alpha pair given,
    // alpha is 1.
    EXPECT_EQ(text->color, (Color{1, 48 / 255.0f, 32 / 255.0f, 1}));
    animator->Play("Keep");
    EXPECT_EQ(text->color, (Color{1, 48 / 255.0f, 32 / 255.0f, 1}));
    // Playing the default state again applies its tint again, so the colour is set on each entry
    // and not just the first.
    animator->Play("Plain");
    EXPECT_EQ(text->color, (Color{1, 1, 1, 1}));
}

}  // namespace
