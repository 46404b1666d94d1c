/*
 * Computes the aptitude, attributes and fight power of mantises and hero mantises, plus the
 * bonuses, slot counts and collection queries built on the player's data. Table rows and the
 * shared StatInputs feed small helpers that take their inputs as arguments; the public methods
 * look up the rows and call these helpers. GetRealData gathers the results into a view stored on
 * the mantis and returns that view until it is dropped, so a change to the inputs shows there only
 * after a drop. The direct getters compute afresh on each call.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/GameFunction.h"
#include "model/ParsedListCache.h"
#include "model/SafeMath.h"
#include "model/StatInputs.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
// The quality at which the scaling in AllZiZhi has exponent zero and so leaves the sum unchanged.
constexpr int kTopQuality = 107;
constexpr int kMoltMaxCount = 10;

// The list entry at an index; 0 outside the list.
template <class T>
T At(const std::vector<T>& list, int64_t index) {
    // The index is signed so that a caller may pass level - 1 for level 0: the resulting -1 yields
    // 0 instead of wrapping to a huge position.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : T{};
}

// Star quality shifts the row: a species of quality 103 with starQuality 2 uses row 105. The
// result can be null, and callers check for it.
const Static_Quality_t* QualityOf(const MantisBaseInfo& mantis, const Static_MantisType_t& type) {
    return StaticDataInterface::Quality.GetQuality(type.Quality + mantis.starQuality);
}

// The room a quality leaves for extra aptitude, used as the full mark for grades and as the cap
// for training.
float Span(const Static_Quality_t& quality) {
    return static_cast<float>(quality.LastAptitudeMax - quality.QualityAptitude);
}

// The grade of a ratio over ascending thresholds: the first threshold at or above it, else the last.
int Grade(float ratio, const std::vector<float>& thresholds) {
    // With thresholds 0.3, 0.6 and 1, a ratio of 0.3 gives 0, 0.5 gives 1 and 1.2 gives 2. An
    // empty list gives -1.
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (ratio <= thresholds[i]) return static_cast<int>(i);
    return static_cast<int>(thresholds.size()) - 1;
}

// Folds a missing upgrade row into 0. FoodCountIsMax needs to tell the two apart and so asks
// GetStrengthValue directly.
float UpgradeValue(StrengthType type) {
    return GameFunction::GetStrengthValue(type).value_or(0.0f);
}

float CareerAttribute(const Static_CareerAttrTemplate_t* row, AttributeType attribute) {
    if (!row) return 0;
    if (attribute == MantisAttributes::AttackSpeed) return row->BAT;
    if (attribute == MantisAttributes::CurHunger) return static_cast<float>(row->FOF);
    if (attribute == MantisAttributes::MoveSpeed) return static_cast<float>(row->MSPD);
    return 0;
}

const Static_CareerAttrTemplate_t* CareerRow(int career) {
    return StaticDataInterface::CareerAttrTemplate.GetCareerAttrTemplate(career);
}

// Must name the same attributes as CareerAttribute. One listed only there would never reach it
// from the attribute methods, and one listed only here would come out as 0.
bool IsCareerAttribute(AttributeType attribute) {
    return attribute == MantisAttributes::AttackSpeed || attribute == MantisAttributes::CurHunger ||
           attribute == MantisAttributes::MoveSpeed;
}

float TalentBonus(const TalentMap& talents, const StatInputs& in) {
    float sum = 0;
    // Talent levels start at 1 and the list at 0. With bonuses 0.05 and 0.1, talents of level 1
    // and 2 give 1.15; a level outside the list adds nothing.
    for (const auto& [id, talent] : talents) sum += At(in.talentPowerBonus, talent.level - 1);
    return 1 + sum;
}

// Attack is weighed by attackRatio to put it on the scale of HP: ratio 5, ATK 20 and HP 100 make
// 200.
float BaseZiZhi(const Static_MantisType_t& type, const StatInputs& in) {
    return in.attackRatio * static_cast<float>(type.ATK) + static_cast<float>(type.HP);
}

float ExtraZiZhi(const MantisBaseInfo& mantis, const Static_MantisType_t& type) {
    const Static_Quality_t* quality = QualityOf(mantis, type);
    // A missing quality row drops only the table's share; the mantis keeps its own extra aptitude.
    return mantis.extraZiZhi + (quality ? static_cast<float>(quality->QualityAptitude) : 0.0f);
}

float AllZiZhi(const MantisBaseInfo& mantis, const Static_MantisType_t& type, const StatInputs& in) {
    const float sum = BaseZiZhi(type, in) + ExtraZiZhi(mantis, type);
    // Each step below kTopQuality multiplies by qualityAddition once more, so quality 105 applies
    // it twice and 107 not at all. Star quality counts as steps, and above 107 the exponent turns
    // negative.
    const int exponent = kTopQuality - (type.Quality + mantis.starQuality);
    return static_cast<float>(std::pow(in.qualityAddition, exponent) * static_cast<double>(sum));
}

// An attribute of a mantis of the species whose total aptitude is allZiZhi.
float MantisAttribute(const MantisBaseInfo& mantis, const Static_MantisType_t& type, AttributeType attribute,
                      float allZiZhi, const StatInputs& in) {
    // Career attributes come straight from the career row, untouched by aptitude, growth, molting
    // or units.
    if (IsCareerAttribute(attribute)) return CareerAttribute(CareerRow(type.CareerTendency), attribute);
    const bool attack = attribute == MantisAttributes::Attack;
    if (!attack && attribute != MantisAttributes::MaxHp) return 0;
    // A SpecialUnits index outside the list makes units 0, and with it the whole attribute.
    const float units = At(in.unitsAddition, type.SpecialUnits);
    const float r = in.attackRatio;
    const float atk = r * static_cast<float>(type.ATK);
    const float hp = static_cast<float>(type.HP);
    // Splits the total aptitude in the proportion of the species' weighted ATK and HP. With ratio
    // 5, ATK 20 and HP 100 the shares are one half each, so an aptitude of 1000 gives 500 HP and
    // 500 / 5 = 100 attack.
    const float share = SafeMath::Div(attack ? atk : hp, atk + hp);
    float v = allZiZhi * share;
    // Undoes the weighting of attack, so that ratio * attack + HP equals the aptitude again before
    // the bonuses below.
    if (attack) v = SafeMath::Div(v, r);
    v *= in.GrowthFactor(attack, type.CareerTendency);
    // Entry 0 is for attack and entry 1 for HP. The bonus is applied once, whether the mantis has
    // molted one time or ten.
    if (mantis.moltTimes >= 1) v *= 1 + At(in.growsPowerBonus, attack ? 0 : 1);
    return units * v;
}

float FightPower(float attack, float hp, const TalentMap& talents, const StatInputs& in) {
    // Uses the same weighting as BaseZiZhi, so attack counts equally in aptitude and in power.
    return (in.attackRatio * attack + hp) * TalentBonus(talents, in);
}

bool HasPart(const std::vector<MantisPartType>& parts, MantisPartType part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

// The pointers lead into the player's own records: writes through them change the model, and they
// must not be used after an entry is removed.
std::vector<MyMantisInfo*> MantisesAt(MantisPlace place) {
    std::vector<MyMantisInfo*> result;
    for (auto& [uid, mantis] : UserModel::Instance().mMyMantisInfos)
        if (mantis.place == place) result.push_back(&mantis);
    return result;
}

int CountAt(MantisPlace place) {
    int n = 0;
    for (const auto& [uid, mantis] : UserModel::Instance().mMyMantisInfos) n += mantis.place == place;
    return n;
}
}  // namespace

// ---- derived views --------------------------------------------------------------------------------

// Every field is written, so a view built in the storage of a dropped one equals a new one.
const MantisProperty& MantisBaseInfo::GetRealData() {
    // Once built, the view is returned as it is. Code that changes a field used below has to drop
    // it, or the old numbers stay.
    if (mantisProperty) return *mantisProperty;
    // Moving the pointer out empties the spare, so the same storage cannot be handed out twice.
    std::shared_ptr<MantisProperty> view = std::move(spareView.view);
    if (!view) view = std::make_shared<MantisProperty>();
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(ID);
    if (!type) {
        *view = MantisProperty{};
    } else {
        const StatInputs& in = StatInputs::Current();
        const Static_CareerAttrTemplate_t* career = CareerRow(type->CareerTendency);
        // Computed once and passed on, so HP, attack and the stored aptitude all rest on the same
        // number.
        const float allZiZhi = AllZiZhi(*this, *type, in);
        view->name = type->Name;
        view->quality = type->Quality;
        view->career = type->CareerTendency;
        view->parts[MantisPartType::Head] = type->AccessoryHead;
        view->parts[MantisPartType::Body] = type->AccessoryBody;
        view->parts[MantisPartType::Claw] = type->AccessoryClaw;
        const float hp = MantisAttribute(*this, *type, MantisAttributes::MaxHp, allZiZhi, in);
        const float attack = MantisAttribute(*this, *type, MantisAttributes::Attack, allZiZhi, in);
        view->attributes[MantisAttributes::MaxHp] = hp;
        view->attributes[MantisAttributes::AttackSpeed] =
            CareerAttribute(career, MantisAttributes::AttackSpeed);
        view->attributes[MantisAttributes::Attack] = attack;
        view->attributes[MantisAttributes::MoveSpeed] = CareerAttribute(career, MantisAttributes::MoveSpeed);
        view->finialZiZhi = allZiZhi;
        // This works from the raw fields and tables. If it asked for the view, it would call
        // GetRealData again before mantisProperty is set and never finish.
        view->ziZhiScore = GameFunction::GetMantisZiZhiScore(this);
        view->specialUnits = type->SpecialUnits;
        view->fightPower = FightPower(attack, hp, talentInfos, in);
    }
    // Stored for an unknown ID as well, so later calls return the default view without another
    // lookup.
    mantisProperty = std::move(view);
    return *mantisProperty;
}

const HeroMantisProperty& HeroMantisBaseInfo::GetRealData() {
    if (mantisProperty) return *mantisProperty;
    auto view = std::make_shared<HeroMantisProperty>();
    // An ID without a row leaves the view at its defaults, and that view is stored like a full
    // one.
    if (const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(ID)) {
        view->name = row->Name;
        view->quality = row->Quality;
        view->career = row->CareerTendency;
        view->starUpMaterialID = row->StarUpMaterial;
        view->skillUpMaterialID = row->SkillUpMaterial;
        view->skillUpMaterialValue = row->SkillUpMaterialValue;
        for (AttributeType attribute : {MantisAttributes::MaxHp, MantisAttributes::AttackSpeed,
                                        MantisAttributes::Attack, MantisAttributes::MoveSpeed})
            view->attributes[attribute] = GameFunction::GetHeroMantisAttribute(*this, attribute);
        // Has to follow the loop, because it reads the attack and HP the loop has just written.
        view->fightPower =
            GameFunction::GetHeroMantisFightPower(view->attributes[MantisAttributes::Attack],
                                                  view->attributes[MantisAttributes::MaxHp], talentInfos);
    }
    mantisProperty = std::move(view);
    return *mantisProperty;
}

// ---- aptitude ----------------------------------------------------------------------------------------

float GameFunction::GetMantisBaseZiZhi(const std::string& mantisTypeID) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    return type ? BaseZiZhi(*type, StatInputs::Current()) : 0;
}

float GameFunction::GetMantisExtraZiZhi(const MantisBaseInfo* mantis) {
    if (!mantis) return 0;
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis->ID);
    return type ? ExtraZiZhi(*mantis, *type) : 0;
}

float GameFunction::GetMantisAllZiZhi(const MantisBaseInfo& mantis) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    return type ? AllZiZhi(mantis, *type, StatInputs::Current()) : 0;
}

// Grades the mantis's own extra aptitude as a part of its quality's span: 30 out of 60 is a ratio
// of 0.5, placed among the QualityAppraise thresholds. The aptitude from the table is not counted.
int GameFunction::GetMantisZiZhiScore(const MantisBaseInfo* mantis) {
    if (!mantis) return 0;
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis->ID);
    if (!type) return 0;
    const Static_Quality_t* quality = QualityOf(*mantis, *type);
    if (!quality) return 0;
    return Grade(SafeMath::Div(mantis->extraZiZhi, Span(*quality)),
                 ParsedListCache::Floats(quality->QualityAppraise));
}

int GameFunction::GetMantisZiZhiScore(int qualityNumber, float extraZiZhi) {
    const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(qualityNumber);
    if (!quality) return 0;
    // Grade returns -1 for an empty threshold list; the outer max lifts that to 0.
    return std::max(0, Grade(SafeMath::Div(extraZiZhi, Span(*quality)),
                             ParsedListCache::Floats(quality->QualityAppraise)));
}

// Returns a distance, not a flag: extra aptitude 40 with a span of 60 gives -20, and 0 means the
// limit is reached. A null mantis or a missing row gives 0 too.
float GameFunction::MantisExtraZiZhiIsMax(const MantisBaseInfo* mantis) {
    if (!mantis) return 0;
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis->ID);
    if (!type) return 0;
    const Static_Quality_t* quality = QualityOf(*mantis, *type);
    if (!quality) return 0;
    return mantis->extraZiZhi - Span(*quality);
}

float GameFunction::GetTrainEventMantisAddZiZhiValue(MantisBaseInfo& mantis) {
    // Checked before the view is used, since an unknown species gets a default view whose quality
    // means nothing.
    if (!StaticDataInterface::MantisType.GetMantisType(mantis.ID)) return 0;
    const MantisProperty& view = mantis.GetRealData();
    const int qualityNumber = view.quality + mantis.starQuality;
    const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(qualityNumber);
    const Static_MantisBreed_t* breed =
        StaticDataInterface::MantisBreed.GetBreed(qualityNumber, view.ziZhiScore);
    if (!quality || !breed) return 0;
    const float half = breed->PromoteQualificationsMax * 0.5f;
    const float span = Span(*quality);
    // Grants half the table's maximum, cut to the room left. With a half of 10 and a span of 60, a
    // mantis at 40 gets 10 and one at 55 gets 5. The value is only returned; adding it is up to
    // the caller.
    return mantis.extraZiZhi + half >= span ? span - mantis.extraZiZhi : half;
}

// ---- upgrade, handbook and specimen bonuses ------------------------------------------------------

float GameFunction::GetStrengthValue(StrengthType type, int level) {
    const Static_StrengthenLevel_t* row = StaticDataInterface::StrengthenLevel.GetStrength(type, level);
    return row ? row->ATRValue : 0.0f;
}

std::optional<float> GameFunction::GetStrengthValue(StrengthType type) {
    const auto& levels = UserModel::Instance().mStrengthInfos;
    const auto it = levels.find(type);
    // An upgrade the player has no entry for counts as level 0, which is still looked up and may
    // have a row of its own.
    const int level = it == levels.end() ? 0 : it->second;
    const Static_StrengthenLevel_t* row = StaticDataInterface::StrengthenLevel.GetStrength(type, level);
    // An empty result means there is no row, which differs from a row whose value is 0.
    if (!row) return std::nullopt;
    return row->ATRValue;
}

float GameFunction::GetMantisAttributeBySample(AttributeType attribute) {
    const int wanted = static_cast<int>(attribute);
    float sum = 0;
    for (const std::string& id : UserModel::Instance().mSampleMantisTypeIDs) {
        const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(id);
        if (!type) continue;
        const std::vector<int32_t>& types = ParsedListCache::Ints(type->SampleAddAttributyeType);
        const std::vector<float>& values = ParsedListCache::Floats(type->SampleAddAttributyeValue);
        // Types and values pair up by position; entries past the end of the shorter list are
        // ignored, and a type listed twice adds twice.
        for (size_t i = 0; i < types.size() && i < values.size(); ++i)
            if (types[i] == wanted) sum += values[i];
    }
    return sum;
}

// Head gives entry 0, Claw entry 1, Body entry 2, and Body with Head and Claw also entry 3.
float GameFunction::GetMantisAttributeBySpecimen(AttributeType attribute, int career) {
    const int wanted = static_cast<int>(attribute);
    float sum = 0;
    for (const auto& [id, parts] : UserModel::Instance().mSpecimenInfos) {
        const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(id);
        // Only specimens of the asked career count, unlike in GetMantisAttributeBySample, which
        // sums over all species.
        if (!type || type->CareerTendency != career) continue;
        const std::vector<int32_t>& types = ParsedListCache::Ints(type->SpecimenAttrType);
        const std::vector<float>& values = ParsedListCache::Floats(type->SpecimenAttrValue);
        const auto add = [&](size_t entry) {
            // An entry without a type is skipped, and a matching type without a value adds 0
            // through At.
            if (entry < types.size() && types[entry] == wanted)
                sum += At(values, static_cast<int64_t>(entry));
        };
        const bool head = HasPart(parts, MantisPartType::Head);
        const bool claw = HasPart(parts, MantisPartType::Claw);
        if (head) add(0);
        if (claw) add(1);
        if (HasPart(parts, MantisPartType::Body)) {
            add(2);
            // The set bonus needs all three parts: Head and Claw without Body give entries 0 and 1
            // only, while Head and Body give 0 and 2.
            if (head && claw) add(3);
        }
    }
    return sum;
}

// ---- attributes and fight power -----------------------------------------------------------------------

float GameFunction::GetMantisAttribute(const MantisBaseInfo& mantis, AttributeType attribute) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    if (!type) return 0;
    const StatInputs& in = StatInputs::Current();
    // Bypasses the stored view, so it works on a const record and reflects its present fields.
    return MantisAttribute(mantis, *type, attribute, AllZiZhi(mantis, *type, in), in);
}

float GameFunction::GetHeroMantisAttribute(const HeroMantisBaseInfo& hero, AttributeType attribute) {
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(hero.ID);
    if (!row) return 0;
    if (IsCareerAttribute(attribute)) return CareerAttribute(CareerRow(row->CareerTendency), attribute);
    const bool attack = attribute == MantisAttributes::Attack;
    if (!attack && attribute != MantisAttributes::MaxHp) return 0;
    const Static_MantisHeroLevel_t* level =
        StaticDataInterface::MantisHeroLevel.GetMantisHeroLevelData(hero.level);
    const Static_MantisHeroStar_t* star = StaticDataInterface::MantisHeroStar.GetMantisHeroStar(hero.star);
    // Attack and HP need both rows. Career attributes have returned earlier, so they do not depend
    // on level or star.
    if (!level || !star) return 0;
    const float base = static_cast<float>(attack ? row->ATK : row->HP);
    // Bonuses multiply: base 100 with level bonus 2, star bonus 1.5 and growth 1.1 gives 330.
    // Heroes have no aptitude, unit or molt factor.
    return level->AttributeBonus * base * star->AttributeBonus *
           StatInputs::Current().GrowthFactor(attack, row->CareerTendency);
}

float GameFunction::GetMantisFightPower(float attack, float hp, const TalentMap& talents) {
    return FightPower(attack, hp, talents, StatInputs::Current());
}

float GameFunction::GetHeroMantisFightPower(float attack, float hp, const TalentMap& talents) {
    const StatInputs& in = StatInputs::Current();
    // The look bonus applies to heroes only, on top of the formula shared with ordinary mantises.
    return FightPower(attack, hp, talents, in) * in.heroLookPower;
}

std::string GameFunction::GetStrengthTypeName(StrengthType type) {
    // Indexed by the enum's number, so the order must follow StrengthType; a value past the end is
    // returned as its number in text.
    static const char* const kNames[] = {
        "None",        "Hp",        "Attack",       "OnWarCount",          "Sell",
        "OfflineTime", "BreedSlot", "TreeHoleSlot", "DriveAwayEnemyPower", "UnicornBeetle",
        "Snail",       "FoodLimit", "FoodRecovery", "GoldDrops",           "MoltCount",
        "Butterfly",   "Ladybug",   "Cicada"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(type));
}

// ---- capacities -----------------------------------------------------------------------------------------

int GameFunction::GetBreedSlotNumber() {
    return SafeMath::ToInt(UpgradeValue(StrengthType::BreedSlot));
}

int GameFunction::GetTreeHoleSlotNumber() {
    return SafeMath::ToInt(UpgradeValue(StrengthType::TreeHoleSlot));
}

int GameFunction::GetEggSlotCount() {
    // The egg slots are read from the MoltCount upgrade.
    return SafeMath::ToInt(UpgradeValue(StrengthType::MoltCount));
}

bool GameFunction::BreedAreaIsHasEmptySlot() {
    // Strictly fewer: three mantises in three slots leave none empty, and a missing upgrade row
    // means zero slots.
    return CountAt(MantisPlace::Breed) < GetBreedSlotNumber();
}

bool GameFunction::TreeHoleAreaIsHasEmptySlot() {
    return CountAt(MantisPlace::TreeHole) < GetTreeHoleSlotNumber();
}

bool GameFunction::FoodCountIsMax() {
    const std::optional<float> limit = GetStrengthValue(StrengthType::FoodLimit);
    // Without a limit row the store counts as full. Otherwise reaching the limit exactly is
    // already full.
    return !limit || *limit <= static_cast<float>(UserModel::Instance().mFoodCount);
}

// ---- collection queries ---------------------------------------------------------------------------------

std::vector<MyMantisInfo*> GameFunction::GetInBreedMantis() {
    return MantisesAt(MantisPlace::Breed);
}

std::vector<MyMantisInfo*> GameFunction::GetInTreeMantis() {
    return MantisesAt(MantisPlace::TreeHole);
}

bool GameFunction::JudgeMantisPosition(int64_t uid, MantisPlace place) {
    const MyMantisInfo* mantis = UserModel::Instance().FindMyMantis(uid);
    return mantis && mantis->place == place;
}

bool GameFunction::GetMantisIsShowWing(int64_t uid) {
    const MyMantisInfo* mantis = UserModel::Instance().FindMyMantis(uid);
    // One molt is enough for the wings; an unknown uid answers false.
    return mantis && mantis->moltTimes > 0;
}

bool GameFunction::IsHasSampleMantis(const std::string& mantisTypeID) {
    if (!StaticDataInterface::MantisType.GetMantisType(mantisTypeID)) return false;
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    // Searches the mantises the player owns now, not the mSampleMantisTypeIDs list used for the
    // sample bonus.
    return std::any_of(owned.begin(), owned.end(),
                       [&](const auto& entry) { return entry.second.ID == mantisTypeID; });
}

int GameFunction::GetMantisMoltMaxCount(int64_t /*uid*/) {
    return kMoltMaxCount;
}

int GameFunction::GetMantisMoltCount(int64_t /*uid*/) {
    return 0;
}

std::vector<MantisPartType> GameFunction::GetMantisPartTypes() {
    return {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body, MantisPartType::Wing};
}

std::vector<MantisCareerType> GameFunction::GetMantisCareerTypes() {
    return {MantisCareerType::Warrior, MantisCareerType::Guard, MantisCareerType::Shooter};
}

bool GameFunction::IsAlreadyHasHeroMantis(const std::string& heroMantisID) {
    return GetHaveHeroMantisInfoByID(heroMantisID) != nullptr;
}

// Returns the first record with this ID, or null if the player has none. It points into the model,
// so it must not be kept past the entry's removal.
MyHeroMantisInfo* GameFunction::GetHaveHeroMantisInfoByID(const std::string& heroMantisID) {
    for (auto& [uid, hero] : UserModel::Instance().mMyHeroMantisInfos)
        if (hero.ID == heroMantisID) return &hero;
    return nullptr;
}

HeroMantisBaseInfo GameFunction::CreateHeroMantaisBaseInfo(const std::string& heroMantisID) {
    HeroMantisBaseInfo hero;
    // Marks a hero that is not one of the player's records; the struct is returned by value and
    // never added to UserModel.
    hero.uid = -1;
    hero.ID = heroMantisID;
    hero.level = 1;
    hero.star = 1;
    return hero;
}

std::vector<MyMantisInfo*> GameFunction::GetCanSellMantis() {
    return {};
}

std::vector<MyMantisInfo*> GameFunction::SortMantisByFightPower() {
    std::vector<MyMantisInfo*> sorted;
    for (auto& [uid, mantis] : UserModel::Instance().mMyMantisInfos) sorted.push_back(&mantis);
    std::stable_sort(sorted.begin(), sorted.end(), [](MyMantisInfo* a, MyMantisInfo* b) {
        // Highest power first, with equal ones left in the model's order. The first comparison may
        // build a view, which is why the pointers are not const; later ones reuse it.
        return a->GetRealData().fightPower > b->GetRealData().fightPower;
    });
    return sorted;
}
