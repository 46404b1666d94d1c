/*
 * Turns game events into progress on main tasks, challenge tasks and achievements, and leads the
 * player from a task to the place where it is done. ExecTaskEvent announces an event and passes it
 * to Progress, which either adds the reported times or measures the current state of UserModel
 * again. TaskJump works from the task's table row instead: it opens a dialog, moves to the tree
 * hole or shows a hint. Jump callbacks receive 0 when the jump was carried out and 10 when the
 * task row is missing or the upgrade page is locked.
 */
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/Utils.h"
#include "model/FarmHooks.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
using JumpCallback = std::function<void(int)>;

// For kinds measured by one rising number: the level reached is passed as it stands, with false
// where counted events pass true.
void ReportLadder(UserModel& model, TaskType type, int level) {
    model.UpdateMainTaskByGamelevel(type, level);
    model.UpdateAchievementInfo(type, level, false);
}

// Tallies all owned mantises, wherever they live, under view quality plus star offset: quality 4
// with offset -1 counts under 3. A quality nobody has gets no entry. The loop needs non-const
// access because GetRealData may build and cache the view.
engine::OrderedMap<int, int> CountByQuality(UserModel& model) {
    engine::OrderedMap<int, int> counts;
    for (auto& [uid, mantis] : model.mMyMantisInfos)
        ++counts[mantis.GetRealData().quality + mantis.starQuality];
    return counts;
}

// The level a hero must reach comes from the current main task's row, so heroes are counted only
// when that task is of this kind. The achievements are updated either way, but a missing row
// throws before both.
void ReportHeroLevels(UserModel& model) {
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(model.mMainTaskID);
    if (!task) throw std::runtime_error("no main task row " + model.mMainTaskID);
    if (task->TaskType == static_cast<int>(TaskType::HasHeroManitsLvCount)) {
        int heroes = 0;
        for (const auto& [uid, hero] : model.mMyHeroMantisInfos)
            heroes += hero.level >= task->FinishCondition;
        model.UpdateMainTaskByCount(TaskType::HasHeroManitsLvCount, task->FinishCondition, heroes);
    }
    model.UpdateAchievementInfoByHeroMantisLevel(TaskType::HasHeroManitsLvCount);
}

void Progress(TaskType type, int times, int condition) {
    UserModel& model = UserModel::Instance();
    // Counted kinds add up single events and are the only ones here that reach the challenge
    // tasks. They return before the switch, which handles kinds measured from state.
    if (GameFunction::IsAddTaskType(type)) {
        model.UpdateMainTaskByTimes(type, condition, times);
        model.UpdateChallengeTaskByTimes(type, times);
        model.UpdateAchievementInfo(type, times, true);
        return;
    }
    // From here on times is ignored: the figures are read from the model, so the model must be
    // changed before the event is sent. Repeating an event with unchanged state reports the same
    // figures.
    switch (type) {
        case TaskType::GameLevelID:
            return ReportLadder(model, type, model.mChapterID);
        case TaskType::OneByOnePassChapter:
            return ReportLadder(model, type, model.mOneByOneLevelID);
        case TaskType::OccupyChapter:
            return ReportLadder(model, type, model.mUnlcokLandID);
        case TaskType::SampleCount: {
            const auto collected = static_cast<int>(model.mSampleMantisTypeIDs.size());
            model.UpdateMainTaskByCount(type, condition, collected);
            return model.UpdateAchievementInfo(type, collected, false);
        }
        // For this kind condition is the strength type, not a target amount. A type without an
        // entry counts as level 0, and find avoids inserting one.
        case TaskType::StrengthUpLevelID: {
            const auto it = model.mStrengthInfos.find(static_cast<StrengthType>(condition));
            const int level = it == model.mStrengthInfos.end() ? 0 : it->second;
            model.UpdateMainTaskByStrengthLevel(type, condition, level);
            return model.UpdateAchievementInfoByStrengthLevel(type, condition, level);
        }
        case TaskType::HasQualityMantisCount: {
            const engine::OrderedMap<int, int> counts = CountByQuality(model);
            model.UpdateMainTaskByMantisQuality(counts, type);
            return model.UpdateAchievementInfoByMantisQuality(counts, type);
        }
        case TaskType::HasHeroManitsLvCount:
            return ReportHeroLevels(model);
        case TaskType::FinishSpecimentCount: {
            int finished = 0;
            // A specimen is finished once it holds more than two parts: sizes 2, 3 and 4 give 2
            // finished.
            for (const auto& [id, parts] : model.mSpecimenInfos) finished += parts.size() > 2;
            model.UpdateMainTaskByCount(type, condition, finished);
            return model.UpdateAchievementInfo(type, finished, false);
        }
        default:
            return;
    }
}

// Opens a dialog; the jump counts as done once it opened, whatever the open reported.
void Open(const char* path, const JumpCallback& callBack, GameUi::Parameters parameters = {}) {
    // The callback is captured by value, because the reference passed in may be gone by the time
    // the dialog completes.
    GameUi::CreateDialog(path, std::make_shared<GameUi::Parameters>(std::move(parameters)), [callBack](bool) {
        if (callBack) callBack(0);
    });
}

// Callers may leave the callback unset, so direct answers go through this check.
void Answer(const JumpCallback& callBack, int code) {
    if (callBack) callBack(code);
}

// Sends both interface messages before moving the camera, then answers at once. Without a camera
// hook the move is skipped and the answer is still 0.
void ShowTreeHole(const JumpCallback& callBack) {
    MessageManager& bus = MessageManager::Instance();
    bus.EmitMessage(Constant::MSG_REFRESH_SCENE_UI, true);
    bus.EmitMessage(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD);
    if (const auto& changeCameraToHole = FarmHooks::Instance().changeCameraToHole) changeCameraToHole();
    Answer(callBack, 0);
}

// Finds the page that holds the upgrade type and opens the dialog there. A locked page gives a tip
// and code 10 instead, and no dialog.
void JumpToUpgradePage(int upgradeType, const JumpCallback& callBack) {
    const int page = StaticDataInterface::StrengthenLevel.GetPageType(static_cast<StrengthType>(upgradeType));
    if (!GameFunction::IsUnlcokStrengthPage(page, false)) {
        GameUi::AddTipDialog("该升级项还未解锁");
        return Answer(callBack, 10);
    }
    Open(Constant::EnvironmentalUPDialog, callBack, {{"page", page}});
}
}  // namespace

// Decides which way Progress takes: a kind listed here accumulates times and never reaches the
// switch there. Kinds whose value is read from the model must stay out, or their events would be
// added up instead of measured.
bool GameFunction::IsAddTaskType(TaskType type) {
    switch (type) {
        case TaskType::BreedOnce:
        case TaskType::SellOnce:
        case TaskType::GamelevelOnce:
        case TaskType::FeedOnce:
        case TaskType::PickUpOnce:
        case TaskType::DefeatOnce:
        case TaskType::StrengthUpLevelOnce:
        case TaskType::AdsOnce:
        case TaskType::OnHookOnce:
        case TaskType::StrengthMantisTalentCount:
        case TaskType::OpenDardCardCount:
        case TaskType::DoingSpecimentCount:
        case TaskType::FinishedSanYuanCount:
        case TaskType::GetButterflyExpCount:
        case TaskType::TalentInheritCount:
            return true;
        default:
            return false;
    }
}

void GameFunction::ExecTaskEvent(TaskType taskType, int times, int condition) {
    // Sent before the progress is applied and outside the try block, so an exception from a
    // listener is not caught here.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EXEC_TASK);
    try {
        Progress(taskType, times, condition);
    } catch (const std::exception& e) {
        engine::Log::Warning("执行任务报错：" + std::to_string(static_cast<int>(taskType)) + " " + e.what());
    }
}

// Adds up the points from scratch on each call, so there is no stored total to keep in step with
// the task states.
int GameFunction::GetFinishSevenTaskPoint() {
    int points = 0;
    for (const auto& [id, info] : UserModel::Instance().mAllChallengeTaskInfos) {
        const Static_Task_t* task = StaticDataInterface::Task.GetTask(id);
        // Only rewards already received count; a completed task with an unclaimed reward adds
        // nothing. Tasks without a table row are skipped.
        if (info.taskStatus != TaskStatus::Received || !task) continue;
        const std::vector<std::string> ids = Utils::ParseStrings(task->RewardIDs, ';');
        const std::vector<int32_t> counts = Utils::ParseIntStrings(task->RewardCount, ';');
        // Ids and counts are paired by position, and the shorter list sets the end: three ids with
        // two counts use the first two pairs. An id listed twice adds both counts.
        for (size_t i = 0; i < ids.size() && i < counts.size(); ++i)
            if (ids[i] == Constant::ChallengeTaskRewardPoint) points += counts[i];
    }
    return points;
}

// Picks the destination by the task's kind. Dialog jumps answer when the dialog completes, the
// others answer directly.
void GameFunction::TaskJump(const std::string& taskID, std::function<void(int code)> callBack) {
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(taskID);
    if (!task) return Answer(callBack, 10);
    MessageManager& bus = MessageManager::Instance();
    switch (static_cast<TaskType>(task->TaskType)) {
        case TaskType::GameLevelID:
        case TaskType::GamelevelOnce:
            return Open(Constant::ChapterMapDialog, callBack);
        case TaskType::BreedOnce:
            // The caller is answered before the hint message goes out, so whatever its callback
            // does comes first.
            Answer(callBack, 0);
            return bus.EmitMessage(Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP);
        case TaskType::SellOnce:
            Answer(callBack, 0);
            return bus.EmitMessage(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
        case TaskType::SampleCount:
            return Open(Constant::MantisHandbookDialog, callBack, {{"isSpecail", false}});
        case TaskType::StrengthUpLevelID:
            // FinishCondition holds the strength type for this kind, matching the use of condition
            // in Progress.
            return JumpToUpgradePage(task->FinishCondition, callBack);
        case TaskType::StrengthUpLevelOnce:
            return Open(Constant::EnvironmentalUPDialog, callBack);
        case TaskType::AdsOnce:
        case TaskType::OnHookOnce:
            return Open(Constant::HangUpDialog, callBack);
        case TaskType::HasHeroManitsLvCount:
        case TaskType::OpenDardCardCount:
            // The callback is reached only past the unlock check; the same holds for the other
            // gated kinds below.
            if (IsUnlcokDrawCardHeroMantis(true)) ShowTreeHole(callBack);
            return;
        case TaskType::StrengthMantisTalentCount:
            if (IsUnlcokHeroMantis(true)) ShowTreeHole(callBack);
            return;
        case TaskType::FinishSpecimentCount:
        case TaskType::DoingSpecimentCount:
            if (IsUnlcokSpecimen(true)) Open(Constant::MantisSpecimenDialog, callBack);
            return;
        case TaskType::FinishedSanYuanCount:
            if (IsUnlockSanXianGuiDong(true)) Open(Constant::SanYuanGuiDongDialog, callBack);
            return;
        case TaskType::TalentInheritCount:
            if (IsUnlockFunctionByChapterID("EatTalentUnlock", true))
                Open(Constant::TalentCanteenDialog, callBack);
            return;
        case TaskType::OneByOnePassChapter:
            if (IsUnlcokOneByOne(true)) Open(Constant::OneByOneDialog, callBack);
            return;
        case TaskType::OccupyChapter:
            // Uses the same map dialog as the chapter tasks; the IsLand parameter tells the two
            // uses apart.
            if (IsUnlockOccupyLand(true)) Open(Constant::ChapterMapDialog, callBack, {{"IsLand", true}});
            return;
        case TaskType::FeedOnce:
        case TaskType::PickUpOnce:
        case TaskType::DefeatOnce:
        case TaskType::HasQualityMantisCount:
        case TaskType::GetButterflyExpCount:
            // These kinds have no screen to open, so the jump is done at once.
            return Answer(callBack, 0);
        default:
            return;
    }
}
