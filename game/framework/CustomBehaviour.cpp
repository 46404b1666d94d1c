/*
 * Gives each component a table of timers and steps it from Update. StartScheduler fills the table,
 * with ids drawn from a counter shared by every component; StartSchedulerOnce and WaitAsync go
 * through it too. Update works on a copy, lets Advance decide which timers are due and runs their
 * callbacks under a guard.
 */
#include "framework/CustomBehaviour.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/Time.h"

namespace {

// An exception stops here, so the other timers of the pass still run.
void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error("Update Exception");
        engine::Log::Exception(e.what());
    } catch (...) {
        engine::Log::Error("Update Exception");
        engine::Log::Exception("unknown exception");
    }
}

}  // namespace

int64_t CustomBehaviour::StartScheduler(std::function<void()> callback, float intervalTime,
                                        int32_t loopTimes) {
    static const bool resettable = (engine::RegisterReset([] { UniqueID = 1; }), true);
    (void)resettable;
    const int64_t id = ++UniqueID;
    mSchedulerList[id] =
        std::make_shared<SchedulerItem>(SchedulerItem{intervalTime, 0, loopTimes, std::move(callback)});
    return id;
}

int64_t CustomBehaviour::StartSchedulerOnce(std::function<void()> callback, float intervalTime) {
    return StartScheduler(std::move(callback), intervalTime, 0);
}

void CustomBehaviour::RemoveScheduler(int64_t schedulerId) {
    mSchedulerList.erase(schedulerId);
}

void CustomBehaviour::RemoveAllScheduler() {
    mSchedulerList.clear();
}

engine::Task<bool> CustomBehaviour::WaitAsync(float time) {
    engine::Completion<bool> done;
    StartSchedulerOnce([done]() mutable { done.SetResult(true); }, time);
    return done.GetTask();
}

void CustomBehaviour::Update() {
    if (mSchedulerList.empty()) return;
    // Timers started by a callback are not in this copy and first gain time on the next Update.
    mSnapshot.assign(mSchedulerList.begin(), mSchedulerList.end());
    // The snapshot keeps every timer alive while its callback runs, even if the callback removes it.
    for (auto& [id, item] : mSnapshot) {
        if (!Advance(id, *item) || !item->mAction) continue;
        RunGuarded(item->mAction);
    }
    mSnapshot.clear();
}

bool CustomBehaviour::Advance(int64_t id, SchedulerItem& item) {
    item.mTime += engine::Time::deltaTime;
    if (item.mTime < item.mIntervalTime) return false;
    if (item.mLoopTimes == 0 || item.mLoopTimes == 1) {
        // The last run leaves the table before its callback starts; a loopTimes of 3 counts 3, 2,
        // 1 and so runs three times.
        mSchedulerList.erase(id);
        return true;
    }
    // Overshoot is dropped: with interval 1.0 and frames of 0.4 a run comes at 1.2, and counting
    // restarts at 0, not 0.2.
    item.mTime = 0;
    if (item.mLoopTimes > 1) --item.mLoopTimes;
    return true;
}
