/*
 * Stores one pending training event as a plain saved record whose JSON form and equality both
 * cover the seven members below.
 */
#pragma once
#include <cstdint>

#include "model/SavedFields.h"
#include "model/TalentInfo.h"

// A pending training event of one mantis.
struct TrainEventInfo {
    int64_t eventUID = 0;
    int64_t mantisUID = 0;
    int eventID = 0;  // a MantisEvent row
    int rewardType = 0;
    float selectRewardCount = 0;
    float cancleRewardCount = 0;
    TalentInfo talentInfo;

    // These texts are the stored names: changing one makes existing saves fall back to that
    // member's default.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("eventUID", self.eventUID);
        visit("mantisUID", self.mantisUID);
        visit("eventID", self.eventID);
        visit("rewardType", self.rewardType);
        visit("selectRewardCount", self.selectRewardCount);
        visit("cancleRewardCount", self.cancleRewardCount);
        visit("talentInfo", self.talentInfo);
    }
    bool operator==(const TrainEventInfo&) const = default;
};
