#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"
#include "tables/TableTypes.h"

struct Static_Task_t {
    std::string ID;
    std::string TaskNext;
    int32_t IsDiscard = 0;
    int32_t TaskKind = 0;
    int32_t TaskGroup = 0;
    int32_t TaskType = 0;
    int32_t FinishCondition = 0;
    int32_t CompleteNumber = 0;
    int32_t CompleteType = 0;
    std::string Des;
    std::string GoodsType;
    std::string RewardIDs;
    std::string RewardCount;

    TABLE_COLUMNS(ID, TaskNext, IsDiscard, TaskKind, TaskGroup, TaskType, FinishCondition, CompleteNumber,
                  CompleteType, Des, GoodsType, RewardIDs, RewardCount)
};

class StaticTask : public StaticTable<Static_Task_t, &Static_Task_t::ID> {
  public:
    StaticTask() : StaticTable("Task") {}
    const Static_Task_t* GetTask(const std::string& ID) const { return Find(ID); }
    std::vector<const Static_Task_t*> GetTasksByKind(TaskKind kind) const;
    // The task after ID in its achievement chain; ID's own row when the chain ends there.
    const Static_Task_t* GetNextTaskByGroup(const std::string& ID, int group) const;
    // Seven-day tasks of a round (capped at the last round) and day (-1 for every day).
    std::vector<const Static_Task_t*> GetChallengeTaskByRound(int roundIndex, int dayIndex) const;
    // The finished description of a task, built for all tasks on the first request.
    std::string GetDiscription(const std::string& taskID) const;
    void InitTaskDes() const;
    void DeInit() {
        StaticTable::DeInit();
        mDataDes.clear();
    }

    // Task ID to its finished description; empty until the first request.
    mutable std::unordered_map<std::string, std::string> mDataDes;
};
