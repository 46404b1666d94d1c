#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_StrengthenLevel_t {
    int32_t Id = 0;
    std::string Name;
    int32_t Sort = 0;
    int32_t Level = 0;
    int32_t Build = 0;
    float ATRValue = 0;
    int32_t ATRType = 0;
    int32_t Condition = 0;
    std::string AddString;
    std::string ConsumeProp;
    std::string ConsumeNum;
    int32_t ChapterUnlock = 0;
    int32_t PageType = 0;
    std::string Describe;

    TABLE_COLUMNS(Id, Name, Sort, Level, Build, ATRValue, ATRType, Condition, AddString, ConsumeProp,
                  ConsumeNum, ChapterUnlock, PageType, Describe)
};

class StaticStrengthenLevel : public StaticListTable<Static_StrengthenLevel_t> {
  public:
    StaticStrengthenLevel() : StaticListTable("StrengthenLevel") {}
    //@@LOOKUPS
};
