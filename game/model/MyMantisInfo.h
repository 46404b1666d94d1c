#pragma once
#include <cstdint>

#include "model/MantisBaseInfo.h"
#include "model/ModelTypes.h"

// An owned mantis: its running number and where it lives.
struct MyMantisInfo : MantisBaseInfo {
    int64_t index = 0;
    MantisPlace place = MantisPlace::None;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        MantisBaseInfo::Fields(self, visit);
        visit("index", self.index);
        visit("place", self.place);
    }
};
