/*
 * Pins down how entities are created, parented, timed and destroyed under the master entity. Most
 * tests record life steps in the fixture's trace and compare the whole sequence, clearing it first
 * when the creation steps are not of interest. Time moves only when a test calls Update: on the
 * entity for its own timers and waits, or on the master for the walk over all components.
 * Destroyed entities are still read in several tests, which is valid only until the master's next
 * update frees them.
 */
#include "combat_framework/Entity.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/TypeRegistry.h"
#include "combat_framework/UpdateComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/CustomBehaviour.h"

namespace {

using combat_test::CombatTest;
using combat_test::TraceComponent;
using combat_test::TraceEntity;
using Vorn::Combat::Entity;
using Vorn::Combat::MasterEntity;

class EntityTest : public CombatTest {
  protected:
    // The label is set after creation, so the steps traced during creation carry an empty label. A
    // null parent puts the entity under the master.
    TraceEntity* Make(const std::string& label, Entity* parent = nullptr) {
        auto* e = Entity::CreateWithParent<TraceEntity>(parent);
        e->label = label;
        return e;
    }
};

// Marks its flag when the coroutine frame holding it is freed.
struct FrameGuard {
    // Points at a flag in the test body, which must outlive the coroutine frame.
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

// Tells a resumed wait from a dropped one. The guard sets freed whenever the frame goes away,
// while resumed is written only if the wait hands back its result. So freed without resumed means
// the frame was destroyed while still suspended.
engine::Task<void> WaitThenMark(Entity* entity, engine::Task<bool> wait, bool* resumed, bool* freed) {
    FrameGuard guard{freed};
    (void)entity;
    *resumed = co_await wait;
}

TEST_F(EntityTest, CreationAddsUpdateComponentFirstThenAttachesThenAwakes) {
    auto* e = Entity::Create<TraceEntity>(42);
    // Both entries start with a space because the label is still empty. OnSetParent comes before
    // Awake, so Awake can already rely on Parent.
    EXPECT_EQ(mTrace, (std::vector<std::string>{" SetParent master", " Awake"}));
    EXPECT_NE(e->Id, 0);
    ASSERT_EQ(e->Components.size(), 1u);
    EXPECT_NE(dynamic_cast<Vorn::Combat::UpdateComponent*>(e->Components[0].second), nullptr);
    EXPECT_EQ(std::any_cast<int>(e->InitData), 42);
    EXPECT_EQ(e->Parent, &Master());
    // The master files entities by their concrete type, and this list holds the owning pointer;
    // the one returned by Create is only borrowed.
    ASSERT_EQ(Master().Entities[typeid(TraceEntity)].size(), 1u);
    EXPECT_EQ(Master().Entities[typeid(TraceEntity)][0].get(), e);
}

TEST_F(EntityTest, CreatesRegisteredClassByNameUnderParent) {
    // Creation by name works only for names registered beforehand.
    Vorn::Combat::TypeRegistry<Entity>::Register<TraceEntity>("TraceEntity");
    TraceEntity* parent = Make("p");
    Entity* child = Entity::CreateWithParent("TraceEntity", parent, std::string("data"));
    ASSERT_NE(dynamic_cast<TraceEntity*>(child), nullptr);
    EXPECT_EQ(child->Parent, parent);
    EXPECT_EQ(parent->Children, std::vector<Entity*>{child});
    EXPECT_EQ(std::any_cast<std::string>(child->InitData), "data");

    // An unknown name yields null and a log entry, and the parent's child list stays as it was.
    EXPECT_EQ(Entity::CreateWithParent("NoSuchEntity", parent), nullptr);
    EXPECT_TRUE(LogContains("NoSuchEntity"));
    EXPECT_EQ(parent->Children.size(), 1u);
}

TEST_F(EntityTest, DestroyRunsParentOnDestroyThenChildrenNewestFirstThenComponents) {
    TraceEntity* parent = Make("P");
    parent->AddComponent<TraceComponent>()->label = "P";
    for (const char* name : {"A", "B", "C"}) Make(name, parent);
    mTrace.clear();

    Entity::Destroy(parent);

    // The parent hears OnDestroy while its children still exist. Each child is then torn down
    // completely, from C back to A, before the parent moves under the master, and the parent's
    // components go last.
    EXPECT_EQ(mTrace,
              (std::vector<std::string>{"P OnDestroy", "C OnDestroy", "C SetParent master", "B OnDestroy",
                                        "B SetParent master", "A OnDestroy", "A SetParent master",
                                        "P SetParent master", "P component OnDestroy"}));
    EXPECT_TRUE(parent->Children.empty());
}

TEST_F(EntityTest, DestroyedEntityStaysReadableAndLeavesTheWalkNextFrame) {
    TraceEntity* e = Make("e");
    auto* c = e->AddComponent<TraceComponent>();
    // A repeating timer keeps the scheduler list filled, so the empty list after Destroy is the
    // work of the teardown.
    e->StartScheduler(nullptr, 1, -1);
    const size_t before = Master().AllComponents.size();

    Entity::Destroy(e);
    EXPECT_FALSE(Entity::IsVaild(e));
    EXPECT_TRUE(e->IsDisposed);
    EXPECT_TRUE(e->Components.empty());
    EXPECT_TRUE(e->mSchedulerList.empty());
    EXPECT_TRUE(c->IsDisposed);
    // Destroy leaves the component in the master's list, so a destroy in the middle of a walk does
    // not change the list being walked. The next update drops the entry.
    EXPECT_EQ(Master().AllComponents.size(), before);

    Master().Update(0.1f);
    EXPECT_TRUE(Master().AllComponents.empty());
    EXPECT_EQ(MasterEntity::LiveEntityCount(), 0);
}

// A destroy reached again from inside the entity's own teardown must not run a second time.
class SelfDestroying : public TraceEntity {
  public:
    // Calls Destroy at the first stage of teardown, before the entity counts as disposed.
    void OnDestroy() override {
        TraceEntity::OnDestroy();
        Entity::Destroy(this);
    }
    // Calls Destroy again once the base Dispose has run, which covers the late stage of teardown.
    void Dispose() override {
        Note("Dispose");
        TraceEntity::Dispose();
        Entity::Destroy(this);
    }
};

TEST_F(EntityTest, DestroyReachedAgainDuringTeardownRunsOnce) {
    auto* e = Entity::Create<SelfDestroying>();
    e->label = "e";
    mTrace.clear();
    Entity::Destroy(e);
    // A third way in: a repeated call from outside, after the teardown is complete. The entity is
    // still readable here because no master update has run since.
    Entity::Destroy(e);
    EXPECT_EQ(mTrace, (std::vector<std::string>{"e OnDestroy", "e Dispose", "e SetParent master"}));
}

class ThrowingOnDestroy : public Entity {
  public:
    void OnDestroy() override { throw std::runtime_error("teardown failed"); }
};

// The exception must not leave Destroy, or the entity would stay half torn down; its text goes to
// the log and disposal is completed.
TEST_F(EntityTest, ThrowingOnDestroyIsLoggedAndDisposalGoesOn) {
    auto* e = Entity::Create<ThrowingOnDestroy>();
    Entity::Destroy(e);
    EXPECT_TRUE(LogContains("teardown failed"));
    EXPECT_TRUE(e->IsDisposed);
}

class BaseComponent : public Vorn::Combat::Component {};
class DerivedComponent : public BaseComponent {};

TEST_F(EntityTest, ComponentsByTypeFindDerivedAndRefuseDuplicates) {
    TraceEntity* e = Make("e");
    auto* derived = e->AddComponent<DerivedComponent>(7);
    EXPECT_EQ(derived->Entity, e);
    EXPECT_EQ(std::any_cast<int>(derived->InitData), 7);
    EXPECT_EQ(e->GetComponent<BaseComponent>(), derived);
    // Lookup returns the first component that matches. The base type fits them all, so the result
    // is the update component that creation put at index 0.
    EXPECT_EQ(e->GetComponent<Vorn::Combat::Component>(), e->Components[0].second);
    EXPECT_EQ(e->GetComponent<TraceComponent>(), nullptr);

    const size_t count = Master().AllComponents.size();
    // The refusal comes before the component is registered with the master, as the unchanged count
    // shows.
    EXPECT_THROW(e->AddComponent<DerivedComponent>(), std::logic_error);
    EXPECT_EQ(Master().AllComponents.size(), count);
    // Removal goes by the exact type, unlike lookup: asking for BaseComponent throws although
    // GetComponent finds the derived one under that type.
    EXPECT_THROW(e->RemoveComponent<BaseComponent>(), std::logic_error);

    e->RemoveComponent<DerivedComponent>();
    EXPECT_TRUE(derived->IsDisposed);
    EXPECT_EQ(e->GetComponent<BaseComponent>(), nullptr);
}

TEST_F(EntityTest, RemoveChildAndSetParentNoneLeaveChildUnderMasterOutsideItsChildren) {
    TraceEntity* parent = Make("p");
    TraceEntity* a = Make("a", parent);
    TraceEntity* b = Make("b", parent);
    // Taken after both children were made, so an unchanged count shows that neither was added to
    // the master's children when it lost its parent.
    const size_t masterChildren = Master().Children.size();

    parent->RemoveChild(a);
    b->SetParent(nullptr);

    EXPECT_TRUE(parent->Children.empty());
    EXPECT_EQ(a->Parent, &Master());
    EXPECT_EQ(b->Parent, &Master());
    EXPECT_EQ(Master().Children.size(), masterChildren);
    EXPECT_EQ(b->GetParent<MasterEntity>(), &Master());
    // The typed getter gives null when the parent is of another type.
    EXPECT_EQ(b->GetParent<TraceEntity>(), nullptr);

    b->SetParent(a);
    EXPECT_EQ(a->Children, std::vector<Entity*>{b});
}

// One row of the timer table. Passes are counted from 1, runPasses names the passes in which the
// callback ran, and goneAtEnd tells whether the timer has left the list by then.
struct TimerCase {
    const char* name;
    float interval;
    int32_t loopTimes;
    float dt;
    int passes;
    std::vector<int> runPasses;
    bool goneAtEnd;
};

// A loop count of 0 runs once, N runs N + 1 times, and a negative count repeats without end. A
// timer runs at most once per pass, however long the pass: with interval 1 and passes of 0.4 the
// elapsed time reaches 1.2 in pass 3, and a single pass of 10 still gives one run.
TEST_F(EntityTest, TimerLoopRule) {
    const std::vector<TimerCase> cases = {
        {"once under short passes", 1.0f, 0, 0.4f, 5, {3}, true},
        {"loop 1 runs twice", 1.0f, 1, 1.0f, 4, {1, 2}, true},
        {"loop 2 runs three times", 1.0f, 2, 1.0f, 5, {1, 2, 3}, true},
        {"negative runs every pass", 1.0f, -1, 1.0f, 4, {1, 2, 3, 4}, false},
        {"interval 0 runs in the first pass", 0.0f, 0, 0.01f, 3, {1}, true},
        {"negative interval runs in the first pass", -1.0f, 0, 0.01f, 3, {1}, true},
        {"a long pass runs once", 1.0f, -1, 10.0f, 2, {1, 2}, false},
        {"overshoot is dropped", 1.0f, -1, 0.6f, 4, {2, 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TraceEntity* e = Make("t");
        std::vector<int> runs;
        int pass = 0;
        // The callback captures pass by reference, so it records the number of the pass that is
        // running it.
        const int64_t id = e->StartScheduler([&] { runs.push_back(pass); }, c.interval, c.loopTimes);
        for (pass = 1; pass <= c.passes; ++pass) e->Update(c.dt);
        EXPECT_EQ(runs, c.runPasses);
        EXPECT_EQ(e->mSchedulerList.count(id) == 0, c.goneAtEnd);
        // Every repeating case ends on a run, which restarts the elapsed time at 0.
        if (!c.goneAtEnd) {
            // This check is what proves the overshoot is dropped. With passes of 0.6, carrying the
            // extra 0.2 over would also give runs in passes 2 and 4, but would leave 0.4 here.
            EXPECT_EQ(e->mSchedulerList.at(id)->mTime, 0.0f);
        }
    }
}

// The scene components' timers count differently: loop count 1 runs once, N runs N times.
class SceneTimers : public CustomBehaviour {
  public:
    using CustomBehaviour::StartScheduler;
};

TEST_F(EntityTest, SceneComponentTimersCountDifferently) {
    struct Case {
        int32_t loopTimes;
        int entityRuns;
        int sceneRuns;
    };
    // Both kinds run once for a loop count of 0; from 1 upwards the entity timer runs once more
    // than the scene timer.
    const std::vector<Case> cases = {{0, 1, 1}, {1, 2, 1}, {2, 3, 2}, {3, 4, 3}};
    auto* scene =
        engine::World::Instance().GetActiveScene().CreateObject("timers")->AddComponent<SceneTimers>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loopTimes);
        TraceEntity* e = Make("t");
        int entityRuns = 0;
        int sceneRuns = 0;
        e->StartScheduler([&] { ++entityRuns; }, 1.0f, c.loopTimes);
        scene->StartScheduler([&] { ++sceneRuns; }, 1.0f, c.loopTimes);
        // The scene component's Update takes no time argument, so the frame time is set globally.
        // At 1.0 each pass is one full interval for both kinds of timer.
        engine::Time::deltaTime = 1.0f;
        for (int pass = 0; pass < 10; ++pass) {
            e->Update(1.0f);
            scene->Update();
        }
        EXPECT_EQ(entityRuns, c.entityRuns);
        EXPECT_EQ(sceneRuns, c.sceneRuns);
    }
}

TEST_F(EntityTest, TimerIdsStartAtTwoAndAreSharedByEntitiesOnly) {
    TraceEntity* a = Make("a");
    TraceEntity* b = Make("b");
    // No entity timer may be started before this line, or the expected ids would shift.
    EXPECT_EQ(a->StartScheduler(nullptr, 1, 0), 2);
    EXPECT_EQ(b->StartSchedulerOnce(nullptr, 1), 3);
    auto* scene =
        engine::World::Instance().GetActiveScene().CreateObject("timers")->AddComponent<SceneTimers>();
    // The scene timer gets 2 again and the next entity timer gets 4, so the two kinds count
    // separately.
    EXPECT_EQ(scene->StartScheduler(nullptr, 1, 0), 2);
    EXPECT_EQ(a->StartScheduler(nullptr, 1, 0), 4);
}

TEST_F(EntityTest, PassWalksSnapshotOfTimers) {
    TraceEntity* e = Make("e");
    std::vector<std::string> runs;
    // Declared ahead of its timer and captured by reference, since the first callback needs an id
    // that is assigned only afterwards.
    int64_t later = -1;
    e->StartSchedulerOnce(
        [&] {
            runs.push_back("first");
            e->RemoveScheduler(later);
            e->StartSchedulerOnce([&] { runs.push_back("started"); }, 0);
        },
        1);
    later = e->StartSchedulerOnce([&] { runs.push_back("removed"); }, 1);
    e->Update(1);
    // The removed timer still runs, because the pass walks the timers it found at its start. For
    // the same reason the one started inside the callback waits for the next pass, even with
    // interval 0.
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "removed"}));
    e->Update(0);
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "removed", "started"}));
    // Removing an id that no timer has is harmless.
    e->RemoveScheduler(-1);
    e->StartScheduler(nullptr, 1, -1);
    e->RemoveAllScheduler();
    EXPECT_TRUE(e->mSchedulerList.empty());
}

TEST_F(EntityTest, ThrowingTimerIsLoggedAndThePassGoesOn) {
    TraceEntity* e = Make("e");
    int other = 0;
    const int64_t failing = e->StartSchedulerOnce([] { throw std::runtime_error("timer failed"); }, 0);
    e->StartScheduler([&] { ++other; }, 0, -1);
    e->Update(0.1f);
    EXPECT_TRUE(LogContains("timer failed"));
    EXPECT_EQ(other, 1);
    // A timer that throws still counts as having run, so a one-shot is removed and does not throw
    // again in the next pass.
    EXPECT_EQ(e->mSchedulerList.count(failing), 0u);
}

TEST_F(EntityTest, WaitAsyncCompletesInsideThePassThatReachesItsTime) {
    struct Case {
        const char* name;
        bool integer;
        float seconds;
        int passesBefore;  // 0.5 s passes that leave it waiting
    };
    // Passes of 0.5 s: after three of them 1.5 s have gone and the fourth reaches 2, while for 1.5
    // s the third pass is the one that reaches it.
    const std::vector<Case> cases = {{"integer 2 is two seconds", true, 2, 3}, {"float 1.5", false, 1.5f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TraceEntity* e = Make("e");
        bool resumed = false;
        bool freed = false;
        // The cast selects the integer overload, which counts in whole seconds just as the float
        // one does.
        auto wait = c.integer ? e->WaitAsync(int64_t(c.seconds)) : e->WaitAsync(c.seconds);
        auto task = WaitThenMark(e, wait, &resumed, &freed);
        for (int i = 0; i < c.passesBefore; ++i) e->Update(0.5f);
        EXPECT_FALSE(resumed);
        e->Update(0.5f);
        EXPECT_TRUE(resumed);
        EXPECT_TRUE(freed);
        EXPECT_TRUE(task.IsCompleted());
    }
}

TEST_F(EntityTest, WaitOfDestroyedEntityIsDroppedNeverResumed) {
    TraceEntity* e = Make("e");
    bool resumed = false;
    bool freed = false;
    auto task = WaitThenMark(e, e->WaitAsync(5.0f), &resumed, &freed);
    e->Update(1);
    Entity::Destroy(e);
    // Destroying the entity frees the suspended frame at once, without a further update. The code
    // after the wait does not run, so it cannot touch the destroyed entity, and the task stays
    // incomplete.
    EXPECT_TRUE(freed);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(EntityTest, WaitsStillPendingAtMasterDestroyAreFreed) {
    TraceEntity* parent = Make("p");
    TraceEntity* orphan = Make("o", parent);
    parent->RemoveChild(orphan);  // no longer reached by the tree's teardown
    bool resumed = false;
    bool freed = false;
    auto task = WaitThenMark(orphan, orphan->WaitAsync(5.0f), &resumed, &freed);
    MasterEntity::Destroy();
    EXPECT_EQ(MasterEntity::Instance, nullptr);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(resumed);
    MasterEntity::Create();
    EXPECT_EQ(MasterEntity::LiveEntityCount(), 0);
}

TEST_F(EntityTest, MasterWalkGoesNewestFirstAndSkipsDisabled) {
    TraceEntity* a = Make("a");
    a->AddComponent<TraceComponent>()->label = "a1";
    TraceEntity* b = Make("b");
    b->AddComponent<TraceComponent>()->label = "b1";
    auto* off = b->AddComponent<BaseComponent>();
    off->SetEnable(false);
    EXPECT_TRUE(off->Disable());
    mTrace.clear();
    Master().Update(0.1f);
    // b was made after a, so its component is updated first.
    EXPECT_EQ(mTrace, (std::vector<std::string>{"b1 Update", "a1 Update"}));
}

class AddingComponent : public Vorn::Combat::Component {
  public:
    void Update(float /*dt*/) override {
        // Adds only once: a second AddComponent of the same type on this entity would throw.
        if (added) return;
        added = true;
        // Entity here is the component's pointer to its owner, not the class.
        Entity->AddComponent<TraceComponent>()->label = "late";
    }
    bool added = false;
};

TEST_F(EntityTest, ComponentAddedDuringWalkWaitsForTheNext) {
    TraceEntity* e = Make("e");
    e->AddComponent<AddingComponent>();
    mTrace.clear();
    Master().Update(0.1f);
    // The new component joins the list during the walk but is not updated in it, so the trace
    // stays empty until the second update.
    EXPECT_TRUE(mTrace.empty());
    Master().Update(0.1f);
    EXPECT_EQ(mTrace, std::vector<std::string>{"late Update"});
}

TEST_F(EntityTest, UpdateComponentFlagStopsOnlyTheEntityTimers) {
    TraceEntity* e = Make("e");
    e->AddComponent<TraceComponent>()->label = "c";
    int runs = 0;
    e->StartScheduler([&] { ++runs; }, 0, -1);
    // The entity's timers are driven by its update component, so this flag halts them while the
    // other components keep updating.
    e->GetComponent<Vorn::Combat::UpdateComponent>()->SetEnable(false);
    mTrace.clear();
    Master().Update(0.1f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(mTrace, std::vector<std::string>{"c Update"});
    e->GetComponent<Vorn::Combat::UpdateComponent>()->SetEnable(true);
    Master().Update(0.1f);
    // The pass missed while disabled is not made up: one run, not two.
    EXPECT_EQ(runs, 1);
}

TEST_F(EntityTest, MasterDestroyFreesTheWholeBattle) {
    TraceEntity* root = Make("r");
    for (int i = 0; i < 3; ++i) Make("c", root)->AddComponent<TraceComponent>();
    // One root and three children; the master itself is not counted.
    EXPECT_EQ(MasterEntity::LiveEntityCount(), 4);
    // Create returns the existing master instead of replacing it.
    EXPECT_EQ(MasterEntity::Create(), &Master());
    MasterEntity::Destroy();
    EXPECT_EQ(MasterEntity::Instance, nullptr);
    EXPECT_EQ(MasterEntity::LiveEntityCount(), 0);
    // Destroying without a master does nothing.
    MasterEntity::Destroy();
    MasterEntity* fresh = MasterEntity::Create();
    EXPECT_TRUE(fresh->Entities.empty());
    EXPECT_TRUE(fresh->AllComponents.empty());
}

}  // namespace
