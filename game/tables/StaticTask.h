#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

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
    //@@LOOKUPS
};
