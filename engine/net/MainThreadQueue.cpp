/*
 * Carries closures from worker threads to the main thread. Post appends under the mutex, and the
 * input-phase hook that Attach adds runs Drain once a frame; work posted before Attach waits in
 * the queue.
 */
#include "engine/net/MainThreadQueue.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    int hookId = 0;
};

QueueState& State() {
    static QueueState state;
    static const bool registered = (RegisterReset([] { MainThreadQueue::Clear(); }), true);
    (void)registered;
    return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    s.items.push_back(std::move(work));
}

void MainThreadQueue::Attach() {
    QueueState& s = State();
    if (s.hookId != 0) return;
    s.hookId = World::Instance().AddPhaseHook(World::Phase::Input, [] { Drain(); });
}

void MainThreadQueue::Drain() {
    QueueState& s = State();
    // The batch is swapped out so the work runs unlocked and may itself Post; such items wait for
    // the next Drain.
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(s.mutex);
        batch.swap(s.items);
    }
    for (auto& work : batch) {
        // One failing item must not cost the rest of the batch, which has already left the queue.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(std::string("main-thread work: ") + e.what());
        }
    }
}

// The world drops its hooks when it is reset, so the hook is registered afresh afterwards.
void MainThreadQueue::Clear() {
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    s.items.clear();
    s.hookId = 0;
}

}  // namespace engine
