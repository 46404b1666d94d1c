#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
    // The smallest group number, starting from 999: saving waits until this group is finished.
    int GetStartGuideGroupID() const;
    const Static_Guide_t* GetGuideData(const std::string& guideID) const { return Find(guideID); }
    const Static_Guide_t* GetGuideData(int guideID, int guideIndex) const;
    // True when no step of the group comes after guideIndex; a group without rows is finished.
    bool IsFinishGuide(int guideID, int guideIndex) const;
    std::vector<const Static_Guide_t*> GetGuideGroup(int guideID) const;
    int GetNextGuideID(int) const { return -1; }
    // The guide controller asks for a reload; the tables are loaded once, so nothing happens.
    void ReloadData() {}
};
