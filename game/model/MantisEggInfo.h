#pragma once
#include <cstdint>

#include "model/MantisBaseInfo.h"
#include "model/MyMantisInfo.h"
#include "model/SavedFields.h"

// An egg: copies of both parents, its nest slot and kind, the seconds to hatch, the gold to open it
// and the child decided when it was laid.
struct MantisEggInfo {
    MyMantisInfo mantisInfo1;
    MyMantisInfo mantisInfo2;
    int slotIndex = 0;
    int quality = 0;
    int32_t downTime = 0;
    int64_t openPrice = 0;
    MantisBaseInfo childMantisInfo;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("mantisInfo1", self.mantisInfo1);
        visit("mantisInfo2", self.mantisInfo2);
        visit("slotIndex", self.slotIndex);
        visit("quality", self.quality);
        visit("downTime", self.downTime);
        visit("openPrice", self.openPrice);
        visit("childMantisInfo", self.childMantisInfo);
    }
};
