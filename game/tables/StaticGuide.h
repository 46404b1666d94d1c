#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Guide_t {
    std::string GuideID;
    int32_t ID = 0;
    int32_t Index = 0;
    bool IsBegin = false;
    int32_t ReleaseOperation = 0;
    std::string Remark;
    std::string Tip;
    int32_t RequireStage = 0;
    std::string OpenMod;
    int32_t RequireGuideGroupID = 0;
    int32_t SkipGuideGroupID = 0;
    int32_t SkipStageID = 0;
    int32_t RequireLevel = 0;

    TABLE_COLUMNS(GuideID, ID, Index, IsBegin, ReleaseOperation, Remark, Tip, RequireStage, OpenMod,
                  RequireGuideGroupID, SkipGuideGroupID, SkipStageID, RequireLevel)
};

class StaticGuide : public StaticTable<Static_Guide_t, &Static_Guide_t::GuideID> {
  public:
    StaticGuide() : StaticTable("Guide") {}
    //@@LOOKUPS
};
