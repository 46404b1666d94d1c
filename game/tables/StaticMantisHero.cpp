/*
 * Collects the heroes that pass the release and quality test, then leaves the draw to
 * RandomHelper.
 */
#include "tables/StaticMantisHero.h"

#include <vector>

#include "framework/RandomHelper.h"

const Static_MantisHero_t* StaticMantisHero::GetRandomMantisHeroByQuality(int quality) const {
    std::vector<const Static_MantisHero_t*> heroes;
    // hero refers to the row inside mDatas, so the collected addresses stay valid after this call.
    for (const auto& [id, hero] : mDatas)
        if (hero.ReleaseMethod == 0 && hero.Quality == quality) heroes.push_back(&hero);
    return RandomHelper::RandomItem(heroes);
}
