/*
 * Advances the main task, the seven-day challenge tasks and the achievements when something
 * happens in the game. Main task updates by count, strength level or quality end in
 * UpdateMainTaskByTimes, which adds, caps and completes; they set the progress to 0 first, so
 * their number replaces the old one. A completed main task takes no more progress until
 * ReceiveMainTaskReward moves on to the next. Achievements share ScanAchievements, where each
 * caller passes a function that works out the new progress.
 */
#include <string>
#include <vector>

#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr int kAnyCondition = -1;

// The wildcard counts on the task's side only: a task with -1 accepts every condition, but a
// caller passing -1 matches only tasks that hold -1.
bool ConditionMatches(const Static_Task_t& task, int condition) {
    return task.FinishCondition == kAnyCondition || task.FinishCondition == condition;
}

// Qualities up to and including the limit count: with 2 of quality 1, 3 of quality 2 and 1 of
// quality 4, a limit of 2 gives 5.
int CountUpToQuality(const engine::OrderedMap<int, int>& qualityCounts, int maxQuality) {
    int sum = 0;
    for (const auto& [quality, count] : qualityCounts)
        if (quality <= maxQuality) sum += count;
    return sum;
}

// Field 2 of a challenge task id is day × 100 + a running number.
int ChallengeDay(const std::string& taskID) {
    const std::vector<std::string> fields = Utils::ParseStrings(taskID, '_');
    // Fields count from 0, so the third one is read: 305 gives day 3 by integer division. An id
    // with fewer than three fields gives day 0.
    return fields.size() > 2 ? Utils::IntParseByString(fields[2]) / 100 : 0;
}
}  // namespace

// ---- main task ---------------------------------------------------------------------------------------

namespace {
// The current main task's row when it is still open and of that type.
const Static_Task_t* OpenMainTask(const UserModel& model, TaskType type) {
    // Completed tasks are refused, so the finish effect and its analytics call do not repeat while
    // the reward is waiting.
    if (model.mMainTaskStatus == TaskStatus::Completed) return nullptr;
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(model.mMainTaskID);
    if (!task || task->TaskType != static_cast<int>(type)) return nullptr;
    return task;
}
}  // namespace

void UserModel::UpdateMainTaskByTimes(TaskType type, int condition, int64_t addNumber) {
    const Static_Task_t* task = OpenMainTask(*this, type);
    if (!task || !ConditionMatches(*task, condition)) return;
    mMainTaskTimes += addNumber;
    // Progress is capped at the goal: with a goal of 10, 8 plus 5 makes 13, which completes the
    // task and is stored as 10.
    if (mMainTaskTimes >= task->CompleteNumber) {
        ShowMainTaskCompleteEffect();
        mMainTaskTimes = task->CompleteNumber;
    }
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
    MarkChanged();
}

void UserModel::UpdateMainTaskByCount(TaskType type, int condition, int64_t number) {
    const Static_Task_t* task = OpenMainTask(*this, type);
    if (!task || !ConditionMatches(*task, condition)) return;
    // Reset only after the checks, so an event of another type or condition leaves the progress
    // alone. A count of 4 after a progress of 7 gives 4, so progress can also fall.
    mMainTaskTimes = 0;
    UpdateMainTaskByTimes(type, condition, number);
}

void UserModel::UpdateMainTaskByStrengthLevel(TaskType type, int condition, int strengthLevel) {
    UpdateMainTaskByCount(type, condition, strengthLevel);
}

void UserModel::UpdateMainTaskByMantisQuality(const engine::OrderedMap<int, int>& qualityCounts,
                                              TaskType type) {
    const Static_Task_t* task = OpenMainTask(*this, type);
    if (!task || qualityCounts.empty()) return;
    mMainTaskTimes = 0;
    // The task's own FinishCondition is passed back as the condition, so the match inside always
    // succeeds; here it is a quality limit and has already been used for counting.
    UpdateMainTaskByTimes(type, task->FinishCondition,
                          CountUpToQuality(qualityCounts, task->FinishCondition));
}

// A level task completes once the ladder has passed its level, not when it reaches it.
void UserModel::UpdateMainTaskByGamelevel(TaskType type, int gameLevel) {
    const Static_Task_t* task = OpenMainTask(*this, type);
    // With a FinishCondition of 12, level 12 returns here and level 13 completes the task. There
    // is no partial progress; it jumps straight to the full number.
    if (!task || task->FinishCondition >= gameLevel) return;
    ShowMainTaskCompleteEffect();
    mMainTaskTimes = task->CompleteNumber;
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
    MarkChanged();
}

void UserModel::ShowMainTaskCompleteEffect() {
    // The status is set here along with the effect, so callers only have to set the progress.
    mMainTaskStatus = TaskStatus::Completed;
    const std::string description = StaticDataInterface::Task.GetDiscription(mMainTaskID);
    GameUi::ShowFinishedEffect("完成主线：" + description);
    DataAnalyticsManager::TaskMainThread(mMainTaskID, description);
    MarkChanged();
}

void UserModel::ReceiveMainTaskReward() {
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(mMainTaskID);
    // TaskNext chains the main tasks. If the current row is not found, the id stays and only
    // progress and status are reset.
    if (task) mMainTaskID = task->TaskNext;
    mMainTaskTimes = 0;
    mMainTaskStatus = TaskStatus::Pending;
    // The new id, progress and status must be in place before this event, so that progress
    // reported in response counts for the new task and not for the old one.
    if (const Static_Task_t* next = StaticDataInterface::Task.GetTask(mMainTaskID))
        GameFunction::ExecTaskEvent(static_cast<TaskType>(next->TaskType), 0, next->FinishCondition);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
    MarkChanged();
}

// ---- seven-day challenge -------------------------------------------------------------------------------

void UserModel::UpdateChallengeTaskByTimes(TaskType type, int number) {
    for (auto& [id, info] : mAllChallengeTaskInfos) {
        const Static_Task_t* task = StaticDataInterface::Task.GetTask(id);
        if (!task || task->TaskType != static_cast<int>(type)) continue;
        // Tasks with CompleteType 0 wait for their day: a day 3 task gains nothing while the day
        // index is 2. Other types gain progress from the start.
        if (task->CompleteType == 0 && ChallengeDay(id) > mChallengeTaskDayIndex) continue;
        // Completed tasks are not skipped, but the cap below holds their progress at the goal.
        if (info.taskStatus == TaskStatus::Received) continue;
        info.times += number;
        if (info.times >= task->CompleteNumber) {
            info.times = task->CompleteNumber;
            info.taskStatus = TaskStatus::Completed;
        }
    }
    MarkChanged();
}

// ---- achievements ---------------------------------------------------------------------------------------

namespace {
// Runs `progress` over every pending achievement of the type; it answers the new times or none to skip.
template <class Progress>
void ScanAchievements(UserModel& model, TaskType type, Progress&& progress) {
    for (auto& [id, info] : model.mAchievementInfos) {
        if (info.taskStatus != TaskStatus::Pending) continue;
        const Static_Task_t* task = StaticDataInterface::Task.GetTask(id);
        if (!task || task->TaskType != static_cast<int>(type)) continue;
        const std::optional<int> times = progress(*task, info);
        if (!times) continue;
        // The answer replaces the stored progress, so a caller that wants to add must include the
        // old value itself.
        info.times = *times;
        if (info.times < task->CompleteNumber) continue;
        info.times = task->CompleteNumber;
        info.taskStatus = TaskStatus::Completed;
        GameUi::ShowFinishedEffect("达成成就：" + StaticDataInterface::Task.GetDiscription(id));
    }
}
}  // namespace

void UserModel::UpdateAchievementInfo(TaskType type, int times, bool isAdd) {
    ScanAchievements(*this, type, [&](const Static_Task_t&, const TaskInfo& info) -> std::optional<int> {
        // With isAdd the number is a step, otherwise the new total: from 4, a value of 3 gives 7
        // or 3.
        return isAdd ? info.times + times : times;
    });
    MarkChanged();
}

void UserModel::UpdateAchievementInfoByStrengthLevel(TaskType type, int condition, int level) {
    ScanAchievements(*this, type, [&](const Static_Task_t& task, const TaskInfo&) -> std::optional<int> {
        // Answering none leaves the achievement's progress as it was, where a 0 would wipe it.
        if (!ConditionMatches(task, condition)) return std::nullopt;
        return level;
    });
    MarkChanged();
}

void UserModel::UpdateAchievementInfoByMantisQuality(const engine::OrderedMap<int, int>& qualityCounts,
                                                     TaskType type) {
    // Without this return, empty counts would set the progress of each pending achievement of the
    // type to 0.
    if (qualityCounts.empty()) return;
    ScanAchievements(*this, type, [&](const Static_Task_t& task, const TaskInfo&) -> std::optional<int> {
        return CountUpToQuality(qualityCounts, task.FinishCondition);
    });
    MarkChanged();
}

void UserModel::UpdateAchievementInfoByHeroMantisLevel(TaskType type) {
    ScanAchievements(*this, type, [&](const Static_Task_t& task, const TaskInfo&) -> std::optional<int> {
        int heroes = 0;
        // The comparison adds 1 or 0 for each hero: levels 3, 5 and 8 against a condition of 5
        // give 2.
        for (const auto& [uid, hero] : mMyHeroMantisInfos) heroes += hero.level >= task.FinishCondition;
        return heroes;
    });
    MarkChanged();
}
