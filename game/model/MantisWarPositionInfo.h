#pragma once
#include <cstdint>

#include "model/SavedFields.h"

// A saved line-up entry: the grid column and row of a mantis or hero.
struct MantisWarPositionInfo {
    int px = 0;
    int py = 0;
    int64_t uid = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("px", self.px);
        visit("py", self.py);
        visit("uid", self.uid);
    }
    bool operator==(const MantisWarPositionInfo&) const = default;
};
