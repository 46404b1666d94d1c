/*
 * Runs the game as one lazily made instance whose Step sets the clock, then drives hooks,
 * component passes, routines, frees and scene switches. Destruction has two stages: Destroy marks
 * and queues, and FreeDestroyed later drops the list entries and releases the memory, so a pass
 * can still read a component destroyed under it. Component passes walk a list sorted by serial,
 * with additions merged in and removals prompted by a deactivation counter. Routines live in heap
 * entries whose addresses hold while their list grows.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::unique_ptr<World>& Slot() {
    static std::unique_ptr<World> world;
    return world;
}

template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    } catch (...) {
        Log::Exception("unknown exception");
    }
}

}  // namespace

// One scheduled coroutine. A routine's entry owns its frame and reads the wait from the promise,
// where co_await wrote it; a detached entry carries its own wait. The running flag covers the time
// inside resume(), when the frame must not be destroyed.
struct World::RoutineEntry {
    std::coroutine_handle<> handle;
    Routine::promise_type* promise = nullptr;  // null for a detached wait, whose frame we do not own
    detail::WaitSpec detachedSpec;
    const Component* owner = nullptr;
    std::shared_ptr<detail::ObjectControl> ownerControl;
    bool running = false;
    bool cancelled = false;
    bool finished = false;

    detail::WaitSpec& Spec() { return promise ? promise->wait : detachedSpec; }
    // An entry without an owner counts as alive until cancelled. With an owner, the shared control
    // block is asked rather than the owner pointer, which may dangle by then.
    bool OwnerAlive() const { return !cancelled && (!owner || (ownerControl && ownerControl->object)); }
    void Destroy() {
        // A detached handle is just forgotten here, since its frame is freed by the coroutine's
        // own final step.
        if (promise && handle) handle.destroy();
        handle = {};
        finished = true;
    }
};

namespace detail {
void ScheduleDetached(std::coroutine_handle<> h, WaitSpec condition) {
    World::Instance().ScheduleDetached(h, std::move(condition));
}
int64_t CurrentFrame() {
    return Time::frameCount;
}
void LogTaskException() {
    try {
        // A bare throw rethrows the exception being handled, so this must be called while one is
        // active, as it is inside unhandled_exception.
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    } catch (...) {
        Log::Exception("unknown exception in task");
    }
}
}  // namespace detail

void Routine::promise_type::unhandled_exception() {
    state->failure = std::current_exception();
    detail::LogTaskException();
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    h.promise().wait = {detail::WaitSpec::Kind::Routine, detail::CurrentFrame(), 0, nullptr, mState};
}

World::World()
    : mActiveScene(std::make_unique<Scene>("")), mKeptScene(std::make_unique<Scene>("DontDestroyOnLoad")) {}

World::~World() {
    Teardown();
}

// Objects go first, because destroying their components also stops the routines those own. The
// loop then ends what is left, such as routines without an owner and detached waits.
void World::Teardown() {
    DestroyAllIn(*mActiveScene);
    DestroyAllIn(*mKeptScene);
    for (auto& r : mRoutines) {
        // Detached frames are suspended only on their wait here, so ending the run may free them.
        if (!r->promise && r->handle) r->handle.destroy();
        r->Destroy();
    }
    mRoutines.clear();
}

World& World::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new World());
    return *slot;
}

void World::ResetInstance() {
    // Objects are destroyed while the world is still the instance, so OnDestroy code that reaches
    // World::Instance() finds this one rather than making a new one.
    if (Slot()) Slot()->Teardown();
    // reset() empties the slot before the destructor runs, so the destructor's own Teardown should
    // find the objects and routines already gone.
    Slot().reset();
}

// ---- scenes -------------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    mBuilders[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
    return mBuilders.count(name) > 0;
}

bool World::LoadFirstScene(const std::string& name) {
    if (!HasScene(name)) return false;
    BuildScene(name);
    return true;
}

bool World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("no scene named " + name);
        return false;
    }
    // A second call before the switch replaces the first, so the last scene asked for wins.
    mPendingScene = name;
    return true;
}

Scene& World::GetActiveScene() {
    return *mActiveScene;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->GetParent()) object = object->GetParent();
    if (object->mScene == mKeptScene.get()) return;
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    mKeptScene->mRoots.push_back(std::move(owned));
    // Every object stores its scene, so the whole subtree is repointed, using an explicit stack
    // instead of recursion.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->mScene = mKeptScene.get();
        for (auto& c : o->mChildren) stack.push_back(c.get());
    }
}

int World::AddSceneLoadedListener(SceneLoaded listener) {
    // Listeners and phase hooks draw ids from the same counter, so an id is unique across both.
    mSceneLoaded.emplace_back(mNextId, std::move(listener));
    return mNextId++;
}

void World::RemoveSceneLoadedListener(int id) {
    std::erase_if(mSceneLoaded, [id](auto& p) { return p.first == id; });
}

GameObject* World::Find(std::string_view path) {
    if (GameObject* o = mActiveScene->Find(path)) return o;
    return mKeptScene->Find(path);
}

// Callers check HasScene first; otherwise the map's operator[] would insert an empty builder for
// an unknown name. The new scene is already active when its builder runs, so GetActiveScene and
// Find work inside it.
void World::BuildScene(const std::string& name) {
    DestroyAllIn(*mActiveScene);
    mActiveScene = std::make_unique<Scene>(name);
    mBuilders[name](*mActiveScene);
    // The copy lets a listener add or remove listeners during the loop; such changes count from
    // the next load.
    auto listeners = mSceneLoaded;
    for (auto& entry : listeners) Guarded([&] { entry.second(*mActiveScene); });
}

void World::SwitchScene() {
    if (mPendingScene.empty()) return;
    // The name is taken out before building, so a LoadScene call from the builder or a listener
    // stays pending for the next frame's switch.
    const std::string name = std::exchange(mPendingScene, {});
    Guarded([&] { BuildScene(name); });
}

void World::DestroyAllIn(Scene& scene) {
    for (GameObject* root : scene.GetRootObjects()) Destroy(root);
    FreeDestroyed();
}

// ---- destruction --------------------------------------------------------------------------------

void World::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    object->MarkDestroyedTree();  // notes the deactivation of each object that had listed components
    mToFree.push_back(object);
}

void World::Destroy(Component* c) {
    if (!c || c->IsDestroyed()) return;
    // This counts only for a listed component; the changed counter makes the next pass check the
    // list again.
    if (c->mRunnable) NoteDeactivation();
    if (c->mLive) {
        // Cleared before the call, so a nested Destroy from OnDisable does not run OnDisable
        // again.
        c->mLive = false;
        Guarded([c] { c->OnDisable(); });
    }
    if (c->mAwoken) Guarded([c] { c->OnDestroy(); });
    StopRoutines(c);
    // Marked after the callbacks, which therefore still see a component that is not destroyed. The
    // memory stays until FreeDestroyed.
    c->MarkDestroyed();
    if (c->mGameObject) ++c->mGameObject->mComponentRevision;
    mComponentsToFree.push_back(c);
}

void World::FreeDestroyed() {
    if (mToFree.empty() && mComponentsToFree.empty()) return;
    // All lists drop their pointers before anything is freed, since these tests read the
    // components themselves.
    std::erase_if(mComponents, [](Component* c) { return c->IsDestroyed(); });
    const auto destroyed = [](const Runnable& r) { return r.component->IsDestroyed(); };
    std::erase_if(mRunnableAdded, destroyed);
    if (std::erase_if(mRunnable, destroyed) > 0) ++mRunnableVersion;
    // Free only the topmost destroyed objects; each frees its subtree. Decide before freeing.
    std::vector<GameObject*> tops;
    // If a parent and its child were both destroyed, both may be queued, but only the parent is
    // kept here; freeing the child as well would free it twice.
    for (GameObject* o : mToFree)
        if (!o->GetParent() || !o->GetParent()->IsDestroyed()) tops.push_back(o);
    std::vector<Component*> comps;
    // A component on a destroyed object is skipped, because it goes with that object.
    for (Component* c : mComponentsToFree)
        if (!c->mGameObject->IsDestroyed()) comps.push_back(c);
    // Emptied before the frees, so anything a destructor queues waits for the next call.
    mToFree.clear();
    mComponentsToFree.clear();
    for (Component* c : comps) {
        auto& list = c->mGameObject->mComponents;
        std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    for (GameObject* o : tops) o->DetachFromOwner().reset();
}

// ---- frame loop ---------------------------------------------------------------------------------

int World::AddPhaseHook(Phase phase, std::function<void()> hook) {
    mHooks.push_back({mNextId, phase, std::move(hook)});
    return mNextId++;
}

void World::RemovePhaseHook(int id) {
    std::erase_if(mHooks, [id](auto& h) { return h.id == id; });
}

void World::RunHooks(Phase phase) {
    // The size is read again each turn, so a hook added for this phase during the loop still runs
    // in it.
    for (size_t i = 0; i < mHooks.size(); ++i) {
        if (mHooks[i].phase != phase) continue;
        // Copied because the hook may remove itself or add others, which would move or destroy the
        // stored function while it runs.
        auto fn = mHooks[i].fn;
        Guarded(fn);
    }
}

// The clock is set first so that all later stages read this frame's values. With dt 0.1 and
// timeScale 0.5, deltaTime is 0.05 while unscaledDeltaTime stays 0.1. Raising frameCount is what
// lets waits begun in the last frame come due.
void World::Step(float dt) {
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;
    Time::realtimeSinceStartup += dt;
    ++Time::frameCount;

    RunHooks(Phase::Input);
    RunFixedSteps();
    RunLive(&Component::Update, Component::kUpdate);
    ResumeRoutines();
    RunHooks(Phase::Animation);
    FreeDestroyed();
    SwitchScene();
    RunHooks(Phase::Draw);
}

// With a step of 0.02, a frame of 0.05 runs two steps and carries about 0.01 over. A scaled frame
// of 0.5 runs five, the default limit, and the remaining 0.4 is dropped below, so a slow frame
// does not load the following ones. A step of zero or less turns fixed steps off.
void World::RunFixedSteps() {
    const double step = Time::fixedDeltaTime;
    if (step <= 0) return;
    mFixedTime += Time::deltaTime;
    // A step is due when a whole step has gathered, within float rounding of the frame times.
    constexpr double kRounding = 1e-6;
    int steps = 0;
    for (; mFixedTime + kRounding >= step && steps < Time::maximumFixedSteps; ++steps) {
        mFixedTime -= step;
        const float frameDelta = Time::deltaTime;
        Time::deltaTime = Time::fixedDeltaTime;  // what a FixedUpdate reads as its time step
        RunLive(&Component::FixedUpdate, Component::kFixedUpdate);
        RunHooks(Phase::FixedStep);
        Time::deltaTime = frameDelta;
    }
    if (mFixedTime + kRounding >= step) mFixedTime = 0;
    // A step accepted through the rounding margin can leave a tiny negative rest, which is raised
    // to zero.
    mFixedTime = std::max(mFixedTime, 0.0);
}

void World::RegisterComponent(Component* c) {
    // Serials only grow, so serial order is creation order, and RunLive can tell newcomers by
    // comparing with a limit.
    c->mSerial = mNextSerial++;
    mComponents.push_back(c);
    MarkRunnable(c);
}

void World::MarkRunnable(Component* c) {
    // One that is not active and enabled now is marked again when it becomes so; leaving it out
    // spares the passes the many components made under hidden objects (pools, map markers).
    // So are the components with no step to run.
    if (c->mRunnable || !c->PendingSteps() || !c->IsActiveAndEnabled()) return;
    c->mRunnable = true;
    mRunnableAdded.push_back({c->mSerial, c, c->PendingSteps()});
}

// Sorts the additions and merges them into the sorted list: 1, 4, 7 with 5, 2 added becomes 1, 2,
// 4, 5, 7. The version tells a running pass that its index may be stale.
void World::MergeRunnable() {
    if (mRunnableAdded.empty()) return;
    const auto bySerial = [](const Runnable& a, const Runnable& b) { return a.serial < b.serial; };
    std::sort(mRunnableAdded.begin(), mRunnableAdded.end(), bySerial);
    const auto middle = static_cast<std::ptrdiff_t>(mRunnable.size());
    mRunnable.insert(mRunnable.end(), mRunnableAdded.begin(), mRunnableAdded.end());
    std::inplace_merge(mRunnable.begin(), mRunnable.begin() + middle, mRunnable.end(), bySerial);
    mRunnableAdded.clear();
    ++mRunnableVersion;
}

void World::PruneRunnable() {
    MergeRunnable();
    // Every listed component was active and enabled when listed or at the last prune; only a
    // deactivation since can have changed that.
    if (mPrunedAt == mDeactivations) return;
    mPrunedAt = mDeactivations;
    const size_t removed = std::erase_if(mRunnable, [](const Runnable& r) {
        // Entries with no steps left, such as those that had only Start to run, leave here too.
        // Clearing mRunnable lets MarkRunnable list the component again.
        if (r.steps && r.component->IsActiveAndEnabled()) return false;
        r.component->mRunnable = false;
        return true;
    });
    if (removed > 0) ++mRunnableVersion;
}

// Visits, in creation order, every component that is active and enabled when its turn comes, as
// a walk over all components would: one that becomes so during the pass is merged in and visited
// if its turn is still to come.
void World::RunLive(void (Component::*step)(), uint8_t stepBit) {
    const uint64_t limit = mNextSerial;  // components added during the pass start next frame
    PruneRunnable();
    uint64_t next = 0;  // the lowest serial not yet visited
    uint64_t version = mRunnableVersion;
    size_t i = 0;
    for (;;) {
        if (!mRunnableAdded.empty()) MergeRunnable();  // asked here: the loop turns once per component
        // The list changed, so the place is found again by serial. Say 4 of 1, 4, 7 has just run,
        // making next 5, and it enabled 2 and 5. The merged list is 1, 2, 4, 5, 7 and the walk
        // goes on at 5; 2 has missed its turn and waits for the next pass.
        if (version != mRunnableVersion) {
            version = mRunnableVersion;
            i = static_cast<size_t>(
                std::partition_point(mRunnable.begin(), mRunnable.end(),
                                     [next](const Runnable& r) { return r.serial < next; }) -
                mRunnable.begin());
        }
        if (i >= mRunnable.size() || mRunnable[i].serial >= limit) break;
        Runnable& entry = mRunnable[i++];
        next = entry.serial + 1;
        // A component that still needs Start is visited whatever the pass, so Start can run in a
        // fixed step even for one that has only Update.
        if (!(entry.steps & (stepBit | Component::kStart))) continue;
        Component* c = entry.component;
        // While nothing was deactivated since the prune, every listed component is still active
        // and enabled.
        if (mDeactivations != mPrunedAt && !c->IsActiveAndEnabled()) continue;
        const bool runsStep = entry.steps & stepBit;
        entry.steps &= ~Component::kStart;  // cleared before the call, which may move the entry
        Guarded([c, step, runsStep] {
            if (!c->mStarted) {
                // Set before the call, so a Start that throws is not repeated; the exception also
                // skips this pass's step.
                c->mStarted = true;
                c->Start();
                if (!c->IsActiveAndEnabled()) return;
            }
            if (runsStep) (c->*step)();
        });
    }
}

void World::SendApplicationFocus(bool hasFocus) {
    // The count is fixed up front, so components registered by a callback are not told. Indexing
    // stays valid if such a registration makes the vector grow.
    const size_t n = mComponents.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        if (c->IsDestroyed() || !c->mAwoken) continue;
        Guarded([c, hasFocus] { c->OnApplicationFocus(hasFocus); });
    }
}

void World::SendApplicationQuit() {
    const size_t n = mComponents.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        if (c->IsDestroyed() || !c->mAwoken) continue;
        Guarded([c] { c->OnApplicationQuit(); });
    }
}

// ---- routines -----------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Routine routine, Component* owner) {
    auto h = routine.Release();
    if (!h) return {};
    RoutineHandle handle(h.promise().state);
    auto entry = std::make_unique<RoutineEntry>();
    entry->handle = h;
    entry->promise = &h.promise();
    entry->owner = owner;
    if (owner) entry->ownerControl = owner->Control();
    RoutineEntry* raw = entry.get();
    mRoutines.push_back(std::move(entry));
    raw->running = true;
    h.resume();
    raw->running = false;
    // Also covers a routine that stopped itself or destroyed its owner in this first step. The
    // finished entry stays listed until ResumeRoutines erases it.
    if (h.done() || !raw->OwnerAlive()) raw->Destroy();
    return handle;
}

void World::StopRoutine(const RoutineHandle& routine) {
    for (auto& r : mRoutines) {
        // Routines are matched by their shared state, so a default-made handle matches none.
        if (r->finished || !r->promise || r->promise->state != routine.State()) continue;
        if (r->running)
            r->cancelled = true;  // ends after its current step
        else
            r->Destroy();
    }
}

void World::StopRoutines(const Component* owner) {
    for (auto& r : mRoutines) {
        if (r->finished || r->owner != owner) continue;
        if (r->running)
            r->cancelled = true;
        else
            r->Destroy();
    }
}

size_t World::RoutineCountOf(const Component* owner) const {
    return std::count_if(mRoutines.begin(), mRoutines.end(),
                         [owner](auto& r) { return !r->finished && r->owner == owner; });
}

void World::ScheduleDetached(std::coroutine_handle<> h, detail::WaitSpec condition) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->handle = h;
    entry->detachedSpec = std::move(condition);
    mRoutines.push_back(std::move(entry));
}

bool World::IsDue(detail::WaitSpec& condition) {
    // A wait begun in frame 10 is first looked at in frame 11, even if it began before this
    // frame's routine pass.
    if (Time::frameCount <= condition.sinceFrame) return false;
    switch (condition.kind) {
        case detail::WaitSpec::Kind::None:
        case detail::WaitSpec::Kind::NextFrame:
            return true;
        case detail::WaitSpec::Kind::Seconds:
            // This changes the wait, so it must be asked once per frame. With 0.05 to wait and
            // frames of 0.02, the rest goes 0.03, 0.01, -0.01, and the third later frame resumes
            // it.
            condition.remaining -= Time::deltaTime;
            return condition.remaining <= 0;
        case detail::WaitSpec::Kind::Until:
            return !condition.until || condition.until();
        case detail::WaitSpec::Kind::Routine:
            return !condition.other || condition.other->done;
        case detail::WaitSpec::Kind::External:
            // A task resumes its waiting routine directly when it completes, so the scheduler
            // leaves it alone.
            return false;
    }
    return false;
}

void World::ResumeRoutines() {
    // Entries added while routines run wait for the next pass. None are erased before the loop
    // ends, which keeps the indexes valid.
    const size_t n = mRoutines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* r = mRoutines[i].get();
        if (r->finished) continue;
        // A routine resumed by a task may have run to its end outside this pass.
        if (!r->OwnerAlive() || (r->promise && r->handle.done())) {
            r->Destroy();
            continue;
        }
        bool due = false;
        // If a condition throws, due stays false, so the error is logged and the condition is
        // asked again next frame.
        Guarded([&] { due = IsDue(r->Spec()); });
        if (!due) continue;
        r->running = true;
        r->handle.resume();
        r->running = false;
        // The resumed coroutine may have freed its frame or queued another wait as a new entry, so
        // the handle must not be touched again, not even to ask done().
        if (!r->promise) {
            r->handle = {};
            r->finished = true;
        } else if (r->handle.done() || !r->OwnerAlive()) {
            r->Destroy();
        }
    }
    std::erase_if(mRoutines, [](auto& r) { return r->finished; });
}

}  // namespace engine
