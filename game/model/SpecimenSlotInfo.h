#pragma once
#include <cstdint>
#include <string>

#include "model/ModelTypes.h"
#include "model/SavedFields.h"

// A specimen bench: its state, the species on it and the seconds until the specimen is done.
struct SpecimenSlotInfo {
    int slotIndex = 0;
    SpecimenSlotStatue statue = SpecimenSlotStatue::Free;
    std::string mantisID;
    int64_t downTime = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("slotIndex", self.slotIndex);
        visit("statue", self.statue);
        visit("mantisID", self.mantisID);
        visit("downTime", self.downTime);
    }
    bool operator==(const SpecimenSlotInfo&) const = default;
};
