#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

// One timer of a behaviour.
struct SchedulerItem {
    float mIntervalTime = 0;  // seconds from start (or from the last run) to the next run
    float mTime = 0;          // seconds gathered since start or since the last run
    int32_t mLoopTimes = 0;   // runs still to come: negative for ever; 0 or 1 once more; N >= 2 N more
    std::function<void()> mAction;
};

// Base of the game's scene components: each has its own table of timers, stepped once per frame
// from Update while the component is active. A subclass that overrides Update calls
// CustomBehaviour::Update first, or its timers never run.
class CustomBehaviour : public engine::Component {
  public:
    // Process-wide timer id counter; the first id handed out is 2. Callers keep -1 for "no timer".
    static inline int64_t UniqueID = 1;

    void Update() override;

    // Completes with true after `time` seconds of scaled frame time, at a frame boundary.
    engine::Task<bool> WaitAsync(float time);

  protected:
    int64_t StartScheduler(std::function<void()> callback, float intervalTime, int32_t loopTimes);
    int64_t StartSchedulerOnce(std::function<void()> callback, float intervalTime);
    void RemoveScheduler(int64_t schedulerId);
    void RemoveAllScheduler();

    // Calls the callback once with the data after `time` seconds; only RemoveAllScheduler cancels it.
    template <typename T>
    void InvokeDelay(std::type_identity_t<std::function<void(T)>> callback, float time, T data) {
        StartSchedulerOnce(
            [callback = std::move(callback), data = std::move(data)] {
                if (callback) callback(data);
            },
            time);
    }
    template <typename T1, typename T2>
    void InvokeDelay(std::type_identity_t<std::function<void(T1, T2)>> callback, float time, T1 data,
                     T2 data2) {
        StartSchedulerOnce(
            [callback = std::move(callback), data = std::move(data), data2 = std::move(data2)] {
                if (callback) callback(data, data2);
            },
            time);
    }

    std::map<int64_t, std::shared_ptr<SchedulerItem>> mSchedulerList;

  private:
    // Steps one timer of this frame's pass; true when it is due and has been brought up to date.
    bool Advance(int64_t id, SchedulerItem& item);

    // The pass works on a copy of the table taken when it begins; reused from frame to frame.
    std::vector<std::pair<int64_t, std::shared_ptr<SchedulerItem>>> mSnapshot;
};
