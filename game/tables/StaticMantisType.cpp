/*
 * Answers questions about species by scanning the table's rows, and works out which species two
 * parents can give. A row with an empty EvolveSourceMantis is an ordinary species; one with a
 * parent list there is a formula species. The search by quality, kind and release type sees just
 * the ordinary ones, while FormulaTypesOf gathers the others for a pair of parents. Both formula
 * draws start from that list, one with a chance roll for each species and one without. Results
 * point at the table's own rows, except where a name or id is returned as text.
 */
#include "tables/StaticMantisType.h"

#include <algorithm>

#include "framework/RandomHelper.h"
#include "framework/Utils.h"

namespace {

// Takes out a single occurrence, so an id listed twice can be matched twice.
bool RemoveOne(std::vector<std::string>& list, const std::string& id) {
    const auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The parent list names exactly the two parents, in either order.
bool NamesParents(const Static_MantisType_t& type, const std::string& parent1, const std::string& parent2) {
    // Each parent uses up its own entry and nothing may be left over: A;B fits A and B in either
    // order, A;A fits the pair A and A, but A;B does not fit A and A, and A;B;C fits no pair.
    std::vector<std::string> parents = Utils::ParseStrings(type.EvolveSourceMantis, ';');
    return RemoveOne(parents, parent1) && RemoveOne(parents, parent2) && parents.empty();
}

// Lets a draw that found nothing (null) become an empty id.
std::string IdOf(const Static_MantisType_t* type) {
    return type ? type->Id : std::string();
}

}  // namespace

std::string StaticMantisType::GetMantisName(const std::string& mantisTypeID) const {
    const Static_MantisType_t* type = Find(mantisTypeID);
    return type ? type->Name : std::string();
}

std::vector<const Static_MantisType_t*> StaticMantisType::GetMantisTypeByQulity(int qulity) const {
    std::vector<const Static_MantisType_t*> types;
    for (const auto& [id, type] : mDatas)
        if (type.Quality == qulity) types.push_back(&type);
    return types;
}

std::vector<const Static_MantisType_t*> StaticMantisType::TypesOf(int quality, int kind,
                                                                  MantisReleaseType releaseType) const {
    std::vector<const Static_MantisType_t*> types;
    for (const auto& [id, type] : mDatas) {
        // -1 stands for any kind; every other number has to equal SpecialUnits.
        const bool kindMatches = kind == -1 || type.SpecialUnits == kind;
        // ReleaseMethod 0 passes for every release type; other rows need the requested one.
        const bool released = type.ReleaseMethod == 0 || type.ReleaseMethod == static_cast<int>(releaseType);
        if (type.Quality == quality && kindMatches && type.EvolveSourceMantis.empty() && released)
            types.push_back(&type);
    }
    return types;
}

std::vector<const Static_MantisType_t*> StaticMantisType::GetMantisTypeByQuality(
    int quality, MantisKind kind, MantisReleaseType releaseType) const {
    // A quality below 100 is searched as 100, so 0 finds the species of quality 100.
    const int searched = std::max(quality, 100);
    // Kind 2 tries 2, 1, 0 and then -1, stopping at the first kind with a result. The test k <= -1
    // ends the loop even when nothing was found, so the answer can be empty.
    for (int k = static_cast<int>(kind);; --k) {
        std::vector<const Static_MantisType_t*> types = TypesOf(searched, k, releaseType);
        if (!types.empty() || k <= -1) return types;
    }
}

const Static_MantisType_t* StaticMantisType::GetMantisTypeByName(const std::string& mantisName) const {
    std::vector<const Static_MantisType_t*> types;
    for (const auto& [id, type] : mDatas)
        if (type.Name == mantisName) types.push_back(&type);
    return RandomHelper::RandomItem(types);
}

std::vector<const Static_MantisType_t*> StaticMantisType::FormulaTypesOf(const std::string& parent1,
                                                                         const std::string& parent2) const {
    std::vector<const Static_MantisType_t*> types;
    for (const auto& [id, type] : mDatas)
        if (!type.EvolveSourceMantis.empty() && NamesParents(type, parent1, parent2)) types.push_back(&type);
    return types;
}

std::string StaticMantisType::IsConditionFormulaMantis(const std::string& mantisTypeID1,
                                                       const std::string& mantisTypeID2) const {
    std::vector<const Static_MantisType_t*> candidates;
    // Each species rolls on its own against its EvolveProbability, so several can pass, or none.
    // The uniform pick below is then made among those that passed; with chances 0.2 and 0.5, both
    // pass in about one call in ten.
    for (const Static_MantisType_t* type : FormulaTypesOf(mantisTypeID1, mantisTypeID2))
        if (RandomHelper::RandomRange(0.0f, 1.0f) <= type->EvolveProbability) candidates.push_back(type);
    return IdOf(RandomHelper::RandomItem(candidates));
}

std::string StaticMantisType::GetFormulaMantis(const std::string& mantisTypeID1,
                                               const std::string& mantisTypeID2) const {
    return IdOf(RandomHelper::RandomItem(FormulaTypesOf(mantisTypeID1, mantisTypeID2)));
}

bool StaticMantisType::IsFormulaMantis(const std::string& mantisID, const std::string& parentMantisID1,
                                       const std::string& parentMantisID2) const {
    const Static_MantisType_t* type = Find(mantisID);
    return type && type->EvolveSourceMantis.find(parentMantisID1) != std::string::npos &&
           type->EvolveSourceMantis.find(parentMantisID2) != std::string::npos;
}
