#pragma once
#include <string>

#include "model/SavedFields.h"

// A talent of a mantis or hero: a Talent row and its level.
struct TalentInfo {
    std::string Id;
    int level = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("level", self.level);
    }
    bool operator==(const TalentInfo&) const = default;
};
