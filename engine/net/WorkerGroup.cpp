/*
 * Runs each piece of work on its own thread and keeps that thread in a list until it is joined.
 * Finished threads are collected at the next Start, the rest by JoinAll or StopAll. The mutex
 * guards the list and each worker's done flag.
 */
#include "engine/net/WorkerGroup.h"

#include <system_error>

#include "engine/core/Resettable.h"
#include "engine/net/MainThreadQueue.h"

namespace engine {

WorkerGroup& WorkerGroup::Shared() {
    static WorkerGroup group;
    // Join first, then drop what the joined workers posted for the main thread.
    static const bool registered = (RegisterReset([] {
                                        group.StopAll();
                                        MainThreadQueue::Clear();
                                    }),
                                    true);
    (void)registered;
    return group;
}

WorkerGroup::~WorkerGroup() {
    StopAll();
}

bool WorkerGroup::Start(std::function<void()> work) {
    JoinFinished();
    auto done = std::make_shared<bool>(false);
    // JoinFinished takes the same non-recursive mutex, so it has to run before this lock.
    std::lock_guard lock(mMutex);
    try {
        Worker w;
        w.done = done;
        w.thread = std::thread([work = std::move(work), done, this] {
            work();
            std::lock_guard inner(mMutex);
            *done = true;
        });
        mWorkers.push_back(std::move(w));
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void WorkerGroup::JoinFinished() {
    std::vector<std::thread> finished;
    {
        std::lock_guard lock(mMutex);
        for (size_t i = 0; i < mWorkers.size();) {
            if (*mWorkers[i].done) {
                finished.push_back(std::move(mWorkers[i].thread));
                mWorkers.erase(mWorkers.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    for (auto& t : finished) t.join();
}

void WorkerGroup::JoinAll() {
    std::vector<Worker> all;
    {
        // The list is emptied under the lock but joined outside it: a worker needs the mutex to
        // set done, so joining while holding it would deadlock.
        std::lock_guard lock(mMutex);
        all.swap(mWorkers);
    }
    for (auto& w : all)
        if (w.thread.joinable()) w.thread.join();
}

void WorkerGroup::StopAll() {
    mStopping = true;
    JoinAll();
    // Cleared only after the join, so no joined worker can miss the request; later work starts
    // with the flag down.
    mStopping = false;
}

size_t WorkerGroup::RunningCount() {
    std::lock_guard lock(mMutex);
    size_t n = 0;
    for (auto& w : mWorkers)
        if (!*w.done) ++n;
    return n;
}

}  // namespace engine
