#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/SafeMath.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr int kTopQuality = 107;
constexpr int kMoltMaxCount = 10;

const StaticConfig& Config() {
    return StaticDataInterface::Configs;
}

float AttackRatio() {
    return Config().GetFloatDataById("ATKAptitudeRatio");
}

// The list entry at an index; 0 outside the list.
template <class T>
T At(const std::vector<T>& list, int64_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : T{};
}

const Static_Quality_t* QualityOf(const MantisBaseInfo& mantis, const Static_MantisType_t& type) {
    return StaticDataInterface::Quality.GetQuality(type.Quality + mantis.starQuality);
}

float Span(const Static_Quality_t& quality) {
    return static_cast<float>(quality.LastAptitudeMax - quality.QualityAptitude);
}

// The grade of a ratio over ascending thresholds: the first threshold at or above it, else the last.
int Grade(float ratio, const std::vector<float>& thresholds) {
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (ratio <= thresholds[i]) return static_cast<int>(i);
    return static_cast<int>(thresholds.size()) - 1;
}

float UpgradeValue(StrengthType type) {
    return GameFunction::GetStrengthValue(type).value_or(0.0f);
}

float CareerAttribute(int career, AttributeType attribute) {
    const Static_CareerAttrTemplate_t* row =
        StaticDataInterface::CareerAttrTemplate.GetCareerAttrTemplate(career);
    if (!row) return 0;
    if (attribute == MantisAttributes::AttackSpeed) return row->BAT;
    if (attribute == MantisAttributes::CurHunger) return static_cast<float>(row->FOF);
    if (attribute == MantisAttributes::MoveSpeed) return static_cast<float>(row->MSPD);
    return 0;
}

bool IsCareerAttribute(AttributeType attribute) {
    return attribute == MantisAttributes::AttackSpeed || attribute == MantisAttributes::CurHunger ||
           attribute == MantisAttributes::MoveSpeed;
}

// The factors shared by mantises and heroes: upgrades with the handbook, then the specimens.
float GrowthFactor(AttributeType attribute, int career) {
    const bool attack = attribute == MantisAttributes::Attack;
    const float upgrade = UpgradeValue(attack ? StrengthType::Attack : StrengthType::Hp);
    return (1 + upgrade + GameFunction::GetMantisAttributeBySample(attribute)) *
           (1 + GameFunction::GetMantisAttributeBySpecimen(attribute, career));
}

float TalentBonus(const TalentMap& talents) {
    const std::vector<float> bonus = Config().GetFloatArrayDataById("TalentPowerBonus");
    float sum = 0;
    for (const auto& [id, talent] : talents) sum += At(bonus, talent.level - 1);
    return 1 + sum;
}

bool HasPart(const std::vector<MantisPartType>& parts, MantisPartType part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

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

const MantisProperty& MantisBaseInfo::GetRealData() {
    if (mantisProperty) return *mantisProperty;
    auto view = std::make_shared<MantisProperty>();
    if (const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(ID)) {
        view->name = type->Name;
        view->quality = type->Quality;
        view->career = type->CareerTendency;
        view->parts[MantisPartType::Head] = type->AccessoryHead;
        view->parts[MantisPartType::Body] = type->AccessoryBody;
        view->parts[MantisPartType::Claw] = type->AccessoryClaw;
        for (AttributeType attribute : {MantisAttributes::MaxHp, MantisAttributes::AttackSpeed,
                                        MantisAttributes::Attack, MantisAttributes::MoveSpeed})
            view->attributes[attribute] = GameFunction::GetMantisAttribute(*this, attribute);
        view->finialZiZhi = GameFunction::GetMantisAllZiZhi(*this);
        view->ziZhiScore = GameFunction::GetMantisZiZhiScore(this);
        view->specialUnits = type->SpecialUnits;
        view->fightPower =
            GameFunction::GetMantisFightPower(view->attributes[MantisAttributes::Attack],
                                              view->attributes[MantisAttributes::MaxHp], talentInfos);
    }
    mantisProperty = std::move(view);
    return *mantisProperty;
}

const HeroMantisProperty& HeroMantisBaseInfo::GetRealData() {
    if (mantisProperty) return *mantisProperty;
    auto view = std::make_shared<HeroMantisProperty>();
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
    if (!type) return 0;
    return AttackRatio() * static_cast<float>(type->ATK) + static_cast<float>(type->HP);
}

float GameFunction::GetMantisExtraZiZhi(const MantisBaseInfo* mantis) {
    if (!mantis) return 0;
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis->ID);
    if (!type) return 0;
    const Static_Quality_t* quality = QualityOf(*mantis, *type);
    return mantis->extraZiZhi + (quality ? static_cast<float>(quality->QualityAptitude) : 0.0f);
}

float GameFunction::GetMantisAllZiZhi(const MantisBaseInfo& mantis) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    if (!type) return 0;
    const float sum = GetMantisBaseZiZhi(mantis.ID) + GetMantisExtraZiZhi(&mantis);
    const double addition = static_cast<double>(Config().GetFloatDataById("QualityAddition"));
    const int exponent = kTopQuality - (type->Quality + mantis.starQuality);
    return static_cast<float>(std::pow(addition, exponent) * static_cast<double>(sum));
}

int GameFunction::GetMantisZiZhiScore(const MantisBaseInfo* mantis) {
    if (!mantis) return 0;
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis->ID);
    if (!type) return 0;
    const Static_Quality_t* quality = QualityOf(*mantis, *type);
    if (!quality) return 0;
    return Grade(SafeMath::Div(mantis->extraZiZhi, Span(*quality)),
                 Utils::ParseFloatStrings(quality->QualityAppraise, ';'));
}

int GameFunction::GetMantisZiZhiScore(int qualityNumber, float extraZiZhi) {
    const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(qualityNumber);
    if (!quality) return 0;
    return std::max(0, Grade(SafeMath::Div(extraZiZhi, Span(*quality)),
                             Utils::ParseFloatStrings(quality->QualityAppraise, ';')));
}

float GameFunction::MantisExtraZiZhiIsMax(const MantisBaseInfo* mantis) {
    if (!mantis) return 0;
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis->ID);
    if (!type) return 0;
    const Static_Quality_t* quality = QualityOf(*mantis, *type);
    if (!quality) return 0;
    return mantis->extraZiZhi - Span(*quality);
}

float GameFunction::GetTrainEventMantisAddZiZhiValue(MantisBaseInfo& mantis) {
    if (!StaticDataInterface::MantisType.GetMantisType(mantis.ID)) return 0;
    const MantisProperty& view = mantis.GetRealData();
    const int qualityNumber = view.quality + mantis.starQuality;
    const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(qualityNumber);
    const Static_MantisBreed_t* breed =
        StaticDataInterface::MantisBreed.GetBreed(qualityNumber, view.ziZhiScore);
    if (!quality || !breed) return 0;
    const float half = breed->PromoteQualificationsMax * 0.5f;
    const float span = Span(*quality);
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
    const int level = it == levels.end() ? 0 : it->second;
    const Static_StrengthenLevel_t* row = StaticDataInterface::StrengthenLevel.GetStrength(type, level);
    if (!row) return std::nullopt;
    return row->ATRValue;
}

float GameFunction::GetMantisAttributeBySample(AttributeType attribute) {
    const int wanted = static_cast<int>(attribute);
    float sum = 0;
    for (const std::string& id : UserModel::Instance().mSampleMantisTypeIDs) {
        const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(id);
        if (!type) continue;
        const std::vector<int32_t> types = Utils::ParseIntStrings(type->SampleAddAttributyeType, ';');
        const std::vector<float> values = Utils::ParseFloatStrings(type->SampleAddAttributyeValue, ';');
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
        if (!type || type->CareerTendency != career) continue;
        const std::vector<int32_t> types = Utils::ParseIntStrings(type->SpecimenAttrType, ';');
        const std::vector<float> values = Utils::ParseFloatStrings(type->SpecimenAttrValue, ';');
        const auto add = [&](size_t entry) {
            if (entry < types.size() && types[entry] == wanted)
                sum += At(values, static_cast<int64_t>(entry));
        };
        const bool head = HasPart(parts, MantisPartType::Head);
        const bool claw = HasPart(parts, MantisPartType::Claw);
        if (head) add(0);
        if (claw) add(1);
        if (HasPart(parts, MantisPartType::Body)) {
            add(2);
            if (head && claw) add(3);
        }
    }
    return sum;
}

// ---- attributes and fight power -----------------------------------------------------------------------

float GameFunction::GetMantisAttribute(const MantisBaseInfo& mantis, AttributeType attribute) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    if (!type) return 0;
    const float units = At(Config().GetFloatArrayDataById("MantisUnitsAddition"), type->SpecialUnits);
    if (IsCareerAttribute(attribute)) return CareerAttribute(type->CareerTendency, attribute);
    const bool attack = attribute == MantisAttributes::Attack;
    if (!attack && attribute != MantisAttributes::MaxHp) return 0;

    const float r = AttackRatio();
    const float atk = r * static_cast<float>(type->ATK);
    const float hp = static_cast<float>(type->HP);
    const float share = SafeMath::Div(attack ? atk : hp, atk + hp);
    float v = GetMantisAllZiZhi(mantis) * share;
    if (attack) v = SafeMath::Div(v, r);
    v *= GrowthFactor(attribute, type->CareerTendency);
    if (mantis.moltTimes >= 1) v *= 1 + At(Config().GetFloatArrayDataById("GrowsPowerBonus"), attack ? 0 : 1);
    return units * v;
}

float GameFunction::GetHeroMantisAttribute(const HeroMantisBaseInfo& hero, AttributeType attribute) {
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(hero.ID);
    if (!row) return 0;
    if (IsCareerAttribute(attribute)) return CareerAttribute(row->CareerTendency, attribute);
    const bool attack = attribute == MantisAttributes::Attack;
    if (!attack && attribute != MantisAttributes::MaxHp) return 0;
    const Static_MantisHeroLevel_t* level =
        StaticDataInterface::MantisHeroLevel.GetMantisHeroLevelData(hero.level);
    const Static_MantisHeroStar_t* star = StaticDataInterface::MantisHeroStar.GetMantisHeroStar(hero.star);
    if (!level || !star) return 0;
    const float base = static_cast<float>(attack ? row->ATK : row->HP);
    return level->AttributeBonus * base * star->AttributeBonus * GrowthFactor(attribute, row->CareerTendency);
}

float GameFunction::GetMantisFightPower(float attack, float hp, const TalentMap& talents) {
    return (AttackRatio() * attack + hp) * TalentBonus(talents);
}

float GameFunction::GetHeroMantisFightPower(float attack, float hp, const TalentMap& talents) {
    return GetMantisFightPower(attack, hp, talents) * Config().GetFloatDataById("ADHeroLookPower");
}

std::string GameFunction::GetStrengthTypeName(StrengthType type) {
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
    return SafeMath::ToInt(UpgradeValue(StrengthType::MoltCount));
}

bool GameFunction::BreedAreaIsHasEmptySlot() {
    return CountAt(MantisPlace::Breed) < GetBreedSlotNumber();
}

bool GameFunction::TreeHoleAreaIsHasEmptySlot() {
    return CountAt(MantisPlace::TreeHole) < GetTreeHoleSlotNumber();
}

bool GameFunction::FoodCountIsMax() {
    const std::optional<float> limit = GetStrengthValue(StrengthType::FoodLimit);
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
    return mantis && mantis->moltTimes > 0;
}

bool GameFunction::IsHasSampleMantis(const std::string& mantisTypeID) {
    if (!StaticDataInterface::MantisType.GetMantisType(mantisTypeID)) return false;
    const auto& owned = UserModel::Instance().mMyMantisInfos;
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

MyHeroMantisInfo* GameFunction::GetHaveHeroMantisInfoByID(const std::string& heroMantisID) {
    for (auto& [uid, hero] : UserModel::Instance().mMyHeroMantisInfos)
        if (hero.ID == heroMantisID) return &hero;
    return nullptr;
}

HeroMantisBaseInfo GameFunction::CreateHeroMantaisBaseInfo(const std::string& heroMantisID) {
    HeroMantisBaseInfo hero;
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
        return a->GetRealData().fightPower > b->GetRealData().fightPower;
    });
    return sorted;
}
