#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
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

// The farm asks for an upgrade's row every second, so rows are found through an index by upgrade
// and level. The rows are changed only through Init, DeInit and EditRows, each of which drops the
// index; it is built again on the next question.
class StaticStrengthenLevel : private StaticListTable<Static_StrengthenLevel_t> {
  public:
    using Rows = std::vector<Static_StrengthenLevel_t>;
    using StaticListTable::FileName;
    using StaticListTable::GetCount;
    using StaticListTable::GetNoRowsError;
    using StaticListTable::RecordType;

    StaticStrengthenLevel() : StaticListTable("StrengthenLevel") {}
    bool Init();
    void DeInit();
    // Changes the rows in place (edit gets them by reference and must not keep them).
    template <class Edit>
    void EditRows(Edit&& edit) {
        mIndexed = false;
        edit(mDatas);
        mIndexed = false;
    }

    const Rows& GetAllStrengthData() const { return mDatas; }
    // The first row of that upgrade at that level, or null.
    const Static_StrengthenLevel_t* GetStrength(StrengthType strengthType, int level) const;
    // PageType of the upgrade's first row; 0 when it has none.
    int GetPageType(StrengthType strengthType) const;
    // Level of the upgrade's last row in file order (not the largest); 0 when it has none.
    int GetMAxLevel(StrengthType strengthType) const;

  private:
    void BuildIndex() const;

    // Upgrade and level to the place of their first row.
    mutable std::unordered_map<int64_t, size_t> mFirstRow;
    mutable bool mIndexed = false;
};
