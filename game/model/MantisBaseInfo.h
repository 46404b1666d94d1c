#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "model/MantisProperty.h"
#include "model/SavedFields.h"
#include "model/TalentInfo.h"

// Storage of a dropped derived view, reused by the next build so that rebuilding the views of a
// whole collection allocates nothing. A copy of a record starts without one, so records never
// share it.
struct SpareMantisView {
    std::shared_ptr<MantisProperty> view;

    SpareMantisView() = default;
    SpareMantisView(const SpareMantisView&) {}
    SpareMantisView& operator=(const SpareMantisView&) { return *this; }
    SpareMantisView(SpareMantisView&&) noexcept = default;
    SpareMantisView& operator=(SpareMantisView&&) noexcept = default;
};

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
    SpareMantisView spareView;

    // Drops the view; its storage is kept for the next build unless something else still holds it.
    void ClearCacheData() {
        if (mantisProperty.use_count() == 1) spareView.view = std::move(mantisProperty);
        mantisProperty.reset();
    }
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
