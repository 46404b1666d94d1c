#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;

// The running game: the active scene, the kept root, every component in creation order, the
// routine scheduler and the frame loop.
//
// One frame, in this order:
//   1. input hooks (the back end's events become pointer events)
//   2. fixed steps: scaled frame time fills an accumulator; each whole Time::fixedDeltaTime in it is
//      one step (FixedUpdate of every live component, in the Update order), at most
//      Time::maximumFixedSteps a frame; time left over past that limit is dropped. Each step is
//      followed by its contact pass (the FixedStep hooks: engine/physics/ContactSystem finds the
//      shapes that started and stopped touching and calls their objects' contact hooks), so the
//      contacts of a step are reported before the next step and before Update
//   3. Update of every live component, in creation order (Start first, once)
//   4. routines and detached waits due this frame
//   5. animation hooks (tweens, sprite and skeleton animations)
//   6. objects destroyed during the frame are freed
//   7. a pending scene switch
//   8. draw hooks
// Exceptions thrown by a hook, an Update or a routine are logged and never leave the frame.
class World {
  public:
    enum class Phase { Input, FixedStep, Animation, Draw };
    using SceneBuilder = std::function<void(Scene&)>;
    using SceneLoaded = std::function<void(Scene&)>;

    static World& Instance();
    // Destroys every object, scene, routine and hook (the test harness calls it between tests).
    static void ResetInstance();

    // --- scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Builds the first scene at once (no frame needed).
    bool LoadFirstScene(const std::string& name);
    // Switches at the end of the current frame; false when no scene has that name.
    bool LoadScene(const std::string& name);
    bool IsSceneSwitchPending() const { return !mPendingScene.empty(); }
    Scene& GetActiveScene();
    Scene& GetKeptScene() { return *mKeptScene; }
    // Keeps a root object (or the root of its tree) across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    int AddSceneLoadedListener(SceneLoaded listener);
    void RemoveSceneLoadedListener(int id);
    // Object by path from the roots of the active scene and then of the kept scene.
    GameObject* Find(std::string_view path);

    // --- destruction
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // --- the frame loop
    void Step(float dt);
    int AddPhaseHook(Phase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationQuit();

    // --- routines
    RoutineHandle StartRoutine(Routine routine, Component* owner);
    void StopRoutine(const RoutineHandle& routine);
    void StopRoutines(const Component* owner);
    void ScheduleDetached(std::coroutine_handle<> h, detail::WaitSpec condition);
    size_t RoutineCount() const { return mRoutines.size(); }
    // Routines of one component still waiting to run.
    size_t RoutineCountOf(const Component* owner) const;

    // Called by GameObject: components enter the update order when attached.
    void RegisterComponent(Component* c);
    // Called when a component may have become active and enabled (attached, enabled, or its object
    // active in the hierarchy): the update passes visit it again. They drop, at the start of each
    // pass, the components that are not, so hidden subtrees cost nothing per frame.
    void MarkRunnable(Component* c);
    // Called when listed components may have stopped being active and enabled (disabled, their
    // object made inactive in the hierarchy, destroyed): the next pass drops them. Until then the
    // passes neither look for such components nor ask the listed ones whether they still run.
    void NoteDeactivation() { ++mDeactivations; }
    void ScheduleFree(GameObject* object) { mToFree.push_back(object); }
    void ScheduleFree(Component* c) { mComponentsToFree.push_back(c); }

    ~World();

  private:
    World();
    struct RoutineEntry;
    void Teardown();
    void RunHooks(Phase phase);
    void RunFixedSteps();
    // Calls a lifecycle step on every component live at the start of the pass, Start first.
    // stepBit is the step's Component::Step bit.
    void RunLive(void (Component::*step)(), uint8_t stepBit);
    void MergeRunnable();
    void PruneRunnable();
    void ResumeRoutines();
    bool IsDue(detail::WaitSpec& condition);
    void FreeDestroyed();
    void SwitchScene();
    void BuildScene(const std::string& name);
    void DestroyAllIn(Scene& scene);

    std::map<std::string, SceneBuilder> mBuilders;
    std::unique_ptr<Scene> mActiveScene;
    std::unique_ptr<Scene> mKeptScene;
    std::string mPendingScene;
    std::vector<std::pair<int, SceneLoaded>> mSceneLoaded;

    std::vector<Component*> mComponents;
    uint64_t mNextSerial = 0;
    // A listed component with its serial and the steps it has still to run, kept beside it so a
    // pass reads the component itself only to run it.
    struct Runnable {
        uint64_t serial;
        Component* component;
        uint8_t steps;
    };
    // Every component active and enabled at the start of the pass or marked since, by serial; the
    // marked ones wait in mRunnableAdded until merged. mRunnableVersion rises on every change.
    std::vector<Runnable> mRunnable;
    std::vector<Runnable> mRunnableAdded;
    uint64_t mRunnableVersion = 0;
    // Deactivations noted so far, and their count when mRunnable was last pruned.
    uint64_t mDeactivations = 0;
    uint64_t mPrunedAt = 0;
    double mFixedTime = 0;  // scaled time not yet run as fixed steps
    std::vector<GameObject*> mToFree;
    std::vector<Component*> mComponentsToFree;

    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> mHooks;
    int mNextId = 1;

    std::vector<std::unique_ptr<RoutineEntry>> mRoutines;
};

}  // namespace engine
