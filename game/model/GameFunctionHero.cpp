/*
 * Picks the hero mantis for one card draw and returns its ID, or an empty string when the draw
 * gives none. Sources are tried in a fixed order: a one-time override, the scripted list, the pity
 * floors, then two random rolls, one for whether a hero comes and one for its quality. An empty
 * string from an early source passes the draw on to the next. The draw counters and the script
 * index are only read here, so the caller has to advance them.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/RandomHelper.h"
#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kCardPool = 1;
constexpr const char* kNoScriptedHero = "-1";

int64_t DrawsSinceQuality(int quality) {
    const auto& times = UserModel::Instance().mDrawCardHeroMantisTimes;
    const auto it = times.find(quality);
    return it == times.end() ? 0 : it->second;
}

std::string RandomHeroOfQuality(int quality) {
    const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetRandomMantisHeroByQuality(quality);
    return hero ? hero->Id : std::string();
}

std::string TakeGMOverride() {
    RunningManager* running = RunningManager::Instance();
    if (!running || running->GMNextDrawCardHeroMantisID.empty()) return {};
    // Reading the override also clears it, so it decides a single draw.
    return std::exchange(running->GMNextDrawCardHeroMantisID, std::string());
}

std::string ScriptedHero() {
    const std::string hero = StaticDataInterface::DrawCardList.GetDrawCardListMantisID(
        UserModel::Instance().mDrawCardListHeroMantisIndex);
    return hero == kNoScriptedHero ? std::string() : hero;
}

// The pool's five parallel lists by hero quality.
struct QualityLists {
    explicit QualityLists(const Static_DrawCard_t& pool)
        : qualities(Utils::ParseIntStrings(pool.HeroQuality, ';')),
          chances(Utils::ParseFloatStrings(pool.HeroQualityProbability, ';')),
          prefaceNums(Utils::ParseIntStrings(pool.IncrementalPrefaceNum, ';')),
          increments(Utils::ParseFloatStrings(pool.IncrementalProbability, ';')),
          floors(Utils::ParseIntStrings(pool.Floors, ';')) {}

    // The lists are read in step by index, so the shortest sets the limit: lengths 4, 4, 3, 4, 4
    // give three usable entries.
    size_t Count() const {
        return std::min(
            {qualities.size(), chances.size(), prefaceNums.size(), increments.size(), floors.size()});
    }

    std::vector<int32_t> qualities;
    std::vector<float> chances;
    std::vector<int32_t> prefaceNums;
    std::vector<float> increments;
    std::vector<int32_t> floors;
};

// The first quality whose pity floor this draw reaches decides: a real quality gives its hero, a
// quality below 1 only becomes the fall-back of the chance draw.
std::string PityHero(const QualityLists& lists, int& fallbackQuality) {
    for (size_t i = 0; i < lists.Count(); ++i) {
        const int quality = lists.qualities[i];
        // A floor below 1 switches pity off for that quality. The added 1 counts the draw being
        // made, so a floor of 10 fires when nine draws are on record.
        if (lists.floors[i] < 1 || DrawsSinceQuality(quality) + 1 < lists.floors[i]) continue;
        if (quality < 1) {
            fallbackQuality = quality;
            return {};
        }
        return RandomHeroOfQuality(quality);
    }
    return {};
}

// The chances are thresholds tested in order, each raised by the draws past its preface count.
int ChanceQuality(const QualityLists& lists, int fallbackQuality) {
    // One roll serves all entries. With chances 0.1 and 0.4, a roll of 0.3 fails the first and
    // takes the second, so list order matters and later chances include the earlier ones.
    const float r = RandomHelper::RandomRange(0.0f, 1.0f);
    for (size_t i = 0; i < lists.Count(); ++i) {
        const int64_t past = DrawsSinceQuality(lists.qualities[i]) - lists.prefaceNums[i];
        float chance = lists.chances[i];
        // With a preface count of 5, an increment of 0.02 and 8 draws on record, past is 3 and the
        // chance rises by 0.06.
        if (past >= 1) chance += lists.increments[i] * static_cast<float>(past);
        if (chance >= r) return lists.qualities[i];
    }
    return fallbackQuality;
}

}  // namespace

std::string GameFunction::GetDrawCardHeroMantisID() {
    if (std::string hero = TakeGMOverride(); !hero.empty()) return hero;
    if (std::string hero = ScriptedHero(); !hero.empty()) return hero;
    const Static_DrawCard_t* pool = StaticDataInterface::DrawCard.GetDrawCardData(kCardPool);
    if (!pool) return {};
    const QualityLists lists(*pool);
    int fallbackQuality = -1;
    // Pity comes before the HeroProbability roll, so a hero it grants cannot be lost to that roll.
    if (std::string hero = PityHero(lists, fallbackQuality); !hero.empty()) return hero;
    // A separate roll from the one in ChanceQuality; at a probability of 0.3, rolls from 0.3
    // upward end the draw without a hero.
    if (RandomHelper::RandomRange(0.0f, 1.0f) >= pool->HeroProbability) return {};
    return RandomHeroOfQuality(ChanceQuality(lists, fallbackQuality));
}
