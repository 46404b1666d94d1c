/*
 * Runs small hand-made action scripts through EventExecution and judges them by the trace the
 * probes leave, by the log and by whether the walk ended itself. The fixture keeps one script and
 * one unit: Run fills the script, creates the walk under the unit and begins it, but actions are
 * reached only when a test steps time on with Frame or Frames. The walk is given the address of
 * the fixture's script, so a later Run also replaces the list an unfinished walk is reading.
 */
#include "combat_framework/EventExecution.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/ActionExecution_WaitTime.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/MasterEntity.h"
#include "engine/core/Random.h"
#include "skill_assets/combat/ActionDelayTime.h"
#include "skill_assets/combat/ActionGotoTag.h"
#include "skill_assets/combat/Action_WaitTime.h"
#include "skill_assets/combat/EventData.h"

namespace {

using Vorn::Combat::ActionBase;
using Vorn::Combat::Entity;
using Vorn::Combat::EventData;
using Vorn::Combat::EventExecution;
using Vorn::Combat::GroupType;

std::shared_ptr<ActionBase> WalkTag(const std::string& name) {
    auto tag = std::make_shared<Vorn::Combat::ActionTag>();
    tag->Tag = name;
    return tag;
}

// Finds its WalkTag by name, backwards for a loop or forwards. When no tag has the name, the walk
// logs the failure and goes on with the action after the jump.
std::shared_ptr<ActionBase> WalkJump(const std::string& name) {
    auto jump = std::make_shared<Vorn::Combat::ActionGotoTag>();
    jump->Tag = name;
    return jump;
}

std::shared_ptr<ActionBase> WalkDelay(float time) {
    auto delay = std::make_shared<Vorn::Combat::ActionDelayTime>();
    delay->DelayTime = time;
    return delay;
}

// The label turns up in mTrace as "probe " plus the label, once the probe's own execution runs in
// the frame after the walk began it. With waitEnd the walk stays here until the probe has ended;
// without it the walk goes straight on in the same step.
std::shared_ptr<ActionBase> WalkProbe(const std::string& label, bool waitEnd = true) {
    auto probe = std::make_shared<combat_test::ProbeAction>(label);
    probe->mWaitEnd = waitEnd;
    return probe;
}

class EventExecutionTest : public combat_test::UnitTest {
  protected:
    // BeginExecute does not reach the first action yet; that happens in the next frame, so a test
    // can still change its actions after Run returns.
    EventExecution* Run(const std::vector<std::shared_ptr<ActionBase>>& actions) {
        mScript.ActionList = actions;
        Vorn::Combat::ExecData data;
        data.mBehaviorExcutorUnit = mUnit;
        auto* execution = Entity::CreateWithParent<EventExecution>(
            mUnit, Vorn::Combat::ExecutionIncomingData{&mScript, data});
        execution->BeginExecute();
        return execution;
    }
    void SetUp() override {
        UnitTest::SetUp();
        // The loop guard's log message contains this Id, and
        // SameStepLoopsAreStoppedWithTheirScriptNamed compares that message in full.
        mUnitAsset.Id = "Unit_Walker";
        mUnit = Place(GroupType::SelfTeam, 0);
    }

    EventData mScript;
    Vorn::Combat::UnitEntity* mUnit = nullptr;
};

TEST_F(EventExecutionTest, WalksJumpsAndDelays) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ActionBase>> script;
        int frames;  // of 0.5 s
        std::vector<std::string> trace;
        bool ended;
    };
    // In the first case six frames make 3 s and each pass costs its one-second delay, so x is
    // written three times and the walk is still looping at the end.
    const std::vector<Case> cases = {
        {"a loop with a one-second delay repeats once a second",
         {WalkTag("A"), WalkProbe("x"), WalkDelay(1), WalkJump("A")},
         6,
         {"probe x", "probe x", "probe x"},
         false},
        {"a forward jump skips what lies between",
         {WalkJump("B"), WalkProbe("x"), WalkTag("B"), WalkProbe("y")},
         6,
         {"probe y"},
         true},
        {"a jump to a missing tag goes on after the jump",
         {WalkJump("B"), WalkProbe("x")},
         6,
         {"probe x"},
         true},
        {"two tags of one name: the jump goes after the first",
         {WalkTag("A"), WalkProbe("first"), WalkTag("A"), WalkProbe("second"), WalkDelay(10), WalkJump("A")},
         3,
         {"probe first", "probe second"},
         false},
        {"an empty script ends in its first step", {}, 2, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mTrace.clear();
        EventExecution* execution = Run(c.script);
        Frames(c.frames, 0.5f);
        EXPECT_EQ(mTrace, c.trace);
        EXPECT_EQ(execution->IsDisposed, c.ended);
        // A walk that loops or sits in a delay has not ended; left alive, it would write into the
        // next case's trace.
        Entity::Destroy(execution);
    }
    EXPECT_TRUE(LogContains("跳转标签失败:B"));
    // The count is static and shared by all walks, so one that ended itself and one destroyed
    // half-way must both have given theirs back.
    EXPECT_EQ(EventExecution::CurExecEventCount, 0);
}

TEST_F(EventExecutionTest, BeginResultIsFalseAndEndingInTheSameStepSkipsTheWork) {
    auto* execution = Entity::Create<Vorn::Combat::ActionExecutionEntity>();
    // result starts as true, so the false checked below must have come from the co_await.
    bool done = false, result = true;
    // The captures live in the lambda object and not in the coroutine's frame, so the lambda has
    // to be a named local that outlives the waiting.
    auto wait = [&]() -> engine::Task<void> {
        result = co_await execution->BeginExecute();
        done = true;
    };
    wait();
    // No frame has passed: the waiter is resumed inside this call, which is why done can be
    // checked right after it.
    execution->EndExecute();
    EXPECT_TRUE(done);
    EXPECT_FALSE(result);
    EXPECT_TRUE(execution->IsDisposed);

    // Left alone, this execution ends in its first frame, so the waiter is resumed only then.
    auto* tag = Entity::Create<Vorn::Combat::ActionExecutionEntity>();
    done = false;
    auto waitTag = [&]() -> engine::Task<void> {
        result = co_await tag->BeginExecute();
        done = true;
    };
    waitTag();
    EXPECT_FALSE(done);
    Frame(0.1f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(result);
}

TEST_F(EventExecutionTest, WaitActionEndsWhenItsTimeHasPassed) {
    EventExecution* execution = Run({std::make_shared<Vorn::Combat::Action_WaitTime>(), WalkProbe("after")});
    // Setting the time after Run is early enough, because the walk begins the wait only in the
    // first frame.
    static_cast<Vorn::Combat::Action_WaitTime*>(mScript.ActionList[0].get())->mWaitTime = 1.5f;
    Frame(0.5f);  // the walk starts and begins the wait
    Frame(0.5f);  // the wait's execution runs and starts its 1.5 s
    Frame(0.5f);
    Frame(0.5f);
    // Counting began in the second frame, so by the end of the fourth only 1.0 s of the 1.5 s has
    // passed.
    EXPECT_TRUE(mTrace.empty());
    Frame(0.5f);  // 1.5 s since the wait began: it ends and the walk goes on to the probe
    Frame(0.5f);
    EXPECT_EQ(mTrace, std::vector<std::string>{"probe after"});
    Frame(0.5f);
    EXPECT_TRUE(execution->IsDisposed);
}

TEST_F(EventExecutionTest, ActionsNotWaitedForRunOnByThemselves) {
    auto wait = std::make_shared<Vorn::Combat::Action_WaitTime>();
    wait->mWaitTime = 10;
    wait->mWaitEnd = false;
    EventExecution* execution = Run({wait, WalkProbe("next")});
    Frame(0.1f);  // walk: the wait is begun and not awaited, the probe is begun
    Frame(0.1f);  // the probe runs
    EXPECT_EQ(mTrace, std::vector<std::string>{"probe next"});
    Frame(0.1f);
    EXPECT_TRUE(execution->IsDisposed);
    // The list is filtered by IsDisposed, since an ended execution can still be held in it. The
    // one left over is the 10 s wait, which outlives the walk that began it.
    int running = 0;
    for (auto& owned :
         Vorn::Combat::MasterEntity::Instance->Entities[typeid(Vorn::Combat::ActionExecution_WaitTime)])
        running += owned->IsDisposed ? 0 : 1;
    EXPECT_EQ(running, 1);
}

TEST_F(EventExecutionTest, RandomDelayLiesBetweenItsBounds) {
    // Fixed seeds make each run draw the same delays, so a failure can be repeated.
    for (uint32_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        engine::Random::Instance().Seed(seed);
        mTrace.clear();
        auto delay = std::make_shared<Vorn::Combat::ActionDelayTime>();
        delay->IsRandomTime = true;
        delay->DelayTimeMin = 1;
        delay->DelayTimeMax = 3;
        Run({delay, WalkProbe("done")});
        Frame(0.1f);
        int frames = 0;
        while (mTrace.empty() && frames < 100) {
            Frame(0.1f);
            ++frames;
        }
        // A delay of 1 s is 10 frames of 0.1 s and one of 3 s is 30, with one frame of slack at
        // either end. The cap of 100 above only keeps a delay that never ends from hanging the
        // test.
        EXPECT_GE(frames, 9);
        EXPECT_LE(frames, 31);
    }
}

TEST_F(EventExecutionTest, SameStepLoopsAreStoppedWithTheirScriptNamed) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ActionBase>> script;
    };
    // Nothing in these scripts makes the walk wait, so without the limit it would circle inside a
    // single Frame call for ever.
    const std::vector<Case> cases = {
        {"tag and jump", {WalkTag("A"), WalkJump("A")}},
        {"an action not waited for", {WalkTag("A"), WalkProbe("x", false), WalkJump("A")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mLog.clear();
        EventExecution* execution = Run(c.script);
        Frame(0.1f);
        EXPECT_TRUE(execution->IsDisposed);
        EXPECT_EQ(LogCount("动作列表在同一步内执行超过1000个动作，已停止：Unit_Walker 标签:A"), 1);
        // Probes begun in the loop but not awaited get a frame to run before the next case.
        Frame(0.1f);
    }
    EXPECT_EQ(EventExecution::CurExecEventCount, 0);
}

}  // namespace
