/*
 * Gives owned heroes their own type while saving exactly the base fields.
 */
#pragma once
#include "model/HeroMantisBaseInfo.h"

// An owned hero mantis.
struct MyHeroMantisInfo : HeroMantisBaseInfo {
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        HeroMantisBaseInfo::Fields(self, visit);
    }
};
