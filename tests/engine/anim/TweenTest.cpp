/*
 * Drives tweens and sequences frame by frame and checks values, callbacks and lifetimes after
 * known amounts of time. Tweens are made through the Tweens functions, which also register them,
 * and they advance when the fixture steps the engine; Step takes a number of frames and Advance a
 * number of seconds. Many tests animate the fixture's single mValue, so one tween can start from
 * what another left there. Sequences hold further tweens on one time line and are tested with the
 * same helpers, plus a log of callbacks stamped with their frame.
 */
#include "engine/anim/Tween.h"

#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kDt = 0.125f;  // exact in binary, so times add up exactly

class TweenTest : public testing_support::EngineTest {
  protected:
    GameObject* NewObject(const std::string& name = "Thing") {
        return World::Instance().GetActiveScene().CreateObject(name);
    }
    // Reads and writes mValue through callbacks, so all tweens made here within one test work on
    // the same number. No object is bound to them, and the returned pointer lets the caller chain
    // settings.
    TweenPtr FloatTween(float end, float duration) {
        return Tweens::To<float>([this] { return mValue; }, [this](float v) { mValue = v; }, end, duration);
    }
    float mValue = 0;
};

// Three frames are 0.375 s, where OutQuad gives 1 - 0.625 * 0.625, about 0.609, so the value is
// near 6.09. With the time scale at 0 three more frames must not move it.
TEST_F(TweenTest, DefaultEasingIsOutQuadOnScaledTime) {
    FloatTween(10, 1);
    Step(3, kDt);
    EXPECT_NEAR(mValue, 10 * Evaluate(Ease::OutQuad, 0.375f), 1e-4f);
    Time::timeScale = 0;
    Step(3, kDt);
    EXPECT_NEAR(mValue, 10 * Evaluate(Ease::OutQuad, 0.375f), 1e-4f);
}

TEST_F(TweenTest, UnscaledTweenIgnoresTimeScale) {
    FloatTween(10, 1)->SetEase(Ease::Linear)->SetUnscaledTime();
    Time::timeScale = 0;
    // Five frames of real time are 0.625 s, which a linear tween to 10 turns into 6.25 although
    // scaled time stands still.
    Step(5, kDt);
    EXPECT_NEAR(mValue, 6.25f, 1e-4f);
}

TEST_F(TweenTest, CompletesOnceAtTheEndValueAndDies) {
    int completed = 0, killed = 0;
    // Holding the pointer lets the test ask for IsActive after the tween has finished. Completion
    // also counts as the end of its life, so OnKill runs as well, once.
    auto t = FloatTween(4, 0.5f)->SetEase(Ease::InBack)->OnComplete([&] { ++completed; })->OnKill([&] {
        ++killed;
    });
    Step(3, kDt);
    EXPECT_EQ(completed, 0);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(mValue, 4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValueIsReadWhenItBegins) {
    FloatTween(10, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Step(2, kDt);
    mValue = 5;  // changed during the delay: the tween starts from here
    // The fourth frame uses up the 0.5 s delay without moving the value. Four more frames are half
    // of the tween, from 5 towards 10, hence 7.5; a start value read at creation would have given
    // 5.
    Step(2, kDt);
    EXPECT_FLOAT_EQ(mValue, 5);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(mValue, 7.5f);
}

struct LoopCase {
    LoopType type;
    int frames;
    float expected;
};

// TweenTest already brings in the gtest base class, so the parameter comes from WithParamInterface
// instead of TestWithParam.
class TweenLoops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, FollowTheirType) {
    const LoopCase c = GetParam();
    FloatTween(10, 1)->SetEase(Ease::Linear)->SetLoops(3, c.type);
    Step(c.frames, kDt);
    EXPECT_NEAR(mValue, c.expected, 1e-3f);
}

// Ten frames are 1.25 s, a quarter into the second loop: Restart is at 2.5, Yoyo on its way back
// at 7.5, and Incremental at 10 + 2.5. After 24 frames all three loops are done, and Yoyo ends at
// 10 because its third loop runs forwards. The 40 frames of the last case go past the end, where
// the value holds at 30.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         testing::Values(LoopCase{LoopType::Restart, 10, 2.5f},
                                         LoopCase{LoopType::Yoyo, 10, 7.5f}, LoopCase{LoopType::Yoyo, 24, 10},
                                         LoopCase{LoopType::Restart, 24, 10},
                                         LoopCase{LoopType::Incremental, 10, 12.5f},
                                         LoopCase{LoopType::Incremental, 40, 30}));

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
    int completed = 0;
    auto t = FloatTween(1, 0.5f)->SetLoops(Tween::kForever, LoopType::Yoyo)->OnComplete([&] { ++completed; });
    // Twenty seconds cover 40 loops of 0.5 s. A tween without an end never reaches completion, so
    // OnComplete must stay silent even when it is killed.
    Advance(20, kDt);
    EXPECT_TRUE(t->IsActive());
    t->Kill();
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEnd) {
    int completed = 0;
    auto t = FloatTween(8, 1)->OnComplete([&] { ++completed; });
    Step(2, kDt);
    // Kill(true) writes the end value and runs OnComplete within the call, without waiting for a
    // frame. On a tween that is already dead it does nothing, so the count stays at 1.
    t->Kill(true);
    EXPECT_FLOAT_EQ(mValue, 8);
    EXPECT_EQ(completed, 1);
    t->Kill(true);
    EXPECT_EQ(completed, 1);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(mValue, 8);
}

TEST_F(TweenTest, KillWithoutCompletionLeavesTheValue) {
    int completed = 0;
    auto t = FloatTween(8, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });
    Step(2, kDt);
    // A plain Kill freezes the value where it is: a quarter of the way to 8 is 2.
    t->Kill();
    Step(5, kDt);
    EXPECT_FLOAT_EQ(mValue, 2);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, BoundTweenDiesWithItsObject) {
    GameObject* object = NewObject();
    int completed = 0, killed = 0;
    Tweens::LocalMove(object, {100, 0, 0}, 1)->OnComplete([&] { ++completed; })->OnKill([&] { ++killed; });
    Step(2, kDt);
    // The object goes after 0.25 s of the 1 s move. The remaining frames would be enough to finish
    // it, so a completed count of 0 shows that it was dropped and not completed.
    World::Instance().Destroy(object);
    Step(20, kDt);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTarget) {
    GameObject* a = NewObject("A");
    GameObject* b = NewObject("B");
    Tweens::Scale(a, 2.0f, 1);
    Tweens::Rotate(a, 90, 1);
    Tweens::Move(b, {5, 5, 0}, 1);
    // The result is the number of tweens killed for that target. Passing true puts both at their
    // end values, and the tween on b keeps running.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_FLOAT_EQ(a->GetTransform().localScale.x, 2);
    EXPECT_FLOAT_EQ(a->GetTransform().localRotation, 90);
    Step(1, kDt);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

TEST_F(TweenTest, ObjectShortcutsReachTheirValues) {
    GameObject* object = NewObject();
    Color colour{1, 1, 1, 1};
    Vector2 size{10, 10};
    Tweens::Move(object, {3, 4, 0}, 0.5f);
    Tweens::Scale(object, Vector3{2, 3, 1}, 0.5f);
    Tweens::Rotate(object, 180, 0.5f);
    Tweens::Fade(
        object, [&] { return colour; }, [&](Color c) { colour = c; }, 0.25f, 0.5f);
    Tweens::Size(
        object, [&] { return size; }, [&](Vector2 s) { size = s; }, {20, 40}, 0.5f);
    // Five frames are 0.625 s, past the 0.5 s of each tween. Fade must change alpha alone, so the
    // other channels stay at 1.
    Step(5, kDt);
    EXPECT_EQ(object->GetWorldPosition(), (Vector3{3, 4, 0}));
    EXPECT_EQ(object->GetTransform().localScale, (Vector3{2, 3, 1}));
    EXPECT_FLOAT_EQ(object->GetTransform().localRotation, 180);
    EXPECT_EQ(colour, (Color{1, 1, 1, 0.25f}));
    EXPECT_EQ(size, (Vector2{20, 40}));
    Tweens::ColorTo(
        object, [&] { return colour; }, [&](Color c) { colour = c; }, {0, 0.5f, 1, 1}, 1)
        ->SetEase(Ease::Linear);
    // At 0.625 of the way red goes from 1 to 0.375. Alpha starts from the faded 0.25 and gets 0.75
    // * 0.625 on top, which is 0.71875.
    Step(5, kDt);
    EXPECT_NEAR(colour.r, 0.375f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.71875f, 1e-4f);
}

TEST_F(TweenTest, ShakeMovesAroundAndReturns) {
    GameObject* object = NewObject();
    object->GetTransform().localPosition = {10, 20, 0};
    // A fixed seed makes the shake repeatable, so the lower bound on the offset cannot fail by
    // chance from run to run.
    Random::Instance().Seed(7);
    Tweens::Shake(object, 0.5f, {4, 4, 0});
    Step(1, kDt);
    const Vector3 offset = object->GetTransform().localPosition - Vector3{10, 20, 0};
    EXPECT_GT(offset.Length(), 0.1f);
    EXPECT_LE(offset.Length(), 4.0f);
    // The fourth frame reaches the 0.5 s duration, and the object must be back at exactly its old
    // position.
    Step(3, kDt);
    EXPECT_EQ(object->GetTransform().localPosition, (Vector3{10, 20, 0}));
}

TEST_F(TweenTest, PathRunsAtEvenSpeedThroughWaypoints) {
    GameObject* object = NewObject();
    // The path starts at the object's own position, so its legs are 10 and 30 units long. Time
    // maps to distance and not to waypoints: otherwise half the time would put the object at the
    // first corner, with y at 0 instead of 10.
    Tweens::Path(object, {{10, 0, 0}, {10, 30, 0}}, 1)->SetEase(Ease::Linear);
    Step(1, kDt);  // 5 of 40 units: on the first leg
    EXPECT_NEAR(object->GetWorldPosition().x, 5, 1e-3f);
    Step(3, kDt);  // 20 of 40: 10 up the second leg
    EXPECT_NEAR(object->GetWorldPosition().x, 10, 1e-3f);
    EXPECT_NEAR(object->GetWorldPosition().y, 10, 1e-3f);
    Step(4, kDt);
    EXPECT_EQ(object->GetWorldPosition(), (Vector3{10, 30, 0}));
}

TEST_F(TweenTest, CatmullRomPathPassesItsWaypoints) {
    GameObject* object = NewObject();
    Tweens::Path(object, {{10, 10, 0}, {20, 0, 0}}, 1, PathType::CatmullRom);
    // Eight frames are the full second, so the object stands on the last waypoint whatever the
    // easing.
    Step(8, kDt);
    EXPECT_NEAR(object->GetWorldPosition().x, 20, 1e-3f);
    EXPECT_NEAR(object->GetWorldPosition().y, 0, 1e-3f);
}

// The first tween lasts one frame and creates the second while that frame is being processed. If
// the new tween were advanced in the same frame, it would already read 0.5 after the first step.
TEST_F(TweenTest, TweensCreatedByACallbackStartNextFrame) {
    float second = 0;
    FloatTween(1, kDt)->OnComplete([&] {
        Tweens::To<float>([&] { return second; }, [&](float v) { second = v; }, 1, 2 * kDt)
            ->SetEase(Ease::Linear);
    });
    Step(1, kDt);
    EXPECT_FLOAT_EQ(second, 0);
    Step(1, kDt);
    EXPECT_NEAR(second, 0.5f, 1e-4f);
}

// ---- sequences ------------------------------------------------------------------------------------

class SequenceTest : public TweenTest {
  protected:
    std::vector<std::string> mEvents;
    // The frame number is read when the callback runs, not when it is made. The name is captured
    // by copy because the parameter is gone by then.
    std::function<void()> Mark(std::string name) {
        return [this, name] { mEvents.push_back(name + "@" + std::to_string(Time::frameCount)); };
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksRunInTime) {
    float a = 0, b = 0;
    auto seq = Tweens::NewSequence();
    seq->AppendCallback(Mark("begin"));
    seq->Append(
        Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1, 0.25f)->OnComplete(Mark("a")));
    seq->Join(Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 0.5f)->OnComplete(Mark("b")));
    // The interval starts after the longer of the two joined tweens, at 0.5 s, which makes 0.875 s
    // in all, or seven frames. The callback at that point runs before the sequence's own
    // OnComplete in the same frame.
    seq->AppendInterval(0.375f);
    seq->AppendCallback(Mark("end"));
    seq->OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(seq->Duration(), 0.875f);
    Advance(1, kDt);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"begin@1", "a@2", "b@4", "end@7", "done@7"}));
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, InsertPlacesATweenAtATimeAndLaterTweensStartFromEarlierResults) {
    auto seq = Tweens::NewSequence();
    seq->Append(FloatTween(10, 0.25f)->SetEase(Ease::Linear));
    seq->Append(FloatTween(20, 0.25f)->SetEase(Ease::Linear));
    seq->InsertCallback(0.375f, Mark("mid"));
    float c = 0;
    // Inserting a tween that ends after the current end stretches the sequence, here from 0.5 s to
    // 1 s.
    seq->Insert(0.5f, Tweens::To<float>([&] { return c; }, [&](float v) { c = v; }, 3, 0.5f));
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    Step(3, kDt);
    // At 0.375 s the second tween is halfway from 10 to 20. Had it read its start value when it
    // was created, it would run from 0 and stand at 10.
    EXPECT_NEAR(mValue, 15, 1e-3f);
    Step(5, kDt);
    EXPECT_FLOAT_EQ(mValue, 20);
    EXPECT_FLOAT_EQ(c, 3);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"mid@3"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEachLoop) {
    auto seq = Tweens::NewSequence();
    seq->Append(FloatTween(1, 0.25f)->SetEase(Ease::Linear));
    seq->Append(FloatTween(0, 0.25f)->SetEase(Ease::Linear));
    seq->AppendCallback(Mark("loop"));
    seq->SetLoops(3);
    Step(4, kDt);  // the loop's end: the first tween starts again from 0
    EXPECT_FLOAT_EQ(mValue, 0);
    Step(1, kDt);  // second loop, 0.125 s in
    EXPECT_FLOAT_EQ(mValue, 0.5f);
    // The sequence ends at frame 12, so the frames after it must add no fourth entry.
    Advance(2, kDt);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"loop@4", "loop@8", "loop@12"}));
}

TEST_F(SequenceTest, YoyoForeverPlaysBackAndForth) {
    auto seq = Tweens::NewSequence();
    seq->Append(FloatTween(1, 0.5f)->SetEase(Ease::Linear));
    seq->Append(FloatTween(0.5f, 0.5f)->SetEase(Ease::Linear));
    seq->SetLoops(Tween::kForever, LoopType::Yoyo);
    // The time line rises to 1 in its first half second and falls to 0.5 in the second, so 0.75 s
    // on it means 0.75 as a value.
    Step(10, kDt);  // second loop, backwards: at 0.75 s of the time line
    EXPECT_FLOAT_EQ(mValue, 0.75f);
    Step(8, kDt);  // third loop, forwards: at 0.25 s
    EXPECT_FLOAT_EQ(mValue, 0.5f);
    EXPECT_TRUE(seq->IsActive());
}

TEST_F(SequenceTest, SequenceTimeScaleAndKillWithCompletion) {
    int completed = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(FloatTween(4, 1)->SetEase(Ease::Linear));
    seq->AppendCallback([&] { ++completed; });
    seq->SetTimeScale(2);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(mValue, 2);
    // At double speed two frames have covered half of the tween. Killing with completion plays the
    // rest at once, including the callback that had not been reached.
    seq->Kill(true);
    EXPECT_FLOAT_EQ(mValue, 4);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequenceTest, DiesWhenAnInnerTweensObjectIsDestroyed) {
    GameObject* object = NewObject();
    bool ended = false;
    auto seq = Tweens::NewSequence();
    seq->AppendInterval(0.25f);
    seq->Append(Tweens::Scale(object, 2.0f, 0.5f));
    seq->AppendCallback([&] { ended = true; });
    // Three frames get past the 0.25 s interval, so the scale tween is running when its object is
    // destroyed. That ends the whole sequence, and the callback after it must not run.
    Step(3, kDt);
    World::Instance().Destroy(object);
    Step(8, kDt);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_FALSE(ended);
}

}  // namespace
