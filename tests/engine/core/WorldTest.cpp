/*
 * Checks the world that owns the scenes, objects and components and drives them frame by frame.
 * Probe components append each call they receive to one shared list, so a test builds objects,
 * steps frames and compares the list with the expected sequence. The tests cover the life cycle,
 * destruction and handles, scene switches, the order of phases, fixed steps, and changes made
 * while an update pass is running. Calls made during construction are recorded too, so tests clear
 * the list where only later ones count.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by the recording components in this file. The fixture empties it before each test, and
// tests that loop over cases empty it again for each case.
std::vector<std::string> gEvents;

class Probe : public Component {
  public:
    explicit Probe(std::string tag) : mTag(std::move(tag)) {}
    void Awake() override { gEvents.push_back(mTag + ".Awake"); }
    void Start() override { gEvents.push_back(mTag + ".Start"); }
    void Update() override { gEvents.push_back(mTag + ".Update"); }
    void OnEnable() override { gEvents.push_back(mTag + ".OnEnable"); }
    void OnDisable() override { gEvents.push_back(mTag + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(mTag + ".OnDestroy"); }
    std::string mTag;
};

class Thrower : public Component {
  public:
    void Update() override { throw std::runtime_error("boom"); }
};

class WorldTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents.clear();
    }
    // Asks for the active scene on each call, because a scene switch or a reset of the world would
    // leave a kept reference pointing to the old one.
    Scene& S() { return World::Instance().GetActiveScene(); }
};

TEST_F(WorldTest, LifecycleRunsAwakeOnCreationStartBeforeFirstUpdateInCreationOrder) {
    auto* a = S().CreateObject("a");
    a->AddComponent<Probe>("A");
    auto* b = S().CreateObject("b");
    b->AddComponent<Probe>("B");
    // Awake and OnEnable have already run inside AddComponent, before any frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    gEvents.clear();
    Step();
    // Each component starts right before its own first update, not in a separate pass: A has
    // updated before B starts.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Start", "A.Update", "B.Start", "B.Update"}));
    gEvents.clear();
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Update", "B.Update"}));
}

TEST_F(WorldTest, InactiveObjectDefersAwakeAndDoesNotUpdate) {
    auto* a = S().CreateObject("a");
    a->SetActive(false);
    // Adding to an inactive object calls nothing yet; Awake and OnEnable come when the object is
    // first activated.
    a->AddComponent<Probe>("A");
    Step();
    EXPECT_TRUE(gEvents.empty());
    a->SetActive(true);
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update"}));
    gEvents.clear();
    a->SetActive(false);
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.OnDisable"}));
}

TEST_F(WorldTest, DestroyEmptiesHandlesAtOnceAndFreesAtFrameEnd) {
    auto* a = S().CreateObject("a");
    auto* child = a->CreateChild("child");
    auto* probe = child->AddComponent<Probe>("C");
    // The handles watch the child and its component, while the parent is what gets destroyed, so
    // this also checks that destruction reaches down the tree.
    Handle<Probe> h(probe);
    Handle<GameObject> ho(child);
    World::Instance().Destroy(a);
    EXPECT_FALSE(h);
    EXPECT_FALSE(ho);
    EXPECT_EQ(S().Find("a"), nullptr);
    EXPECT_EQ(gEvents.back(), "C.OnDestroy");
    gEvents.clear();
    // The frame end frees the memory without a second round of callbacks.
    Step();
    EXPECT_TRUE(gEvents.empty());
    EXPECT_TRUE(S().GetRootObjects().empty());
}

// A handle made before the destruction, and one first asked for after it (the object never had an
// observer before), both read null.
TEST_F(WorldTest, HandlesMadeBeforeOrFirstAfterADestructionReadNull) {
    GameObject* seen = S().CreateObject("seen");
    GameObject* unseen = S().CreateObject("unseen");
    Probe* probe = unseen->AddComponent<Probe>("U");
    Handle<GameObject> early(seen);
    Handle<GameObject> again(seen);
    // Handles to one object share one control block, so clearing it empties them all.
    EXPECT_EQ(early.Control(), again.Control());
    EXPECT_EQ(early.Get(), seen);
    World::Instance().Destroy(seen);
    World::Instance().Destroy(unseen);
    EXPECT_FALSE(early);
    EXPECT_FALSE(again);
    // The raw pointers can still be used here because the memory is freed only at the end of the
    // frame. These checks must therefore stay before the Step below.
    EXPECT_FALSE(Handle<GameObject>(unseen));
    EXPECT_FALSE(Handle<Probe>(probe));
    EXPECT_EQ(unseen->Control()->object, nullptr);
    EXPECT_EQ(probe->Control()->object, nullptr);
    Step();
    EXPECT_FALSE(early);
    EXPECT_TRUE(S().GetRootObjects().empty());
}

TEST_F(WorldTest, ThrowingUpdateIsLoggedAndOthersStillRun) {
    // The throwing object is created first, so its update fails before the probe's turn comes.
    S().CreateObject("t")->AddComponent<Thrower>();
    S().CreateObject("p")->AddComponent<Probe>("P");
    Step();
    EXPECT_TRUE(LogContains("boom"));
    EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "P.Update"), gEvents.end());
}

TEST_F(WorldTest, SceneSwitchKeepsKeptObjectsAndDestroysTheRest) {
    // Registering only stores the function that fills the scene; it runs when the scene is loaded.
    World::Instance().RegisterScene("One",
                                    [](Scene& s) { s.CreateObject("first")->AddComponent<Probe>("1"); });
    World::Instance().RegisterScene("Two", [](Scene& s) { s.CreateObject("second"); });
    ASSERT_TRUE(World::Instance().LoadFirstScene("One"));
    auto* kept = S().CreateObject("kept");
    World::Instance().DontDestroyOnLoad(kept);
    std::vector<std::string> loaded;
    // Added after the first scene was loaded, so "One" does not appear in the list.
    World::Instance().AddSceneLoadedListener([&](Scene& s) { loaded.push_back(s.GetName()); });
    EXPECT_TRUE(World::Instance().LoadScene("Two"));
    // An unknown name is refused and does not replace the pending switch to "Two".
    EXPECT_FALSE(World::Instance().LoadScene("Nope"));
    EXPECT_EQ(S().GetName(), "One");  // the switch waits for the end of the frame
    Step();
    EXPECT_EQ(S().GetName(), "Two");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Two"}));
    EXPECT_NE(World::Instance().Find("kept"), nullptr);
    EXPECT_NE(World::Instance().Find("second"), nullptr);
    EXPECT_EQ(World::Instance().Find("first"), nullptr);
}

TEST_F(WorldTest, FrameRunsPhasesInDocumentedOrder) {
    std::vector<std::string> order;
    auto& w = World::Instance();
    // The hooks are added out of order on purpose, so the sequence below comes from the phases and
    // not from registration.
    w.AddPhaseHook(World::Phase::Draw, [&] { order.push_back("draw"); });
    w.AddPhaseHook(World::Phase::Animation, [&] { order.push_back("anim"); });
    w.AddPhaseHook(World::Phase::Input, [&] { order.push_back("input"); });
    struct U : Component {
        std::vector<std::string>* o;
        void FixedUpdate() override { o->push_back("fixed"); }
        void Update() override { o->push_back("update"); }
    };
    // The pointer is set right after creation because the component's steps use it without a
    // check.
    S().CreateObject("u")->AddComponent<U>()->o = &order;
    // A frame of exactly one fixed delta gives one fixed step, so "fixed" appears once.
    Step(1, Time::fixedDeltaTime);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "fixed", "update", "anim", "draw"}));
}

// Counts fixed steps and the time step each one reads.
class FixedProbe : public Component {
  public:
    explicit FixedProbe(std::string tag = "F") : mTag(std::move(tag)) {}
    void Start() override { gEvents.push_back(mTag + ".Start"); }
    void FixedUpdate() override {
        gEvents.push_back(mTag + ".Fixed");
        ++steps;
        lastDelta = Time::deltaTime;
    }
    void Update() override { gEvents.push_back(mTag + ".Update"); }
    std::string mTag;
    int steps = 0;
    float lastDelta = 0;
};

TEST_F(WorldTest, FixedStepsRunFromAccumulatedScaledTime) {
    struct Case {
        const char* what;
        float timeScale;
        std::vector<float> frames;
        std::vector<int> stepsPerFrame;
    };
    // A step is 0.02 s and unused time carries over. At 1/60 s the first frame holds 0.0167, too
    // little; the second reaches 0.0333, runs one step and keeps 0.0133. A frame of 0.07 runs
    // three steps and keeps 0.01, which the next 0.01 completes. The stall of 0.25 would need
    // twelve steps but stops at five, and the remainder is dropped: the next frame holds just 0.01
    // and runs none.
    const Case cases[] = {
        {"60 frames a second: five steps in six frames",
         1,
         {1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f},
         {0, 1, 1, 1, 1, 1}},
        {"one step a frame at 50 a second", 1, {0.02f, 0.02f, 0.02f}, {1, 1, 1}},
        {"several steps in a long frame", 1, {0.07f, 0.01f}, {3, 1}},
        {"a stall runs the limit and drops the rest", 1, {0.25f, 0.01f, 0.01f}, {5, 0, 1}},
        {"time scale halves the steps", 0.5f, {0.02f, 0.02f, 0.02f, 0.02f}, {0, 1, 0, 1}},
        {"paused time runs none", 0, {0.1f, 0.1f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new world and clock, or time left over from the previous case could
        // add a step. The time scale is set after the clock's reset, so that the reset cannot undo
        // it.
        World::ResetInstance();
        Time::Reset();
        Time::timeScale = c.timeScale;
        auto* probe = World::Instance().GetActiveScene().CreateObject("f")->AddComponent<FixedProbe>();
        std::vector<int> steps;
        for (float dt : c.frames) {
            // The probe counts from its creation, so the difference gives the steps of this one
            // frame.
            const int before = probe->steps;
            Step(1, dt);
            steps.push_back(probe->steps - before);
        }
        EXPECT_EQ(steps, c.stepsPerFrame);
    }
}

TEST_F(WorldTest, FixedStepsReadTheFixedDeltaAndCallLiveComponentsInUpdateOrderAfterStart) {
    auto* a = S().CreateObject("a")->AddComponent<FixedProbe>("A");
    auto* off = S().CreateObject("off");
    off->AddComponent<FixedProbe>("Off");
    off->SetActive(false);
    S().CreateObject("b")->AddComponent<FixedProbe>("B");
    // 0.045 s holds two fixed steps of 0.02 and leaves 0.005.
    Step(1, 0.045f);
    // Start comes right before a component's first fixed step, so A has already taken its step
    // when B starts. The second fixed step then visits both again before any update runs. The
    // hidden "Off" adds nothing.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Start", "A.Fixed", "B.Start", "B.Fixed", "A.Fixed",
                                                 "B.Fixed", "A.Update", "B.Update"}));
    // During a fixed step deltaTime reads as the fixed delta; it is set back to the frame's own
    // step afterwards.
    EXPECT_FLOAT_EQ(a->lastDelta, Time::fixedDeltaTime);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.045f);  // the frame's own step once the fixed steps ran
}

TEST_F(WorldTest, TimeScalesDeltaButNotUnscaled) {
    Time::timeScale = 0.5f;
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
    EXPECT_EQ(Time::frameCount, 1);
}

TEST_F(WorldTest, FindWalksPathsAndWorldPositionComposes) {
    auto* root = S().CreateObject("Root");
    auto* a = root->CreateChild("A");
    auto* b = a->CreateChild("B");
    EXPECT_EQ(S().Find("Root/A/B"), b);
    EXPECT_EQ(root->Find("A/B"), b);
    EXPECT_EQ(b->GetPath(), "Root/A/B");
    root->GetTransform().localPosition = {10, 0, 0};
    a->GetTransform().localScale = {2, 2, 1};
    b->GetTransform().localPosition = {1, 1, 0};
    // The local (1, 1) is doubled by the scale of A to (2, 2), and the root's offset of 10 gives
    // (12, 2).
    EXPECT_EQ(b->GetWorldPosition(), (Vector3{12, 2, 0}));
    b->SetWorldPosition({14, 4, 0});
    // Setting goes the other way: (14, 4) less the root's (10, 0) is (4, 4), and halving for the
    // scale gives (2, 2).
    EXPECT_EQ(b->GetTransform().localPosition, (Vector3{2, 2, 0}));
}

}  // namespace

// The kept active-in-hierarchy flag and path answer as a walk up the parents would, after every
// change that can alter them.
TEST_F(WorldTest, ActiveStateAndPathFollowSetActiveReparentingRenameAndDestruction) {
    auto* root = S().CreateObject("Root");
    auto* a = root->CreateChild("A");
    auto* b = a->CreateChild("B");
    auto* other = S().CreateObject("Other");
    EXPECT_EQ(b->GetPath(), "Root/A/B");
    root->SetActive(false);
    EXPECT_FALSE(b->IsActiveInHierarchy());
    // A child made under an inactive ancestor has to take over that state at creation, not at the
    // next change.
    auto* c = b->CreateChild("C");
    EXPECT_FALSE(c->IsActiveInHierarchy());
    // Moving the branch under an active parent makes C active again, two levels below the object
    // that was moved.
    a->SetParent(other);
    EXPECT_TRUE(c->IsActiveInHierarchy());
    EXPECT_EQ(c->GetPath(), "Other/A/B/C");
    // The kept path of a grandchild must follow the rename of an object above it.
    a->SetName("A2");
    EXPECT_EQ(c->GetPath(), "Other/A2/B/C");
    b->SetParent(root);
    EXPECT_FALSE(c->IsActiveInHierarchy());
    EXPECT_EQ(c->GetPath(), "Root/B/C");
    root->SetActive(true);
    EXPECT_TRUE(c->IsActiveInHierarchy());
    // There is no Step after this, so the destroyed objects are still in memory and can be asked
    // for their state.
    World::Instance().Destroy(b);
    EXPECT_FALSE(b->IsActiveInHierarchy());
    EXPECT_FALSE(c->IsActiveInHierarchy());
}

// An update that acts once on other objects: the pass must see what it changed, in creation order.
class WorldTestActor : public Component {
  public:
    void Update() override {
        gEvents.push_back("Actor.Update");
        // The action is taken out of the member before it runs, so it happens in one update only
        // and later frames just record the update.
        if (mAct) std::exchange(mAct, nullptr)();
    }
    std::function<void()> mAct;
};

TEST_F(WorldTest, UpdatePassSeesWhatEarlierUpdatesShowHideEnableAndCreate) {
    struct Case {
        const char* name;
        // Makes the objects after the actor's component and gives the actor its action.
        std::function<void(Scene&, WorldTestActor&)> build;
        std::vector<std::string> firstFrame;  // with what the building itself called
        std::vector<std::string> secondFrame;
    };
    // The probe sits in a child of an inactive group, so it records nothing until the group is
    // shown.
    const auto hiddenProbe = [](Scene& s, const char* tag) {
        GameObject* group = s.CreateObject(std::string(tag) + "Group");
        group->SetActive(false);
        group->CreateChild(tag)->AddComponent<Probe>(tag);
        return group;
    };
    const std::vector<Case> cases{
        {"later hidden object shown",
         [&](Scene& s, WorldTestActor& actor) {
             GameObject* group = hiddenProbe(s, "L");
             actor.mAct = [group] { group->SetActive(true); };
         },
         {"Actor.Update", "L.Awake", "L.OnEnable", "L.Start", "L.Update"},
         {"Actor.Update", "L.Update"}},
        {"later component disabled, then enabled",
         [](Scene& s, WorldTestActor& actor) {
             Probe* probe = s.CreateObject("p")->AddComponent<Probe>("P");
             // Disabled before the first frame: it has been awake and enabled once, but Start has
             // not run yet.
             probe->SetEnabled(false);
             actor.mAct = [probe] { probe->SetEnabled(true); };
         },
         {"P.Awake", "P.OnEnable", "P.OnDisable", "Actor.Update", "P.OnEnable", "P.Start", "P.Update"},
         {"Actor.Update", "P.Update"}},
        {"later object hidden",
         [](Scene& s, WorldTestActor& actor) {
             GameObject* p = s.CreateObject("p");
             p->AddComponent<Probe>("P");
             actor.mAct = [p] { p->SetActive(false); };
         },
         {"P.Awake", "P.OnEnable", "Actor.Update", "P.OnDisable"},
         {"Actor.Update"}},
        {"later object destroyed",
         [](Scene& s, WorldTestActor& actor) {
             GameObject* p = s.CreateObject("p");
             p->AddComponent<Probe>("P");
             actor.mAct = [p] { World::Instance().Destroy(p); };
         },
         {"P.Awake", "P.OnEnable", "Actor.Update", "P.OnDisable", "P.OnDestroy"},
         {"Actor.Update"}},
        {"later component destroyed after a hidden object was made",
         [&](Scene& s, WorldTestActor& actor) {
             Probe* probe = s.CreateObject("p")->AddComponent<Probe>("P");
             // Captures the helper by reference, which works because the action runs in a Step
             // inside this test. The probe destroyed here is still ahead in the pass, and a new
             // hidden component has just been added behind it.
             actor.mAct = [&s, &hiddenProbe, probe] {
                 hiddenProbe(s, "H");
                 World::Instance().Destroy(probe);
             };
         },
         {"P.Awake", "P.OnEnable", "Actor.Update", "P.OnDisable", "P.OnDestroy"},
         {"Actor.Update"}},
        {"object made during the pass starts next frame",
         [](Scene& s, WorldTestActor& actor) {
             // The new object gets Awake and OnEnable at once, but the running pass does not visit
             // it.
             actor.mAct = [&s] { s.CreateObject("n")->AddComponent<Probe>("N"); };
         },
         {"Actor.Update", "N.Awake", "N.OnEnable"},
         {"N.Start", "Actor.Update", "N.Update"}},  // started by the fixed step before the updates
    };
    for (const Case& c : cases) {
        World::ResetInstance();
        gEvents.clear();
        // The actor is made while the arguments are evaluated, before the build function runs. It
        // therefore comes first in creation order, and the objects the case makes are later in the
        // pass.
        c.build(S(), *S().CreateObject("actor")->AddComponent<WorldTestActor>());
        Step();
        EXPECT_EQ(gEvents, c.firstFrame) << c.name;
        gEvents.clear();
        Step();
        EXPECT_EQ(gEvents, c.secondFrame) << c.name;
    }
}

TEST_F(WorldTest, AnObjectShownDuringThePassBeforeTheUpdaterWaitsForTheNextFrame) {
    GameObject* group = S().CreateObject("group");
    group->SetActive(false);
    group->AddComponent<Probe>("E");
    // The group was created before the actor, so the pass has already gone by its place when it is
    // shown.
    S().CreateObject("actor")->AddComponent<WorldTestActor>()->mAct = [group] { group->SetActive(true); };
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Actor.Update", "E.Awake", "E.OnEnable"}));
    gEvents.clear();
    Step();
    // From the next frame on the probe runs at its own place, ahead of the actor that showed it.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"E.Start", "E.Update", "Actor.Update"}));
}

// The order depends on creation and not on activation: B returns between A and C, although it was
// shown last, and does not start a second time.
TEST_F(WorldTest, AHiddenObjectShownAgainKeepsItsPlaceInTheUpdateOrder) {
    S().CreateObject("a")->AddComponent<Probe>("A");
    GameObject* b = S().CreateObject("b");
    b->AddComponent<Probe>("B");
    S().CreateObject("c")->AddComponent<Probe>("C");
    Step();
    b->SetActive(false);
    Step();
    b->SetActive(true);
    gEvents.clear();
    Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Update", "B.Update", "C.Update"}));
}

// The passes drop stopped components only after something was disabled, hidden or destroyed;
// quiet frames in between must not let a stopped one run or keep a restarted one out.
TEST_F(WorldTest, ComponentsStoppedAfterQuietFramesAreNotRunAndRestartedOnesAre) {
    auto* actor = S().CreateObject("actor")->AddComponent<WorldTestActor>();
    Probe* a = S().CreateObject("a")->AddComponent<Probe>("A");
    GameObject* b = S().CreateObject("b");
    b->AddComponent<Probe>("B");
    Probe* c = S().CreateObject("c")->AddComponent<Probe>("C");
    // Runs one frame and returns only its updates, so callbacks caused by enabling or destroying
    // stay out of the comparisons.
    const auto frame = [&] {
        gEvents.clear();
        Step();
        std::erase_if(gEvents, [](const std::string& e) { return !e.ends_with(".Update"); });
        return gEvents;
    };
    using Events = std::vector<std::string>;
    // Two frames in which nothing stops, so the change that follows comes after a quiet spell.
    frame();
    frame();
    a->SetEnabled(false);
    EXPECT_EQ(frame(), (Events{"Actor.Update", "B.Update", "C.Update"}));
    // The second frame checks that a component dropped from the pass stays out when nothing new
    // has changed.
    EXPECT_EQ(frame(), (Events{"Actor.Update", "B.Update", "C.Update"}));
    a->SetEnabled(true);
    EXPECT_EQ(frame(), (Events{"Actor.Update", "A.Update", "B.Update", "C.Update"}));
    // C is disabled in the middle of the pass by the actor ahead of it, so it must already be
    // missing from this same frame.
    actor->mAct = [c] { c->SetEnabled(false); };
    EXPECT_EQ(frame(), (Events{"Actor.Update", "A.Update", "B.Update"}));
    EXPECT_EQ(frame(), (Events{"Actor.Update", "A.Update", "B.Update"}));
    actor->mAct = [b] { b->SetActive(false); };
    EXPECT_EQ(frame(), (Events{"Actor.Update", "A.Update"}));
    // One component returns and another goes before the same frame. B is still hidden, so only C
    // joins the actor.
    c->SetEnabled(true);
    World::Instance().Destroy(a);
    EXPECT_EQ(frame(), (Events{"Actor.Update", "C.Update"}));
    // B was hidden for several frames and takes its old place before C.
    b->SetActive(true);
    EXPECT_EQ(frame(), (Events{"Actor.Update", "B.Update", "C.Update"}));
}

class WorldTestStartOnly : public Component {
  public:
    void Start() override { gEvents.push_back("S.Start"); }
};

class WorldTestFixedOnly : public Component {
  public:
    void FixedUpdate() override { gEvents.push_back("F.Fixed"); }
};

class WorldTestUpdater : public Component {
  public:
    void Update() override { gEvents.push_back("I.Update"); }
};

// Its Update is its base's.
class WorldTestInherited : public WorldTestUpdater {
  public:
    void OnEnable() override { gEvents.push_back("I.OnEnable"); }
};

// The overrides are private, yet a call through the base class still reaches them. Finding out
// which steps a class defines must not depend on access either.
class WorldTestPrivateSteps : public Component {
  private:
    void Start() override { gEvents.push_back("P.Start"); }
    void FixedUpdate() override { gEvents.push_back("P.Fixed"); }
};

class WorldTestNoSteps : public Component {
  public:
    void OnEnable() override { gEvents.push_back("N.OnEnable"); }
};

// The passes visit a component only for the steps its class defines, wherever on the way from
// Component it is declared; Start still comes once, before the first step.
TEST_F(WorldTest, EachPassRunsTheStepsAComponentsClassDefines) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        // The frame of 0.045 s runs two fixed steps and leaves 0.005; the next one of 0.02 makes
        // 0.025 and runs one.
        std::vector<std::string> firstFrame;   // two fixed steps, with what adding called
        std::vector<std::string> secondFrame;  // one fixed step
    };
    const std::vector<Case> cases{
        {"Start only", [](GameObject& o) { o.AddComponent<WorldTestStartOnly>(); }, {"S.Start"}, {}},
        {"FixedUpdate only",
         [](GameObject& o) { o.AddComponent<WorldTestFixedOnly>(); },
         {"F.Fixed", "F.Fixed"},
         {"F.Fixed"}},
        {"Update from the base",
         [](GameObject& o) { o.AddComponent<WorldTestInherited>(); },
         {"I.OnEnable", "I.Update"},
         {"I.Update"}},
        {"private steps",
         [](GameObject& o) { o.AddComponent<WorldTestPrivateSteps>(); },
         {"P.Start", "P.Fixed", "P.Fixed"},
         {"P.Fixed"}},
        {"no steps", [](GameObject& o) { o.AddComponent<WorldTestNoSteps>(); }, {"N.OnEnable"}, {}},
        {"all in one object, in the order added",
         [](GameObject& o) {
             o.AddComponent<WorldTestNoSteps>();
             o.AddComponent<WorldTestPrivateSteps>();
             o.AddComponent<WorldTestInherited>();
             o.AddComponent<WorldTestStartOnly>();
         },
         {"N.OnEnable", "I.OnEnable", "P.Start", "P.Fixed", "S.Start", "P.Fixed", "I.Update"},
         {"P.Fixed", "I.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::ResetInstance();
        // Clears the clock along with the world, so that each case gets the same number of fixed
        // steps.
        Time::Reset();
        gEvents.clear();
        // OnEnable is recorded already here, which is why the expected first frame begins with it.
        c.add(*S().CreateObject("o"));
        Step(1, 0.045f);
        EXPECT_EQ(gEvents, c.firstFrame);
        gEvents.clear();
        Step(1, 0.02f);
        EXPECT_EQ(gEvents, c.secondFrame);
    }
}
