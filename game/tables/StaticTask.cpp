/*
 * Selects tasks by kind, group, round and day, and builds their display texts. The selections rely
 * on the order of rows in the table, and the round and day are read out of the task ID.
 * Descriptions are built together on first request and kept in mDataDes until DeInit, so the
 * chapter, quality and strengthen tables must be loaded before that request.
 */
#include "tables/StaticTask.h"

#include "framework/Utils.h"
#include "tables/StaticDataInterface.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The name that stands for "<condition>", none when the placeholder stays.
std::optional<std::string> ConditionName(const Static_Task_t& task) {
    // What FinishCondition means depends on the task type: a chapter id, a quality id or, by
    // default, a plain number shown as it is.
    switch (static_cast<TaskType>(task.TaskType)) {
        case TaskType::GameLevelID:
        case TaskType::OneByOnePassChapter:
        case TaskType::OccupyChapter: {
            const Static_Chapter_t* level = StaticDataInterface::Chapter.GetChapter(task.FinishCondition);
            return level ? std::optional(level->Name) : std::nullopt;
        }
        case TaskType::HasQualityMantisCount: {
            const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(task.FinishCondition);
            return quality ? std::optional(quality->Name) : std::nullopt;
        }
        default:
            return std::to_string(task.FinishCondition);
    }
}

}  // namespace

std::vector<const Static_Task_t*> StaticTask::GetTasksByKind(TaskKind kind) const {
    std::vector<const Static_Task_t*> rows;
    for (const auto& [key, row] : mDatas)
        if (row.TaskKind == static_cast<int>(kind)) rows.push_back(&row);
    return rows;
}

// Row order decides what comes next; TaskNext is not consulted. In a group with rows A, B, C, B
// gives C and C gives itself. An ID outside the group also gives its own row, an unknown ID null.
const Static_Task_t* StaticTask::GetNextTaskByGroup(const std::string& ID, int group) const {
    const Static_Task_t* own = Find(ID);
    if (!own) return nullptr;
    bool passed = false;
    for (const auto& [key, row] : mDatas) {
        if (row.TaskGroup != group) continue;
        if (passed) return &row;
        // Set on ID's own row, so the next row of the group is the one returned.
        passed = row.ID == ID;
    }
    return own;
}

std::vector<const Static_Task_t*> StaticTask::GetChallengeTaskByRound(int roundIndex, int dayIndex) const {
    const std::vector<const Static_Task_t*> source = GetTasksByKind(TaskKind::Challenge);
    if (source.empty()) return {};
    const std::vector<std::string> lastId = Utils::ParseStrings(source.back()->ID, '_');
    if (lastId.size() < 2) return {};
    // The last challenge row must belong to the highest round, as its ID sets the cap: if its
    // second piece is 4, a request for round 9 gets round 4.
    const int round = std::min(roundIndex, Utils::IntParseByString(lastId[1]));
    std::vector<const Static_Task_t*> rows;
    for (const Static_Task_t* task : source) {
        const std::vector<std::string> pieces = Utils::ParseStrings(task->ID, '_');
        if (pieces.size() < 3 || Utils::IntParseByString(pieces[1]) != round) continue;
        // The third ID piece holds the day in its hundreds: 305 / 100 gives day 3.
        if (dayIndex == -1 || Utils::IntParseByString(pieces[2]) / 100 == dayIndex) rows.push_back(task);
    }
    return rows;
}

std::string StaticTask::GetDiscription(const std::string& taskID) const {
    if (mDataDes.empty()) InitTaskDes();
    const auto it = mDataDes.find(taskID);
    return it == mDataDes.end() ? std::string() : it->second;
}

void StaticTask::InitTaskDes() const {
    for (const auto& [id, task] : mDatas) {
        if (mDataDes.count(id) > 0) continue;
        std::string text = task.Des;
        if (static_cast<TaskType>(task.TaskType) == TaskType::StrengthUpLevelID) {
            const Static_StrengthenLevel_t* upgrade = StaticDataInterface::StrengthenLevel.GetStrength(
                static_cast<StrengthType>(task.FinishCondition), 1);
            // Without an upgrade row the task gets no entry, so its description comes out empty.
            // In the other types an unresolved name only leaves "<condition>" in the text.
            if (!upgrade) continue;
            ReplaceAll(text, "<condition>", upgrade->Name);
        } else if (const auto name = ConditionName(task)) {
            ReplaceAll(text, "<condition>", *name);
        }
        ReplaceAll(text, "<number>", std::to_string(task.CompleteNumber));
        mDataDes.emplace(id, std::move(text));
    }
}
