/*
 * Works out what two parents breed: the egg with its child, countdown and price, and the chance of
 * a twin. The species is decided first, because the child's talents, quality number and aptitude
 * all depend on it. Quality and kind are weighted draws over the breeding rules of both parents,
 * limited to the qualities the current chapter has unlocked. The first unstable breed is a flag in
 * the model that the species decision may use up, so calls are not repeatable and their order
 * matters. The twin checks only roll; they change no counters.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "framework/RandomHelper.h"
#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kLowestQuality = 100;

// Returns a shared default row for an unknown species, so callers can read columns without a null
// check. The row is static, which keeps the returned reference valid.
const Static_MantisType_t& TypeOf(const std::string& mantisTypeID) {
    static const Static_MantisType_t unknown;
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    return type ? *type : unknown;
}

// Species quality plus star offset, the reverse of StarOffsetOf: a species of quality 100 with
// offset -20 counts as 80 in the breeding rules.
int QualityNumber(const MantisBaseInfo& mantis) {
    return TypeOf(mantis.ID).Quality + mantis.starQuality;
}

// The breeding rule of a parent: its quality number and aptitude grade; null only for an empty table.
const Static_MantisBreed_t* BreedRowOf(const MantisBaseInfo& mantis) {
    return StaticDataInterface::MantisBreed.GetBreed(QualityNumber(mantis),
                                                     GameFunction::GetMantisZiZhiScore(&mantis));
}

// Positions past the end read as a zero value, so a weight or level missing from a shorter table
// list counts as 0.
template <class T>
T At(const std::vector<T>& list, size_t index) {
    return index < list.size() ? list[index] : T{};
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The column is passed as a member pointer so that one helper can parse any text column of the
// rule. A null row gives an empty list.
std::vector<int32_t> Ints(const Static_MantisBreed_t* row, std::string Static_MantisBreed_t::*column) {
    return row ? Utils::ParseIntStrings(row->*column, ';') : std::vector<int32_t>{};
}

// A bred quality below the lowest quality is kept as a negative star offset on a lowest-quality species.
int StarOffsetOf(int quality) {
    // With the lowest quality at 100, a bred quality of 80 gives -20, and 100 or more gives 0.
    return quality < kLowestQuality ? quality - kLowestQuality : 0;
}

std::vector<int32_t> UnlockedQualities() {
    return StaticDataInterface::Chapter.GetUnlockQuality(UserModel::Instance().mChapterID);
}

// The copy stored in an egg is detached from the owned mantis: it gets uid 0 and no lock. The
// cache came along with the copy, so it is cleared after those changes.
MyMantisInfo Snapshot(const MyMantisInfo& parent) {
    MyMantisInfo copy = parent;
    copy.uid = 0;
    copy.isLock = false;
    copy.ClearCacheData();
    return copy;
}

// No variation keeps a parent's species; a variation rolls a species of the bred quality and kind.
BreedMantisStarQuality VariationOrParent(const MyMantisInfo& p1, const MyMantisInfo& p2, bool isDoubleEgg) {
    const int quality1 = QualityNumber(p1);
    const int quality2 = QualityNumber(p2);
    // The parent with the lower quality number sets the chance. At 0.2, a roll of 0.35 keeps a
    // parent's species and a roll of 0.1 varies it. Without a quality row the chance is 0.
    const Static_Quality_t* lower = StaticDataInterface::Quality.GetQuality(std::min(quality1, quality2));
    const float variation = lower ? lower->BreedVariationProbability : 0.0f;
    if (RandomHelper::RandomRange(0.0f, 1.0f) > variation) {
        const MyMantisInfo* parent = nullptr;
        // A twin egg takes the parent of lower species quality, the second one on a tie. Otherwise
        // either parent is picked at even odds.
        if (isDoubleEgg) {
            parent = TypeOf(p1.ID).Quality < TypeOf(p2.ID).Quality ? &p1 : &p2;
        } else {
            parent = RandomHelper::RandomRange(0.0f, 1.0f) >= 0.5f ? &p1 : &p2;
        }
        // The lower star offset is passed on whichever parent was picked: offsets 0 and -20 give
        // -20.
        return {parent->ID, std::min(p1.starQuality, p2.starQuality)};
    }
    const int quality = GameFunction::GetBreedQuality(p1, p2, isDoubleEgg);
    const MantisKind kind = GameFunction::GetBreedKind(p1, p2);
    const Static_MantisType_t* species = RandomHelper::RandomItem(
        StaticDataInterface::MantisType.GetMantisTypeByQuality(quality, kind, MantisReleaseType::Breed));
    return {species ? species->Id : std::string(), StarOffsetOf(quality)};
}

// Extra aptitude drawn from the child's breeding rule around the parents' mean.
float BredAptitude(const MyMantisInfo& p1, const MyMantisInfo& p2, int qualityNumber, bool isDoubleEgg) {
    // Parents with 10 and 20 have a mean of 15. The grade of that mean, at the child's quality
    // number, selects the rule, and without a rule the mean is the result.
    const float mean = (p1.extraZiZhi + p2.extraZiZhi) * 0.5f;
    const int grade = GameFunction::GetMantisZiZhiScore(qualityNumber, mean);
    const Static_MantisBreed_t* rule = StaticDataInterface::MantisBreed.GetBreed(qualityNumber, grade);
    if (!rule) return mean;
    const std::vector<float> steps = Utils::ParseFloatStrings(rule->FlairUp, ';');
    const auto weights = Ints(rule, isDoubleEgg ? &Static_MantisBreed_t::ADAptitudeEggWeight
                                                : &Static_MantisBreed_t::FlairIntervalWeight);
    const auto i = static_cast<size_t>(RandomHelper::RandomWeightsIndex(weights));
    // Steps are interval borders, so n weights need n + 1 steps. With borders 0;2;5 and drawn
    // index 1, the bonus lies between 2 and 5, and a mean of 15 becomes 17 to 20.
    return mean + RandomHelper::RandomRange(At(steps, i), At(steps, i + 1));
}

// Keeps the aptitude between 0 and the child's cap: with a cap of 30, 42 becomes 30 and -3 becomes
// 0. Without a cap only the lower bound applies.
float ClampAptitude(const MantisBaseInfo& child, float aptitude) {
    if (const std::optional<float> max = GameFunction::GetMantisExtraZiZhiMax(child); max && aptitude > *max)
        aptitude = std::max(*max, 0.0f);
    return std::max(aptitude, 0.0f);
}

}  // namespace

MantisEggInfo GameFunction::GetBreedEggMantisInfo(const MyMantisInfo& mantisInfo1,
                                                  const MyMantisInfo& mantisInfo2, int slotIndex,
                                                  int eggIndex) {
    MantisEggInfo egg;
    egg.mantisInfo1 = Snapshot(mantisInfo1);
    egg.mantisInfo2 = Snapshot(mantisInfo2);
    egg.slotIndex = slotIndex;
    UserModel& model = UserModel::Instance();
    // Read before the species decision and compared after it. The flag going from set to cleared
    // is the only sign that this egg used up the first unstable breed.
    const bool firstUnstable = model.mIsFirstBuWenDingBreed;
    const BreedMantisStarQuality species = GetBreedMantisTypeID(mantisInfo1, mantisInfo2, eggIndex, false);
    const bool usedFirstUnstable = firstUnstable && !model.mIsFirstBuWenDingBreed;
    egg.childMantisInfo = GetBreedMantisInfo(mantisInfo1, mantisInfo2, eggIndex, species.mantisID,
                                             species.starquality, false, usedFirstUnstable);
    // The mean of the species qualities, leaving star offsets out: 100 and 300 give 200. The
    // countdown is looked up by this number and keeps its default when there is no such egg row.
    egg.quality = (TypeOf(mantisInfo1.ID).Quality + TypeOf(mantisInfo2.ID).Quality) / 2;
    if (const Static_MantisEgg_t* kind = StaticDataInterface::ManTisEgg.GetMantisEgg(egg.quality))
        egg.downTime = kind->EggTime;
    // Unlike the egg quality, the price uses rules chosen by star offset and aptitude grade as
    // well. A missing rule counts as 0 in the mean, so prices of 200 and none give 100.
    const Static_MantisBreed_t* rule1 = BreedRowOf(mantisInfo1);
    const Static_MantisBreed_t* rule2 = BreedRowOf(mantisInfo2);
    egg.openPrice = ((rule1 ? rule1->FlairPrice : 0) + (rule2 ? rule2->FlairPrice : 0)) / 2;
    return egg;
}

// The first rule that applies wins: a species configured for this egg number, a formula, parents
// of the same name, the first unstable breed, then variation. Moving a step changes which children
// appear and when the first unstable breed is used up.
BreedMantisStarQuality GameFunction::GetBreedMantisTypeID(const MyMantisInfo& mantisInfo1,
                                                          const MyMantisInfo& mantisInfo2, int eggIndex,
                                                          bool isDoubleEgg) {
    const StaticConfig& config = StaticDataInterface::Configs;
    const std::string forced = config.GetDataById("BreedMantis" + std::to_string(eggIndex));
    if (!forced.empty()) return {forced, 0};

    const StaticMantisType& types = StaticDataInterface::MantisType;
    // A formula needs both parents free of a negative star offset, and its result must be of an
    // unlocked quality. Otherwise the decision goes on to the next rules.
    if (mantisInfo1.starQuality >= 0 && mantisInfo2.starQuality >= 0) {
        const std::string formula = types.IsConditionFormulaMantis(mantisInfo1.ID, mantisInfo2.ID);
        if (!formula.empty() && Contains(UnlockedQualities(), TypeOf(formula).Quality)) return {formula, 0};
    }

    const Static_MantisType_t& type1 = TypeOf(mantisInfo1.ID);
    // Compared by name, so rows sharing a name count as one species. The quality draw then affects
    // only the star offset: 80 gives -20, anything from 100 up gives 0.
    if (type1.Name == TypeOf(mantisInfo2.ID).Name) {
        const Static_MantisType_t* named = types.GetMantisTypeByName(type1.Name);
        const int quality = GetBreedQuality(mantisInfo1, mantisInfo2, isDoubleEgg);
        return {named ? named->Id : mantisInfo1.ID, StarOffsetOf(quality)};
    }

    UserModel& model = UserModel::Instance();
    // Reached only when no earlier rule decided, so eggs settled above leave the flag as it is.
    if (model.mIsFirstBuWenDingBreed) {
        model.RefreshIsBuWenDingBreed();
        const std::string first = config.GetDataById("BuWenDingBreedMantis1");
        if (!first.empty()) return {first, 0};
    }
    return VariationOrParent(mantisInfo1, mantisInfo2, isDoubleEgg);
}

MantisBaseInfo GameFunction::GetBreedMantisInfo(const MyMantisInfo& mantisInfo1,
                                                const MyMantisInfo& mantisInfo2, int eggIndex,
                                                const std::string& mantisID, int starQuality,
                                                bool isDoubleEgg, bool isFirstBuWenDingBreed) {
    const Static_MantisType_t& type = TypeOf(mantisID);
    MantisBaseInfo child;
    child.ID = mantisID;
    const std::vector<std::string> talents = Utils::ParseStrings(type.UniqueTalent, ';');
    const std::vector<int32_t> levels = Utils::ParseIntStrings(type.UniqueTalentLevel, ';');
    // A talent without a level in the table gets level 0.
    for (size_t i = 0; i < talents.size(); ++i) child.talentInfos[talents[i]] = {talents[i], At(levels, i)};

    const StaticConfig& config = StaticDataInterface::Configs;
    // The first egg and the first unstable breed take a configured aptitude in place of a draw.
    // The star offset is copied only in the last branch.
    if (eggIndex == 1) {
        child.extraZiZhi = config.GetFloatDataById("FirstMantisAddedAptitude");
    } else if (isFirstBuWenDingBreed) {
        child.extraZiZhi = config.GetFloatDataById("BuWenDingBreedMantis1AddedAptitude");
    } else {
        child.starQuality = starQuality;
        child.extraZiZhi = BredAptitude(mantisInfo1, mantisInfo2, type.Quality + starQuality, isDoubleEgg);
    }
    // Runs last because the cap is looked up from the child record, so the ID and star offset must
    // already be set. Configured values are bounded as well.
    child.extraZiZhi = ClampAptitude(child, child.extraZiZhi);
    return child;
}

int GameFunction::GetBreedQuality(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2,
                                  bool isDoubleEgg) {
    const std::vector<int32_t> unlocked = UnlockedQualities();
    const Static_MantisBreed_t* rule1 = BreedRowOf(mantisInfo1);
    const Static_MantisBreed_t* rule2 = BreedRowOf(mantisInfo2);
    // Merges both parents' quality lists, the first parent's order leading, and adds a quality
    // found in both only once.
    std::vector<int32_t> qualities = Ints(rule1, &Static_MantisBreed_t::Quality);
    for (int32_t quality : Ints(rule2, &Static_MantisBreed_t::Quality))
        if (!Contains(qualities, quality)) qualities.push_back(quality);
    const std::vector<int32_t> weights1 = Ints(rule1, &Static_MantisBreed_t::QualityWeigh);
    const std::vector<int32_t> weights2 = Ints(rule2, &Static_MantisBreed_t::QualityWeigh);
    const int ceiling = std::min(TypeOf(mantisInfo1.ID).Quality, TypeOf(mantisInfo2.ID).Quality);

    std::vector<int32_t> candidates;
    std::vector<int32_t> weights;
    for (size_t i = 0; i < qualities.size(); ++i) {
        // Locked qualities are dropped, and a twin egg may not exceed the lower parent's species
        // quality: with parents of 200 and 300, a 300 is left out.
        if (!Contains(unlocked, qualities[i]) || (isDoubleEgg && qualities[i] > ceiling)) continue;
        candidates.push_back(qualities[i]);
        weights.push_back(At(weights1, i) + At(weights2, i));
    }
    // When nothing is left to draw from, the last unlocked quality is used, or 0 when none is
    // unlocked.
    if (candidates.empty()) return unlocked.empty() ? 0 : unlocked.back();
    return candidates[static_cast<size_t>(RandomHelper::RandomWeightsIndex(weights))];
}

MantisKind GameFunction::GetBreedKind(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2) {
    // The position in the weight list is the kind's enum value. Weights 7;3 and 5;5 add up to
    // 12;8, and drawing index 1 gives the kind of value 1. The first parent's list sets how many
    // kinds can be drawn.
    std::vector<int32_t> weights = Ints(BreedRowOf(mantisInfo1), &Static_MantisBreed_t::VarietyQuality);
    const std::vector<int32_t> weights2 =
        Ints(BreedRowOf(mantisInfo2), &Static_MantisBreed_t::VarietyQuality);
    for (size_t i = 0; i < weights.size(); ++i) weights[i] += At(weights2, i);
    return static_cast<MantisKind>(RandomHelper::RandomWeightsIndex(weights));
}

std::vector<float> GameFunction::GetBreedZiZhiRange(const MantisBaseInfo& childMantisInfo) {
    if (!StaticDataInterface::MantisType.GetMantisType(childMantisInfo.ID)) return {};
    const int quality = QualityNumber(childMantisInfo);
    const float aptitude = childMantisInfo.extraZiZhi;
    // The rule is chosen by the child's own quality number and aptitude grade. An aptitude of 12
    // with promotion bounds 3 and 8 gives the range 15 to 20; without a rule the range is empty.
    const Static_MantisBreed_t* rule =
        StaticDataInterface::MantisBreed.GetBreed(quality, GetMantisZiZhiScore(quality, aptitude));
    if (!rule) return {};
    return {aptitude + rule->PromoteQualificationsMin, aptitude + rule->PromoteQualificationsMax};
}

// ---- twin offers ----------------------------------------------------------------------------------

std::string GameFunction::DoubleEggByFormula(const MyMantisInfo& mantisInfo1,
                                             const MyMantisInfo& mantisInfo2) {
    const UserModel& model = UserModel::Instance();
    if (!IsUnlcokDoubleFormula(false) || model.mDoubleEggFormula > 0) return {};
    std::string formula = StaticDataInterface::MantisType.GetFormulaMantis(mantisInfo1.ID, mantisInfo2.ID);
    if (formula.empty()) return {};
    // The roll comes only after the gate, the counter and the formula have passed. The configured
    // chance and the model's bonus add up: 0.2 plus 0.1 offers the twin for rolls up to 0.3.
    const float chance =
        StaticDataInterface::Configs.GetFloatDataById("ADEvolveEggPR") + model.mDoubleEggFormulProbability;
    return RandomHelper::RandomRange(0.0f, 1.0f) <= chance ? formula : std::string();
}

bool GameFunction::DoubleEggByZiZhi(const MyMantisInfo& /*mantisInfo1*/,
                                    const MyMantisInfo& /*mantisInfo2*/) {
    // The parents play no part in this check. It depends on the feature gate, a cooldown that must
    // not be above 0, and a roll against the configured chance plus the model's bonus.
    const UserModel& model = UserModel::Instance();
    if (!IsUnlcokDoubleEggZiZhi(false) || model.mDoubleEggZiZhiCD > 0) return false;
    const float chance =
        StaticDataInterface::Configs.GetFloatDataById("ADAptitudeEggPR") + model.mDoubleEggZiZhiProbability;
    return RandomHelper::RandomRange(0.0f, 1.0f) <= chance;
}

bool GameFunction::IsUnlcokDoubleFormula(bool isShow) {
    return IsUnlockFunctionByChapterID("DoubleEggEvolve", isShow);
}

bool GameFunction::IsUnlcokDoubleEggZiZhi(bool isShow) {
    return IsUnlockFunctionByChapterID("DoubleEggAptitude", isShow);
}
