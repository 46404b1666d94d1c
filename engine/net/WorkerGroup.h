#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Background threads of the network layer (HTTP transfers, mail, time queries). Nobody waits for
// them while the game runs; they are stopped and joined when the process ends or the test harness
// resets, so no thread outlives what it writes to. Workers watch StopFlag during their waits, so
// quitting does not sit out a server that never answers.
class WorkerGroup {
  public:
    static WorkerGroup& Shared();
    ~WorkerGroup();

    // False (and nothing started) when the thread could not be created.
    bool Start(std::function<void()> work);
    // Waits until every worker has finished on its own.
    void JoinAll();
    // Asks every worker to give up its wait, joins them all, then clears the request.
    void StopAll();
    const std::atomic<bool>& StopFlag() const { return mStopping; }
    size_t RunningCount();

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<bool> done;
    };
    void JoinFinished();
    std::mutex mMutex;
    std::vector<Worker> mWorkers;
    std::atomic<bool> mStopping{false};
};

}  // namespace engine
