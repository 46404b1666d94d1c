/*
 * Checks coroutines that run across frames and the tasks they can wait for. A component starts a
 * routine, whose first step runs inside the start call; later steps run as the tests advance
 * frames or complete a task. The tests also follow what a suspended coroutine holds, using weak
 * pointers to see when it is freed, and what a handle reports after a routine ends or throws.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Adds nothing of its own; it only gives the routines an owner that can be destroyed.
class Host : public Component {};

class RoutineTest : public testing_support::EngineTest {
  protected:
    Host* MakeHost() { return World::Instance().GetActiveScene().CreateObject("host")->AddComponent<Host>(); }
};

// Notes the frame number at the start and after each wait. The vector is passed by pointer, so it
// has to outlive the routine.
Routine Steps(std::vector<int64_t>* frames) {
    frames->push_back(Time::frameCount);
    co_await NextFrame();
    frames->push_back(Time::frameCount);
    co_await WaitSeconds(0.5f);
    frames->push_back(Time::frameCount);
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsInLaterFrames) {
    std::vector<int64_t> frames;
    Host* h = MakeHost();
    RoutineHandle r = h->StartRoutine(Steps(&frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 0);
    Step();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], 1);
    // The half second counts from the frame that began the wait. The 30th frame of 1/60 brings it
    // to 0.5 s and ends the wait.
    Step(29, 1.0f / 60.0f);  // 29 frames of 1/60 = 0.483 s
    EXPECT_EQ(frames.size(), 2u);
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_TRUE(r.IsDone());
    // A finished routine is also removed from the world, not just marked as done.
    EXPECT_EQ(World::Instance().RoutineCount(), 0u);
}

struct Flag {
    bool resumed = false;
    std::shared_ptr<int> alive = std::make_shared<int>(1);
};

// The shared pointer is taken by value, so it lives in the coroutine's frame and is released when
// that frame is destroyed.
Routine WaitForever(Flag* f, std::shared_ptr<int> keep) {
    WaitUntil until1([] { return false; });
    co_await until1;
    f->resumed = true;
    (void)keep;
}

TEST_F(RoutineTest, DestroyedOwnerDestroysRoutineWithoutResuming) {
    Flag f;
    Host* h = MakeHost();
    std::weak_ptr<int> watch = f.alive;
    // Moving the pointer leaves the coroutine as its only owner, so the weak pointer expires
    // exactly when the coroutine is freed.
    h->StartRoutine(WaitForever(&f, std::move(f.alive)));
    Step();
    World::Instance().Destroy(h->GetGameObject());
    EXPECT_TRUE(watch.expired());  // the frame (and what it held) is gone at once
    // One more frame gives a wrongly kept routine the chance to resume and set the flag.
    Step();
    EXPECT_FALSE(f.resumed);
}

Task<int> Doubled(Task<int> in) {
    int v = co_await in;
    co_return v * 2;
}

Routine AwaitTask(Task<int> t, int* out) {
    int v = co_await t;
    *out = v;
}

TEST_F(RoutineTest, TasksResumeWhenCompletedAndFinishedTasksContinueAtOnce) {
    Completion<int> source;
    Task<int> doubled = Doubled(source.GetTask());
    EXPECT_FALSE(doubled.IsCompleted());
    int out = 0;
    Host* h = MakeHost();
    h->StartRoutine(AwaitTask(doubled, &out));
    EXPECT_EQ(out, 0);
    // No frame is stepped here. The result resumes Doubled, whose own result of 42 then resumes
    // the routine, all inside this call.
    source.SetResult(21);
    EXPECT_EQ(out, 42);

    int direct = 0;
    h->StartRoutine(AwaitTask(CompletedTask(7), &direct));
    EXPECT_EQ(direct, 7);  // inside the start call
}

Task<bool> WaitOnNothing(Task<bool> never, std::shared_ptr<int> keep) {
    bool b = co_await never;
    (void)keep;
    co_return b;
}

TEST_F(RoutineTest, AbandonedCompletionFreesTheWaitingTask) {
    auto keep = std::make_shared<int>(1);
    std::weak_ptr<int> watch = keep;
    {
        Completion<bool> never;
        // The returned task is dropped at once, yet the coroutine stays alive while it waits on
        // the completion.
        WaitOnNothing(never.GetTask(), std::move(keep));
        EXPECT_FALSE(watch.expired());
    }
    // The completion went out of scope without a result, which destroys the coroutine waiting on
    // it together with the pointer it held.
    EXPECT_TRUE(watch.expired());
}

Routine Child(int* counter) {
    co_await NextFrame();
    co_await NextFrame();
    ++*counter;
}

Routine Parent(Host* h, int* counter, bool* after) {
    // The child's first step runs inside this call, so its two frame waits count from the same
    // frame as the parent's wait.
    RoutineHandle child = h->StartRoutine(Child(counter));
    co_await child;
    *after = *counter == 1;
}

TEST_F(RoutineTest, RoutineAwaitsAnotherRoutine) {
    int counter = 0;
    bool after = false;
    Host* h = MakeHost();
    h->StartRoutine(Parent(h, &counter, &after));
    // The child ends in the second frame. The parent is only required to have gone on by the
    // third, so its flag is not checked until then.
    Step(2);
    EXPECT_EQ(counter, 1);
    Step(1);
    EXPECT_TRUE(after);
}

Routine ThrowsAfterAFrame(bool* thrown) {
    co_await NextFrame();
    *thrown = true;
    throw std::runtime_error("the step failed");
}

Routine EndsAfterAFrame() {
    co_await NextFrame();
}

// A routine that throws ends there: its handle is done and holds what it threw, which is also logged;
// one that ends normally holds nothing.
TEST_F(RoutineTest, AThrowingRoutineEndsAndItsHandleHoldsTheFailure) {
    bool thrown = false;
    Host* h = MakeHost();
    const RoutineHandle failing = h->StartRoutine(ThrowsAfterAFrame(&thrown));
    const RoutineHandle fine = h->StartRoutine(EndsAfterAFrame());
    // While the routine is still running there is no failure to report.
    EXPECT_FALSE(failing.Failure());
    Step();
    ASSERT_TRUE(thrown);
    EXPECT_TRUE(failing.IsDone());
    EXPECT_TRUE(fine.IsDone());
    EXPECT_FALSE(fine.Failure());
    ASSERT_TRUE(failing.Failure());
    try {
        // The failure is kept as an exception pointer, so rethrowing it gives back the original
        // type and message.
        std::rethrow_exception(failing.Failure());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the step failed");
    }
    EXPECT_TRUE(LogContains("the step failed"));
}

// A task with no owning component; its wait still advances with the frames.
Task<void> DelayedTask(bool* done) {
    co_await WaitSeconds(0.1f);
    *done = true;
}

TEST_F(RoutineTest, TaskCanWaitOnFrames) {
    bool done = false;
    Task<void> t = DelayedTask(&done);
    EXPECT_FALSE(done);
    Advance(0.1f);
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(t.IsCompleted());
}

}  // namespace
