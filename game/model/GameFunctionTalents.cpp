/*
 * Chooses which breeding mantises can gain, lose or improve talents or gain aptitude, and draws a
 * random talent. The selectors start from the mantises in the breed area, some of them cut to the
 * strongest by total aptitude, and filter these by the limits of the quality row. They return uids
 * or pointers and change no talent or aptitude, so applying the result is left to the caller.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
// Upper bound on top of the table: a MaxTalentNum of 8 is cut to 6, while 4 stays 4.
constexpr int kMaxTalents = 6;

const Static_Quality_t* QualityRowOf(const MantisBaseInfo& mantis) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    // Null if either the species or its quality row is missing, which the callers turn into a
    // limit of 0 or an empty result.
    return type ? StaticDataInterface::Quality.GetQuality(type->Quality + mantis.starQuality) : nullptr;
}

template <class Keep>
std::vector<int64_t> UidsOf(const std::vector<MyMantisInfo*>& mantises, Keep keep) {
    // Keeps the order of the input, so uids taken from a sorted list stay strongest first.
    std::vector<int64_t> uids;
    for (const MyMantisInfo* mantis : mantises)
        if (keep(*mantis)) uids.push_back(mantis->uid);
    return uids;
}
}  // namespace

std::vector<MyMantisInfo*> GameFunction::GetMantisByFinialZiZhi(int count) {
    std::vector<MyMantisInfo*> mantises = GetInBreedMantis();
    std::stable_sort(mantises.begin(), mantises.end(), [](MyMantisInfo* a, MyMantisInfo* b) {
        // Sorts from high to low and leaves ties in their former order, so the cut below is
        // repeatable for the same data.
        return a->GetRealData().finialZiZhi > b->GetRealData().finialZiZhi;
    });
    if (mantises.size() > static_cast<size_t>(std::max(count, 0)))
        mantises.resize(static_cast<size_t>(count));
    return mantises;
}

MyMantisInfo* GameFunction::GetMantisByMaxFightpower() {
    MyMantisInfo* best = nullptr;
    for (MyMantisInfo* mantis : GetInBreedMantis())
        if (!best || mantis->GetRealData().fightPower > best->GetRealData().fightPower) best = mantis;
    return best;
}

int GameFunction::GetMantisMaxTalentCount(const MantisBaseInfo& mantis) {
    const Static_Quality_t* quality = QualityRowOf(mantis);
    return quality ? std::min(quality->MaxTalentNum, kMaxTalents) : 0;
}

std::optional<float> GameFunction::GetMantisExtraZiZhiMax(const MantisBaseInfo& mantis) {
    const Static_Quality_t* quality = QualityRowOf(mantis);
    // Empty rather than 0, so a missing row is not mistaken for a quality that leaves no room.
    if (!quality) return std::nullopt;
    return static_cast<float>(quality->LastAptitudeMax - quality->QualityAptitude);
}

std::vector<int64_t> GameFunction::GetCanAddTalentMyMantisInfo(int count) {
    // The cut to count comes before the filter. If two of the top five are full, three uids come
    // back and the sixth mantis is not tried.
    return UidsOf(GetMantisByFinialZiZhi(count), [](const MyMantisInfo& mantis) {
        return StaticDataInterface::MantisType.GetMantisType(mantis.ID) &&
               static_cast<int>(mantis.talentInfos.size()) < GetMantisMaxTalentCount(mantis);
    });
}

std::vector<int64_t> GameFunction::GetCanRemoveTalentMyMantisInfo() {
    // Looks at the whole breed area, with no limit by count or aptitude.
    return UidsOf(GetInBreedMantis(), [](const MyMantisInfo& mantis) { return !mantis.talentInfos.empty(); });
}

engine::OrderedMap<int64_t, std::vector<std::string>> GameFunction::GetCanUpLevelTalentMyMantisInfo(
    int count) {
    const int maxLevel = StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel");
    engine::OrderedMap<int64_t, std::vector<std::string>> result;
    for (const MyMantisInfo* mantis : GetMantisByFinialZiZhi(count)) {
        std::vector<std::string> talents;
        // Talents at the maximum level are left out, and a mantis with no others gets no entry, so
        // every list in the result has at least one talent.
        for (const auto& [id, talent] : mantis->talentInfos)
            if (talent.level < maxLevel) talents.push_back(id);
        if (!talents.empty()) result.insert_or_assign(mantis->uid, std::move(talents));
    }
    return result;
}

std::vector<int64_t> GameFunction::GetCanAddZiZhiMyMantisInfo(int count) {
    return UidsOf(GetMantisByFinialZiZhi(count), [](const MyMantisInfo& mantis) {
        const std::optional<float> max = GetMantisExtraZiZhiMax(mantis);
        // A mantis exactly at its maximum is excluded, as is one without a quality row.
        return max && mantis.extraZiZhi < *max;
    });
}

std::optional<TalentInfo> GameFunction::GetMyMantisRandomTalent(const MantisBaseInfo* mantisInfo) {
    if (!mantisInfo) return std::nullopt;
    std::vector<std::string> held;
    for (const auto& [id, talent] : mantisInfo->talentInfos) held.push_back(id);
    // Passes the talents already held to the draw; a null row from it becomes an empty result.
    const Static_Talent_t* talent = StaticDataInterface::Talent.GetRandomTalent(held);
    if (!talent) return std::nullopt;
    // A new talent starts at level 1, the first level TalentBonus counts. It is only returned, not
    // added to the mantis.
    return TalentInfo{talent->ID, 1};
}
