/*
 * Checks the timers of CustomBehaviour: their ids, repeat counts and intervals, what happens when
 * callbacks throw or change the timer table, and the WaitAsync and InvokeDelay calls built on
 * them. Each test makes a Timers component in the active scene, starts timers and steps frames of
 * a chosen length. A timer gathers scaled frame time and runs at most once a frame. Each pass
 * works on a snapshot of the table, so timers added or removed by a callback take effect from the
 * next frame.
 */
#include "framework/CustomBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

namespace {

// Opens the protected timer operations to the tests.
class Timers : public CustomBehaviour {
  public:
    using CustomBehaviour::InvokeDelay;
    using CustomBehaviour::mSchedulerList;
    using CustomBehaviour::RemoveAllScheduler;
    using CustomBehaviour::RemoveScheduler;
    using CustomBehaviour::StartScheduler;
    using CustomBehaviour::StartSchedulerOnce;
};

class CustomBehaviourTest : public testing_support::EngineTest {
  protected:
    Timers* Make(const std::string& name = "timers") {
        return engine::World::Instance().GetActiveScene().CreateObject(name)->AddComponent<Timers>();
    }
};

// One counter serves every object, so an id is unique across components and not just within one.
TEST_F(CustomBehaviourTest, IdsStartAtTwoAndGrowAcrossObjects) {
    Timers* a = Make("a");
    Timers* b = Make("b");
    EXPECT_EQ(a->StartScheduler(nullptr, 1, -1), 2);
    EXPECT_EQ(b->StartSchedulerOnce(nullptr, 1), 3);
    EXPECT_EQ(a->StartSchedulerOnce(nullptr, 1), 4);
}

TEST_F(CustomBehaviourTest, IdCounterStartsAgainAfterReset) {
    Make()->StartSchedulerOnce(nullptr, 1);
    // The reset puts the counter back, and the test goes on with a newly made object instead of
    // the one from before it.
    engine::ResetAll();
    EXPECT_EQ(Make("other")->StartSchedulerOnce(nullptr, 1), 2);
}

// A loopTimes of -1 repeats without end, while 0 and 1 both mean a single run. A finished timer
// has left the table.
struct LoopCase {
    int32_t loopTimes;
    int expectedRuns;
    bool stillScheduled;
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << "loopTimes " << c.loopTimes; }
};

class LoopCountTest : public CustomBehaviourTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopCountTest, RunsAsManyTimesAsAsked) {
    const LoopCase c = GetParam();
    Timers* t = Make();
    int runs = 0;
    t->StartScheduler([&] { ++runs; }, 1.0f, c.loopTimes);
    Step(10, 1.0f);
    EXPECT_EQ(runs, c.expectedRuns);
    EXPECT_EQ(!t->mSchedulerList.empty(), c.stillScheduled);
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopCountTest,
                         ::testing::Values(LoopCase{-1, 10, true}, LoopCase{0, 1, false},
                                           LoopCase{1, 1, false}, LoopCase{3, 3, false}));

TEST_F(CustomBehaviourTest, RepeatingTimerOfSixtySecondsRunsEverySixtySeconds) {
    Timers* t = Make();
    std::vector<float> at;
    t->StartScheduler([&] { at.push_back(engine::Time::time); }, 60.0f, -1);
    Step(180, 1.0f);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_FLOAT_EQ(at[0], 60.0f);
    EXPECT_FLOAT_EQ(at[1], 120.0f);
    EXPECT_FLOAT_EQ(at[2], 180.0f);
}

TEST_F(CustomBehaviourTest, LongFrameRunsOnceAndDropsTheOvershoot) {
    Timers* t = Make();
    int runs = 0;
    t->StartScheduler([&] { ++runs; }, 1.0f, -1);
    // The frame covers two and a half intervals but gives one run, and the time starts again from
    // 0, not from 1.5. That is why 0.9 s more isn't enough and the next 0.1 s is.
    Step(1, 2.5f);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(t->mSchedulerList.begin()->second->mTime, 0.0f);
    Step(1, 0.9f);
    EXPECT_EQ(runs, 1);
    Step(1, 0.1f);
    EXPECT_EQ(runs, 2);
}

TEST_F(CustomBehaviourTest, FrameTimeIsScaled) {
    Timers* t = Make();
    int runs = 0;
    t->StartSchedulerOnce([&] { ++runs; }, 1.0f);
    engine::Time::timeScale = 0.5f;
    // At half speed 1.5 s counts as 0.75 s; the next 0.5 s adds 0.25 s and reaches the interval of
    // 1 s.
    Step(1, 1.5f);
    EXPECT_EQ(runs, 0);
    Step(1, 0.5f);
    EXPECT_EQ(runs, 1);
}

TEST_F(CustomBehaviourTest, ZeroIntervalRunsAtFirstStepAndRepeatsEveryFrame) {
    Timers* t = Make();
    int once = 0;
    int every = 0;
    t->StartSchedulerOnce([&] { ++once; }, 0);
    // A negative interval acts like zero: due in each frame, but still only once per frame.
    t->StartScheduler([&] { ++every; }, -1.0f, -1);
    Step(3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 3);
}

TEST_F(CustomBehaviourTest, ThrowingCallbackIsLoggedCountedAndOthersStillRun) {
    Timers* t = Make();
    int runs = 0;
    // Started first, so it has the lower id and throws before the second timer's turn, which must
    // come all the same.
    t->StartSchedulerOnce([] { throw std::runtime_error("boom"); }, 0);
    t->StartScheduler([&] { ++runs; }, 0, -1);
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(t->mSchedulerList.size(), 1u);  // the throwing one-shot is gone
    ASSERT_GE(mLog.size(), 2u);
    auto it = std::find_if(mLog.begin(), mLog.end(), [](auto& l) { return l.text == "Update Exception"; });
    ASSERT_NE(it, mLog.end());
    EXPECT_EQ(it->level, engine::Log::Level::Error);
    // The exception's own text is logged as a separate entry right after the heading, so that
    // entry is checked to exist before it is read.
    ASSERT_NE(it + 1, mLog.end());
    EXPECT_EQ((it + 1)->text, "boom");
}

TEST_F(CustomBehaviourTest, OwnTimerIsUpToDateInsideItsCallback) {
    Timers* t = Make();
    int64_t once = -1;
    bool onceGone = false;
    float repeatTime = -1;
    int64_t repeat = -1;
    // The callbacks take the ids by reference, since an id is known only once the start call has
    // returned. When they run, the one-shot has already left the table and the repeating timer's
    // time is already 0, so a callback may look up or restart its own timer.
    once = t->StartSchedulerOnce([&] { onceGone = t->mSchedulerList.count(once) == 0; }, 0.5f);
    repeat = t->StartScheduler([&] { repeatTime = t->mSchedulerList.at(repeat)->mTime; }, 0.5f, -1);
    Step(1, 0.75f);
    EXPECT_TRUE(onceGone);
    EXPECT_FLOAT_EQ(repeatTime, 0.0f);
}

TEST_F(CustomBehaviourTest, TimerStartedDuringPassFirstRunsNextFrame) {
    Timers* t = Make();
    std::vector<int64_t> frames;
    t->StartSchedulerOnce(
        [&] { t->StartSchedulerOnce([&] { frames.push_back(engine::Time::frameCount); }, 0); }, 0);
    Step();
    EXPECT_TRUE(frames.empty());
    Step();
    // The inner timer has a zero interval, yet it waits for the second step, where frameCount is
    // 2. Otherwise a timer that restarts itself could keep one pass going for ever.
    EXPECT_EQ(frames, std::vector<int64_t>{2});
}

TEST_F(CustomBehaviourTest, TimerRemovedDuringPassStillRunsInThatPass) {
    Timers* t = Make();
    int laterRuns = 0;
    // Ids grow and the table is ordered by id, so the first timer is stepped before the second.
    int64_t later = -1;
    t->StartScheduler([&] { t->RemoveScheduler(later); }, 0, -1);
    later = t->StartScheduler([&] { ++laterRuns; }, 0, -1);
    Step();
    // The removed timer is still in the snapshot of the current pass, so it runs once more. A
    // callback must therefore cope with being called just after its removal.
    EXPECT_EQ(laterRuns, 1);
    Step();
    EXPECT_EQ(laterRuns, 1);
}

TEST_F(CustomBehaviourTest, RemoveAllDuringPassLetsTheSnapshotFinish) {
    Timers* t = Make();
    int runs = 0;
    t->StartScheduler([&] { t->RemoveAllScheduler(); }, 0, -1);
    t->StartScheduler([&] { ++runs; }, 0, -1);
    Step(2);
    // Both timers are gone from the table after the first callback, but the second still gets its
    // turn in that pass; the second step runs nothing.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(t->mSchedulerList.empty());
}

TEST_F(CustomBehaviourTest, RemovingUnknownIdsDoesNothing) {
    Timers* t = Make();
    t->RemoveScheduler(99);
    t->RemoveAllScheduler();
    const int64_t id = t->StartSchedulerOnce(nullptr, 0);
    t->RemoveScheduler(-1);
    EXPECT_EQ(t->mSchedulerList.count(id), 1u);
    Step();  // a missing callback is simply not called
    EXPECT_TRUE(t->mSchedulerList.empty());
}

TEST_F(CustomBehaviourTest, InactiveComponentPausesItsTimers) {
    Timers* t = Make();
    int runs = 0;
    t->StartSchedulerOnce([&] { ++runs; }, 1.0f);
    // 0.6 s are gathered before the pause and kept through it. The 5 s spent inactive don't count,
    // so 0.3 s more gives 0.9 and the last 0.1 s reaches the interval.
    Step(1, 0.6f);
    t->GetGameObject()->SetActive(false);
    Step(5, 1.0f);
    EXPECT_EQ(runs, 0);
    t->GetGameObject()->SetActive(true);
    Step(1, 0.3f);
    EXPECT_EQ(runs, 0);
    Step(1, 0.1f);
    EXPECT_EQ(runs, 1);
}

// Takes pointers because the body goes on after the call has returned, so what they point to must
// outlive the wait. The callers drop the returned Task, and the coroutine still runs to its end.
engine::Task<void> WaitThenRecord(Timers* t, float seconds, std::vector<float>* at, bool* result) {
    const bool done = co_await t->WaitAsync(seconds);
    *result = done;
    at->push_back(engine::Time::time);
}

TEST_F(CustomBehaviourTest, WaitAsyncCompletesWithTrueAtAFrameBoundary) {
    Timers* t = Make();
    std::vector<float> at;
    bool result = false;
    WaitThenRecord(t, 0.5f, &at, &result);
    Step(2, 0.2f);
    EXPECT_TRUE(at.empty());
    Step(1, 0.2f);
    ASSERT_EQ(at.size(), 1u);
    // The wait of 0.5 s isn't over at 0.4 s, and it ends with the next frame at 0.6 s, not at the
    // exact moment.
    EXPECT_FLOAT_EQ(at[0], 0.6f);
    EXPECT_TRUE(result);
}

TEST_F(CustomBehaviourTest, WaitAsyncCancelledByRemoveAllNeverCompletes) {
    Timers* t = Make();
    std::vector<float> at;
    bool result = false;
    WaitThenRecord(t, 0.5f, &at, &result);
    // The wait is held as a timer, so removing all timers drops it. The coroutine isn't resumed
    // with false; the code after its co_await simply never runs.
    t->RemoveAllScheduler();
    Step(60);
    EXPECT_TRUE(at.empty());
}

TEST_F(CustomBehaviourTest, InvokeDelayPassesItsData) {
    Timers* t = Make();
    std::vector<std::string> got;
    t->InvokeDelay<std::string>([&](std::string s) { got.push_back(s); }, 0.5f, "egg");
    t->InvokeDelay<int, std::string>([&](int n, std::string s) { got.push_back(std::to_string(n) + s); },
                                     1.0f, 3, "x");
    // A null callback is accepted, and its timer leaves the table like the others, as the last
    // check shows.
    t->InvokeDelay<int>(nullptr, 0.1f, 1);
    Step(1, 0.6f);
    EXPECT_EQ(got, std::vector<std::string>{"egg"});
    Step(1, 0.6f);
    EXPECT_EQ(got, (std::vector<std::string>{"egg", "3x"}));
    EXPECT_TRUE(t->mSchedulerList.empty());
}

}  // namespace
