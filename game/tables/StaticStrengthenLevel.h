#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"
#include "tables/TableTypes.h"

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
    const std::vector<Static_StrengthenLevel_t>& GetAllStrengthData() const { return mDatas; }
    // The first row of that upgrade at that level, or null.
    const Static_StrengthenLevel_t* GetStrength(StrengthType strengthType, int level) const;
    // PageType of the upgrade's first row; 0 when it has none.
    int GetPageType(StrengthType strengthType) const;
    // Level of the upgrade's last row in file order (not the largest); 0 when it has none.
    int GetMAxLevel(StrengthType strengthType) const;
};
