/*
 * Builds the two sides of a battle from the design tables and the player model, and lists which
 * owned fighters may still join the line-up. GenerateBattleData picks the player's side by level
 * type, then the chapter's formation text is parsed into cells and a cell becomes a boss, a hero
 * or a species enemy. An enemy gets its stats first, then its look, its talents and position, and
 * its fight power last. Owned mantises and heroes share one conversion and take their cells from
 * mBattleMantisPostions. A missing row or a malformed cell shortens the enemy list instead of
 * ending the set-up.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/MantisAttributes.h"
#include "model/UserModel.h"
#include "tables/CellParser.h"
#include "tables/StaticDataInterface.h"

namespace {

// The species whose parts, career and quality dress enemy heroes and bosses.
constexpr const char* kEnemyBodySpecies = "Mantis1";
// Added to a career number before it is looked up in a chapter's career limits, so one list can
// restrict mantises and heroes separately: career 2 is code 102 for a mantis and 202 for a hero.
constexpr int kMantisCareerCode = 100;
constexpr int kHeroCareerCode = 200;

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Bounds-checked read. The index is signed so that a computed position such as k - 1 with k = 0
// arrives as -1 and gives none, where an unsigned index would wrap around.
template <class T>
std::optional<T> At(const std::vector<T>& list, int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
    return list[static_cast<size_t>(index)];
}

// The row of the player's own progress, which need not be the chapter being fought. Null when the
// table gives no row, so callers must check it.
const Static_Chapter_t* CurrentMainChapter() {
    return StaticDataInterface::Chapter.GetChapter(UserModel::Instance().mChapterID);
}

std::string NormalAttackOf(int career) {
    const Static_CareerAttrTemplate_t* row =
        StaticDataInterface::CareerAttrTemplate.GetCareerAttrTemplate(career);
    return row ? row->NormalAttack : std::string();
}

// The first line-up cell of the uid; -1, -1 without an entry.
void PlaceAtLineUp(BattleMantisInfo& fighter) {
    // The scan stops at the first match, so a later entry with the same uid has no effect. Without
    // a match px and py keep the values the record was created with.
    for (const MantisWarPositionInfo& entry : UserModel::Instance().mBattleMantisPostions) {
        if (entry.uid != fighter.uid) continue;
        fighter.px = entry.px;
        fighter.py = entry.py;
        return;
    }
}

// What owned mantises and heroes share: their record and their derived view.
template <typename Owned, typename View>
BattleMantisInfo FromOwned(const Owned& owned, const View& view) {
    // Identity and talents come from the owned record, while name, power, attributes, quality and
    // career come from the view computed from it. Fields that only one of the two kinds has are
    // filled in by the callers.
    BattleMantisInfo fighter;
    fighter.uid = owned.uid;
    fighter.ID = owned.ID;
    fighter.talentInfos = owned.talentInfos;
    fighter.name = view.name;
    fighter.fight = view.fightPower;
    fighter.attributes = view.attributes;
    fighter.quality = static_cast<QualityType>(view.quality);
    fighter.career = static_cast<MantisCareerType>(view.career);
    fighter.baseAttack = NormalAttackOf(view.career);
    return fighter;
}

// Adds what only a mantis has, such as star offset, parts and molts, to the shared conversion. The
// view is fetched once and used for both the shared fields and the parts.
BattleMantisInfo FromOwnedMantis(MyMantisInfo& mantis) {
    const MantisProperty& view = mantis.GetRealData();
    BattleMantisInfo fighter = FromOwned(mantis, view);
    fighter.starQuality = mantis.starQuality;
    fighter.index = mantis.index;
    fighter.place = mantis.place;
    fighter.parts = view.parts;
    fighter.moltTimes = mantis.moltTimes;
    PlaceAtLineUp(fighter);
    return fighter;
}

BattleMantisInfo FromOwnedHero(MyHeroMantisInfo& hero) {
    BattleMantisInfo fighter = FromOwned(hero, hero.GetRealData());
    fighter.isHero = true;
    PlaceAtLineUp(fighter);
    return fighter;
}

// The chapter's enemy columns, read once per set-up.
struct EnemyColumns {
    // Holds a reference, so the chapter row must outlive this object. It also has to stay the
    // first member: members are initialised in declaration order and those below read it.
    const Static_Chapter_t& chapter;
    std::vector<std::string> groups = Utils::ParseStrings(chapter.TalentGroup, ';');
    std::vector<int32_t> levels = Utils::ParseIntStrings(chapter.TalentLevel, ';');
    std::vector<std::string> mantises = Utils::ParseStrings(chapter.Mantis, ';');
    // The column is a surplus over the base value, hence the + 1: 0 leaves the row's HP unchanged,
    // and 0.5 turns 200 HP into 300. The attack factor works the same way.
    float hpFactor = chapter.FightPowerHp + 1;
    float attackFactor = chapter.FightPowerAtk + 1;
};

void SetCombatStats(BattleMantisInfo& enemy, float hp, float attack, float moveSpeed, float attackSpeed) {
    enemy.attributes[MantisAttributes::MaxHp] = hp;
    enemy.attributes[MantisAttributes::Attack] = attack;
    enemy.attributes[MantisAttributes::MoveSpeed] = moveSpeed;
    enemy.attributes[MantisAttributes::AttackSpeed] = attackSpeed;
}

// Speed and normal attack of the career template; without a row the speeds are 0.
void SetCareerStats(BattleMantisInfo& enemy, const EnemyColumns& columns, int career, int hp, int attack) {
    // The career passed in comes from the enemy's own hero or species row. It decides speed and
    // normal attack here, independently of the career field, which DressAsSpecies fills later.
    const Static_CareerAttrTemplate_t* tpl =
        StaticDataInterface::CareerAttrTemplate.GetCareerAttrTemplate(career);
    SetCombatStats(enemy, columns.hpFactor * static_cast<float>(hp),
                   columns.attackFactor * static_cast<float>(attack), tpl ? static_cast<float>(tpl->MSPD) : 0,
                   tpl ? tpl->BAT : 0);
    enemy.baseAttack = tpl ? tpl->NormalAttack : std::string();
}

// The whole Mantis column is used as one enemy ID here, not the split list that heroes and species
// read. Speeds come from the boss row itself, so no career template is involved.
bool BuildBoss(BattleMantisInfo& enemy, const EnemyColumns& columns, int index) {
    const Static_Enemy_t* boss = StaticDataInterface::Enemy.GetEnemy(columns.chapter.Mantis);
    if (!boss) return false;
    enemy.isBoss = true;
    // Replaces the uid that BuildEnemy set from the list position with the boss's offset from
    // kBossIndex.
    enemy.uid = index - BattleEnemyMantisPosition::kBossIndex;
    enemy.name = columns.chapter.Mantis;
    SetCombatStats(enemy, columns.hpFactor * static_cast<float>(boss->HP),
                   columns.attackFactor * static_cast<float>(boss->ATK), static_cast<float>(boss->MSPD),
                   static_cast<float>(boss->ASPD));
    enemy.baseAttack = boss->NormalAttack;
    return true;
}

// False without a hero row, before the record is touched. Otherwise the hero's ID also serves as
// its name, and its stats are scaled by the chapter factors.
bool BuildHero(BattleMantisInfo& enemy, const EnemyColumns& columns, const std::string& heroID) {
    const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero(heroID);
    if (!hero) return false;
    enemy.isHero = true;
    enemy.ID = enemy.name = heroID;
    SetCareerStats(enemy, columns, hero->CareerTendency, hero->HP, hero->ATK);
    enemy.SuperSkill = hero->SuperSkill;
    return true;
}

bool BuildSpecies(BattleMantisInfo& enemy, const EnemyColumns& columns, const std::string& speciesID) {
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(speciesID);
    if (!species) return false;
    enemy.ID = species->Id;
    enemy.name = species->Name;
    const std::vector<std::string> ids = Utils::ParseStrings(species->UniqueTalent, ';');
    const std::vector<int32_t> levels = Utils::ParseIntStrings(species->UniqueTalentLevel, ';');
    // IDs and levels are paired by position, so the shorter list sets the end. Empty IDs are
    // skipped, and try_emplace keeps the first level when an ID is listed twice.
    for (size_t i = 0; i < ids.size() && i < levels.size(); ++i)
        if (!ids[i].empty()) enemy.talentInfos.try_emplace(ids[i], TalentInfo{ids[i], levels[i]});
    SetCareerStats(enemy, columns, species->CareerTendency, species->HP, species->ATK);
    enemy.SuperSkill = species->SuperSkill;
    return true;
}

// Raises or adds every talent of the group at the chapter's level for its position.
void ApplyTalentGroup(BattleMantisInfo& enemy, const EnemyColumns& columns, const std::string& groupID) {
    // Levels are matched by position in the group, so the third talent takes the third chapter
    // level, and a talent beyond the end of the level list is not applied.
    const std::vector<std::string> talents = StaticDataInterface::TalentGroup.GetTalentIDs(groupID);
    for (size_t j = 0; j < talents.size(); ++j) {
        const std::optional<int32_t> level = At(columns.levels, static_cast<int64_t>(j));
        if (talents[j].empty() || !level) continue;
        // A new talent starts at level 0 so that the max below gives it the chapter's level. One
        // the species already has is never lowered: own level 3 with chapter level 2 stays 3, with
        // chapter level 5 it becomes 5.
        TalentInfo& talent =
            enemy.talentInfos.try_emplace(talents[j], TalentInfo{talents[j], 0}).first->second;
        talent.level = std::max(talent.level, *level);
    }
}

// Sets quality, career and the three body parts from a species row. Without that row the function
// returns early and the enemy keeps the values it had.
void DressAsSpecies(BattleMantisInfo& enemy, const std::string& speciesID) {
    const Static_MantisType_t* body = StaticDataInterface::MantisType.GetMantisType(speciesID);
    if (!body) return;
    enemy.quality = static_cast<QualityType>(body->Quality);
    enemy.career = static_cast<MantisCareerType>(body->CareerTendency);
    enemy.parts[MantisPartType::Head] = body->AccessoryHead;
    enemy.parts[MantisPartType::Claw] = body->AccessoryClaw;
    enemy.parts[MantisPartType::Body] = body->AccessoryBody;
}

// The enemy at list position n (from 1) of the formation; none when its row is missing.
std::optional<BattleMantisInfo> BuildEnemy(const EnemyColumns& columns, const BattleEnemyMantisPosition& cell,
                                           int n) {
    // Two numbers are in play: n is the position among the parsed cells and numbers the fighter,
    // while k is the index written in the cell and selects the table data.
    BattleMantisInfo enemy;
    enemy.uid = n;
    const int k = cell.index;
    const std::string listed = At(columns.mantises, static_cast<int64_t>(k) - 1).value_or("");
    bool built = false;
    // The list starts with the heroes: with HeroNum = 2, cells 1 and 2 are looked up as heroes and
    // cell 3 as a species. The boss test comes first, so a boss cell never reaches the list
    // lookups.
    if (cell.IsBoss()) {
        built = BuildBoss(enemy, columns, k);
    } else if (k - 1 < columns.chapter.HeroNum) {
        built = BuildHero(enemy, columns, listed);
    } else {
        built = BuildSpecies(enemy, columns, listed);
    }
    if (!built) {
        engine::Log::Error("不存在的敌人:" + std::to_string(columns.chapter.LevelId) + "," +
                           std::to_string(k));
        return std::nullopt;
    }
    DressAsSpecies(enemy, enemy.isBoss || enemy.isHero ? kEnemyBodySpecies : enemy.ID);
    enemy.index = n;
    enemy.place = MantisPlace::TreeHole;
    // Ordinary cells read the group at zero-based place k, so cell 1 takes the second entry of
    // TalentGroup. A boss cell at kBossIndex takes the first entry.
    const int groupIndex = cell.IsBoss() ? k - BattleEnemyMantisPosition::kBossIndex : k;
    ApplyTalentGroup(enemy, columns, At(columns.groups, groupIndex).value_or(""));
    enemy.px = cell.px;
    enemy.py = cell.py;
    // Has to come after the stats and ApplyTalentGroup, because the power is computed from attack,
    // HP and the final talents.
    enemy.fight =
        GameFunction::GetMantisFightPower(enemy.attributes[MantisAttributes::Attack],
                                          enemy.attributes[MantisAttributes::MaxHp], enemy.talentInfos);
    return enemy;
}

// Expects exactly three integers in the order px, py, index: "3&2&1" is column value 3, row value
// 2, enemy 1. Any other count or a part that is not a number gives none, and the caller logs it.
std::optional<BattleEnemyMantisPosition> ParseCell(const std::string& entry) {
    const std::vector<std::string> parts = Utils::ParseStrings(entry, '&');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<int32_t> px = CellParser::Int(parts[0]);
    const std::optional<int32_t> py = CellParser::Int(parts[1]);
    const std::optional<int32_t> index = CellParser::Int(parts[2]);
    if (!px || !py || !index) return std::nullopt;
    return BattleEnemyMantisPosition{*px, *py, *index};
}

// Prop IDs and amounts are paired by position. With three IDs and two amounts, the third ID is
// dropped.
GoodsList ChapterReward(const Static_Chapter_t& chapter) {
    const std::vector<std::string> ids = Utils::ParseStrings(chapter.RewardPropType, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(chapter.RewardPropNum, ';');
    GoodsList goods;
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        GoodsInfo prop;
        prop.type = GoodsType::Props;
        prop.ID = ids[i];
        prop.count = counts[i];
        goods.push_back(prop);
    }
    return goods;
}

}  // namespace

// The two war counts come from the player's current main chapter, not from chapterID. A level type
// outside the three handled ones returns early with the counts set and no fighters on either side.
std::optional<BattleChapterData> GameFunction::GenerateBattleData(int chapterID, int64_t myMantisUID) {
    const Static_Chapter_t* chapter = StaticDataInterface::Chapter.GetChapter(chapterID);
    if (!chapter) {
        engine::Log::Error("不存在的关卡:" + std::to_string(chapterID));
        return std::nullopt;
    }
    BattleChapterData data;
    data.chapterID = chapterID;
    data.mantisWarCount = GetNormalBattleSelfOnWarNumber();
    data.heroMantisWarCount = GetHeroBattleSelfOnWarNumber();
    data.battleType = static_cast<BattleType>(chapter->ChapterType);
    switch (data.battleType) {
        case BattleType::Level:
        case BattleType::Occupy:
            data.myMantisInfos = GetMyMantisBattleDataByChapter();
            break;
        case BattleType::OneByOne:
            data.myMantisInfos = GetMyMantisBattleDataByOneByOne(myMantisUID);
            break;
        default:
            return data;
    }
    data.enemyMantisInfos = GetChapterEnemyBattleData(chapterID);
    return data;
}

std::vector<BattleMantisInfo> GameFunction::GetMyMantisBattleDataByChapter() {
    UserModel& model = UserModel::Instance();
    std::vector<BattleMantisInfo> side;
    // Iterated by mutable reference because the conversion helpers take non-const records to call
    // GetRealData on them.
    for (auto& [uid, mantis] : model.mMyMantisInfos) side.push_back(FromOwnedMantis(mantis));
    for (auto& [uid, hero] : model.mMyHeroMantisInfos) side.push_back(FromOwnedHero(hero));
    return side;
}

std::vector<BattleMantisInfo> GameFunction::GetMyMantisBattleDataByOneByOne(int64_t myMantisUID) {
    auto& mantises = UserModel::Instance().mMyMantisInfos;
    const auto it = mantises.find(myMantisUID);
    if (it == mantises.end()) return {};
    return {FromOwnedMantis(it->second)};
}

std::vector<BattleMantisInfo> GameFunction::GetChapterEnemyBattleData(int chapterID) {
    const Static_Chapter_t* chapter = StaticDataInterface::Chapter.GetChapter(chapterID);
    if (!chapter) return {};
    const EnemyColumns columns{*chapter};
    const std::vector<BattleEnemyMantisPosition> cells = GetBattleMantisPosition(chapterID);
    std::vector<BattleMantisInfo> enemies;
    // Numbers follow the cell list even when an enemy cannot be built: if the second of three
    // cells has no row, the remaining two carry index 1 and 3.
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto enemy = BuildEnemy(columns, cells[i], static_cast<int>(i) + 1))
            enemies.push_back(std::move(*enemy));
    return enemies;
}

std::vector<BattleEnemyMantisPosition> GameFunction::GetBattleMantisPosition(int chapterID) {
    const Static_Chapter_t* chapter = StaticDataInterface::Chapter.GetChapter(chapterID);
    if (!chapter) return {};
    const Static_Formation_t* formation = StaticDataInterface::Formation.GetFormation(chapter->Formation);
    if (!formation) return {};
    std::vector<BattleEnemyMantisPosition> cells;
    // A bad entry is logged and skipped, and later cells move up in the list. In "3&2&1|4&2|5&2&3"
    // the last entry becomes the second cell but still selects enemy 3.
    for (const std::string& entry : Utils::ParseStrings(formation->FormationMsg, '|')) {
        if (const auto cell = ParseCell(entry)) {
            cells.push_back(*cell);
        } else {
            engine::Log::Error("阵型数据错误:" + formation->ID + "," + entry);
        }
    }
    return cells;
}

// Gives 0 when the current chapter has no row, so the battle set-up then allows no ordinary
// mantis.
int GameFunction::GetNormalBattleSelfOnWarNumber() {
    const Static_Chapter_t* chapter = CurrentMainChapter();
    return chapter ? chapter->BattleMantisNum : 0;
}

int GameFunction::GetHeroBattleSelfOnWarNumber() {
    const Static_Chapter_t* chapter = CurrentMainChapter();
    return chapter ? chapter->HeroMantisNum : 0;
}

std::vector<std::string> GameFunction::GetCanOnBattleNormalMantis(const std::vector<int>& carrerLimits,
                                                                  int normalCount) {
    const UserModel& model = UserModel::Instance();
    // Resolves a uid through the owned mantises only. A hero's line-up entry therefore gives null
    // and is not counted as a placed mantis.
    const auto speciesOf = [&](int64_t uid) -> const Static_MantisType_t* {
        const auto it = model.mMyMantisInfos.find(uid);
        return it == model.mMyMantisInfos.end()
                   ? nullptr
                   : StaticDataInterface::MantisType.GetMantisType(it->second.ID);
    };
    std::vector<std::string> placed;
    for (const MantisWarPositionInfo& entry : model.mBattleMantisPostions)
        if (const Static_MantisType_t* species = speciesOf(entry.uid)) placed.push_back(species->Name);
    // normalCount is the full number of places, not the free ones: with a count of 3 and three
    // placed mantises nothing more may join.
    if (static_cast<int>(placed.size()) >= normalCount) return {};
    std::vector<std::string> names;
    for (const auto& [uid, mantis] : model.mMyMantisInfos) {
        const Static_MantisType_t* species = speciesOf(uid);
        // The check is by species name, so a second mantis of a species already in the line-up is
        // left out too. Two unplaced mantises of one species both pass, and the name is then
        // returned twice.
        if (!species || Contains(placed, species->Name)) continue;
        if (!Contains(carrerLimits, species->CareerTendency + kMantisCareerCode))
            names.push_back(species->Name);
    }
    return names;
}

// The hero counterpart compares uids instead of names, so only the very hero that is placed is
// left out. It returns all remaining candidates, even when fewer places than candidates are free.
std::vector<int64_t> GameFunction::GetCanOnBattleHeroMantis(const std::vector<int>& carrerLimits,
                                                            int heroCount) {
    const UserModel& model = UserModel::Instance();
    const auto rowOf = [&](int64_t uid) -> const Static_MantisHero_t* {
        const auto it = model.mMyHeroMantisInfos.find(uid);
        return it == model.mMyHeroMantisInfos.end()
                   ? nullptr
                   : StaticDataInterface::MantisHero.GetMantisHero(it->second.ID);
    };
    std::vector<int64_t> placed;
    for (const MantisWarPositionInfo& entry : model.mBattleMantisPostions)
        if (rowOf(entry.uid)) placed.push_back(entry.uid);
    if (static_cast<int>(placed.size()) >= heroCount) return {};
    std::vector<int64_t> uids;
    for (const auto& [uid, hero] : model.mMyHeroMantisInfos) {
        const Static_MantisHero_t* row = rowOf(uid);
        if (!row || Contains(placed, uid)) continue;
        // Limits hold forbidden codes: a hero of career 3 is refused when the list contains 203,
        // while 103 does not affect it.
        if (!Contains(carrerLimits, row->CareerTendency + kHeroCareerCode)) uids.push_back(uid);
    }
    return uids;
}

// An unknown chapter gives an empty list, the same result as a chapter that grants nothing.
GoodsList GameFunction::GetEndChapterReward(int chapterID) {
    const Static_Chapter_t* chapter = StaticDataInterface::Chapter.GetChapter(chapterID);
    return chapter ? ChapterReward(*chapter) : GoodsList();
}
