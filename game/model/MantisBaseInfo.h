#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "model/MantisProperty.h"
#include "model/SavedFields.h"
#include "model/TalentInfo.h"

// A mantis: its species, hunger, extra aptitude, talents, molts and star offset.
struct MantisBaseInfo {
    int64_t uid = 0;
    std::string ID;  // species, a MantisType row
    float hunger = 0;
    float extraZiZhi = 0;
    engine::OrderedMap<std::string, TalentInfo> talentInfos;
    int moltTimes = 0;
    int starQuality = 0;  // added to the species' Quality; may be negative
    bool isLock = false;
    // Derived view; empty until built, dropped whenever what it depends on changes.
    std::shared_ptr<MantisProperty> mantisProperty;

    void ClearCacheData() { mantisProperty.reset(); }
    // The cached derived view, built first when there is none.
    const MantisProperty& GetRealData();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("uid", self.uid);
        visit("ID", self.ID);
        visit("hunger", self.hunger);
        visit("extraZiZhi", self.extraZiZhi);
        visit("talentInfos", self.talentInfos);
        visit("moltTimes", self.moltTimes);
        visit("starQuality", self.starQuality);
        visit("isLock", self.isLock);
    }
};
