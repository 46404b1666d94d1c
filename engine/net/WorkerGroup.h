#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Background threads of the network layer (HTTP transfers, mail, time queries). Nobody waits for
// them while the game runs; they are joined when the process ends or the test harness resets, so no
// thread outlives what it writes to.
class WorkerGroup {
  public:
    static WorkerGroup& Shared();
    ~WorkerGroup();

    // False (and nothing started) when the thread could not be created.
    bool Start(std::function<void()> work);
    void JoinAll();
    size_t RunningCount();

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<bool> done;
    };
    void JoinFinished();
    std::mutex mMutex;
    std::vector<Worker> mWorkers;
};

}  // namespace engine
