#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "model/HeroMantisProperty.h"
#include "model/SavedFields.h"
#include "model/TalentInfo.h"

// A hero mantis: a MantisHero row with its talents, level and star.
struct HeroMantisBaseInfo {
    int64_t uid = 0;
    std::string ID;
    engine::OrderedMap<std::string, TalentInfo> talentInfos;
    int level = 0;
    int star = 0;
    // Derived view; empty until built, dropped whenever what it depends on changes.
    std::shared_ptr<HeroMantisProperty> mantisProperty;

    void ClearCacheData() { mantisProperty.reset(); }
    // The cached derived view, built first when there is none.
    const HeroMantisProperty& GetRealData();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("uid", self.uid);
        visit("ID", self.ID);
        visit("talentInfos", self.talentInfos);
        visit("level", self.level);
        visit("star", self.star);
    }
};
