/*
 * Checks how a level row, its formation and the player's records are turned into the two sides of
 * a fight. The first fixture writes a few rows with small round numbers, so the expected
 * attributes, talents and positions can be worked out by hand. GenerateBattleData is the entry
 * point of most tests; others ask directly for formation cells, line-up candidates and the end
 * reward. A second fixture runs the same entry point over every level of the shipped tables and
 * checks that each set-up is complete.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleTestBase.h"
#include "support/ShippedTables.h"
#include "model/GameFunction.h"
#include "model/MantisAttributes.h"

namespace {

class GameFunctionBattleTest : public BattleTestBase {
  protected:
    // The base set-up runs first; the rows written here add to it or replace rows under the same
    // key.
    void SetUp() override {
        BattleTestBase::SetUp();
        // Career rows supply attack speed, move speed and the basic attack: career 1 gives 1.5, 80
        // and NA_1, career 2 gives 0.8, 60 and NA_2.
        Career(1, 1.5f, 80, "NA_1");
        Career(2, 0.8f, 60, "NA_2");
        Fighter("M1", 1, 100, 10);
        Fighter("M2", 2, 80, 8);
        // Enemy heroes borrow the look of this species, so its quality 101 and career 2 turn up on
        // them instead of the hero's own 104 and 1.
        Fighter("Mantis1", 2, 1, 1).Quality = 101;
        Static_MantisType_t& e2 = Fighter("E2", 2, 40, 4);
        e2.Quality = 102;
        // The same talent stands twice in the list, with levels 1 and 3. The test of the enemies
        // expects a single T1, at level 2 once the level's talent group has been applied.
        e2.UniqueTalent = "T1;T1";
        e2.UniqueTalentLevel = "1;3";
        Hero("HE", 104, 1);
        TalentGroup("TG_A", "T3");
        TalentGroup("TG_B", "T1;T2");
        // A boss comes from the Enemy table, not from the species table, and brings its own speeds
        // and basic attack instead of those of a career.
        Static_Enemy_t boss;
        boss.Id = "Boss1";
        boss.HP = 1000;
        boss.ATK = 30;
        boss.MSPD = 50;
        boss.ASPD = 2;
        boss.NormalAttack = "BossHit";
        StaticDataInterface::Enemy.mDatas.insert_or_assign("Boss1", boss);

        Static_Chapter_t& one = Level(1, BattleType::Level);
        one.Formation = "F1";
        one.HeroNum = 1;
        // The third number of a formation cell picks from this list, counted from 1: "1&0&1" puts
        // HE at x 1, y 0, and "2&1&2" puts E2 at x 2, y 1.
        one.Mantis = "HE;E2";
        // Groups count from 0 and levels are shifted by one: entry 1 fights with group 1 (TG_A) at
        // the first level, 2, and entry 2 with group 2 (TG_B) at the second, 3.
        one.TalentGroup = "TG_None;TG_A;TG_B";
        one.TalentLevel = "2;3";
        // The statistics are multiplied by 1 + the value, here 2 for HP and 1.5 for attack.
        one.FightPowerHp = 1;
        one.FightPowerAtk = 0.5f;
        Formation("F1", "1&0&1|2&1&2");
        Static_Chapter_t& two = Level(2, BattleType::Level);
        two.Formation = "F2";
        two.Mantis = "Boss1";
        two.TalentGroup = "TG_A";
        two.TalentLevel = "4";
        two.FightPowerHp = 1;
        two.FightPowerAtk = 0.5f;
        // The third number, 1000, lies outside the one-name list of this level; the test of this
        // level expects the boss Boss1 in the cell.
        Formation("F2", "3&2&1000");
        // The duel's own count of 1 differs from the main chapter's 5, so a test can tell which of
        // the two is used.
        Level(20001, BattleType::OneByOne).BattleMantisNum = 1;
    }

    // The side must exist and have this index. The reference points into data, which has to
    // outlive it.
    static const BattleMantisInfo& EnemyOf(const BattleChapterData& data, size_t i) {
        return data.enemyMantisInfos->at(i);
    }
};

TEST_F(GameFunctionBattleTest, PlayerSideTakesEveryMantisThenEveryHeroFromTheirViews) {
    const int64_t m1 = FirstMantis();
    const int64_t hero = AddHero("HE");
    // M1 stands in two places, the hero in one and M2 in none, which covers the repeated, the
    // plain and the absent position at once.
    Model().mBattleMantisPostions = {{1, 1, m1}, {2, 2, m1}, {0, 3, hero}};
    Model().mMyMantisInfos.at(m1).moltTimes = 2;

    const std::optional<BattleChapterData> data = GameFunction::GenerateBattleData(1, 0);
    ASSERT_TRUE(data && data->myMantisInfos);
    EXPECT_EQ(data->chapterID, 1);
    EXPECT_EQ(data->battleType, BattleType::Level);
    EXPECT_EQ(data->mantisWarCount, 5);
    EXPECT_EQ(data->heroMantisWarCount, 1);
    const std::vector<BattleMantisInfo>& mine = *data->myMantisInfos;
    // Both owned mantises and the hero are listed, whether or not they are in the line-up.
    ASSERT_EQ(mine.size(), 3u);

    MyMantisInfo& owned = Model().mMyMantisInfos.at(m1);
    // The fighter is compared with the record's own view, so this test does not depend on the
    // formulas behind the statistics.
    const MantisProperty& view = owned.GetRealData();
    const BattleMantisInfo& first = mine[0];
    EXPECT_EQ(first.uid, m1);
    EXPECT_EQ(first.ID, "M1");
    EXPECT_EQ(first.name, "NameM1");
    EXPECT_EQ(first.fight, view.fightPower);
    EXPECT_EQ(first.attributes, view.attributes);
    EXPECT_EQ(first.parts.at(MantisPartType::Head), "M1_H");
    EXPECT_EQ(first.career, MantisCareerType::Warrior);
    EXPECT_EQ(first.quality, QualityType::Quality100);
    EXPECT_EQ(first.index, owned.index);
    EXPECT_EQ(first.place, MantisPlace::Breed);
    EXPECT_EQ(first.talentInfos, owned.talentInfos);
    EXPECT_EQ(first.baseAttack, "NA_1");
    EXPECT_EQ(first.moltTimes, 2);
    EXPECT_EQ(first.hunger, 0);
    EXPECT_FALSE(first.isHero);
    EXPECT_EQ(std::make_pair(first.px, first.py), std::make_pair(1, 1)) << "the first of two entries";
    EXPECT_EQ(std::make_pair(mine[1].px, mine[1].py), std::make_pair(-1, -1)) << "no line-up entry";

    // The player's hero keeps its own quality 104 and carries no parts, unlike an enemy hero,
    // which is dressed as a species.
    const BattleMantisInfo& heroFighter = mine[2];
    EXPECT_EQ(heroFighter.uid, hero);
    EXPECT_EQ(heroFighter.ID, "HE");
    EXPECT_TRUE(heroFighter.isHero);
    EXPECT_EQ(heroFighter.index, 0);
    EXPECT_EQ(heroFighter.place, MantisPlace::None);
    EXPECT_TRUE(heroFighter.parts.empty());
    EXPECT_EQ(heroFighter.quality, QualityType::Quality104);
    EXPECT_EQ(heroFighter.baseAttack, "NA_1");
    EXPECT_EQ(heroFighter.fight, Model().mMyHeroMantisInfos.at(hero).GetRealData().fightPower);
    EXPECT_EQ(std::make_pair(heroFighter.px, heroFighter.py), std::make_pair(0, 3));
}

// Clearing the fighter's talents must leave the owned mantis untouched; if the two shared them,
// changes made during a fight would reach the player's records.
TEST_F(GameFunctionBattleTest, BattleTalentsAreCopies) {
    std::optional<BattleChapterData> data = GameFunction::GenerateBattleData(1, 0);
    data->myMantisInfos->front().talentInfos.clear();
    EXPECT_FALSE(Model().mMyMantisInfos.begin()->second.talentInfos.empty());
}

TEST_F(GameFunctionBattleTest, EnemiesFollowTheFormationWithHeroesFirstAndTheirTalentGroups) {
    const std::optional<BattleChapterData> data = GameFunction::GenerateBattleData(1, 0);
    ASSERT_TRUE(data && data->enemyMantisInfos);
    ASSERT_EQ(data->enemyMantisInfos->size(), 2u);

    const BattleMantisInfo& hero = EnemyOf(*data, 0);
    EXPECT_TRUE(hero.isHero);
    EXPECT_FALSE(hero.isBoss);
    EXPECT_EQ(hero.uid, 1);
    EXPECT_EQ(hero.index, 1);
    EXPECT_EQ(hero.ID, "HE");
    EXPECT_EQ(hero.name, "HE");
    // Max HP and attack already include the level's factors of 2 and 1.5, while the two speeds
    // below are the plain values of career 1.
    EXPECT_EQ(hero.attributes.at(MantisAttributes::MaxHp), 100.0f);
    EXPECT_EQ(hero.attributes.at(MantisAttributes::Attack), 7.5f);
    EXPECT_EQ(hero.attributes.at(MantisAttributes::MoveSpeed), 80.0f);
    EXPECT_EQ(hero.attributes.at(MantisAttributes::AttackSpeed), 1.5f);
    EXPECT_EQ(hero.SuperSkill, "HE_Super");
    EXPECT_EQ(hero.baseAttack, "NA_1");
    EXPECT_EQ(hero.parts.at(MantisPartType::Body), "Mantis1_B") << "dressed as the plain species";
    // Quality and career follow the borrowed species, yet speeds and basic attack follow the
    // hero's own career 1.
    EXPECT_EQ(hero.quality, QualityType::Quality101);
    EXPECT_EQ(hero.career, MantisCareerType::Guard);
    EXPECT_EQ(hero.place, MantisPlace::TreeHole);
    EXPECT_EQ(hero.talentInfos.at("T3").level, 2) << "group of index 1";
    EXPECT_EQ(std::make_pair(hero.px, hero.py), std::make_pair(1, 0));

    const BattleMantisInfo& species = EnemyOf(*data, 1);
    EXPECT_FALSE(species.isHero);
    EXPECT_EQ(species.uid, 2);
    EXPECT_EQ(species.ID, "E2");
    EXPECT_EQ(species.name, "NameE2");
    EXPECT_EQ(species.quality, QualityType::Quality102);
    EXPECT_EQ(species.parts.at(MantisPartType::Claw), "E2_C");
    // 40 × (1 + 1) = 80 HP and 4 × (1 + 0.5) = 6 attack.
    EXPECT_EQ(species.attributes.at(MantisAttributes::MaxHp), 80.0f);
    EXPECT_EQ(species.attributes.at(MantisAttributes::Attack), 6.0f);
    EXPECT_EQ(species.attributes.at(MantisAttributes::AttackSpeed), 0.8f);
    EXPECT_EQ(species.baseAttack, "NA_2");
    EXPECT_EQ(species.SuperSkill, "E2_Super");
    // T1 was already there as the species' own talent, so the group raises it to 2 instead of
    // setting it to the group's level; T2 is new and starts at 3.
    EXPECT_EQ(species.talentInfos.at("T1").level, 2) << "unique talent raised by the group of index 2";
    EXPECT_EQ(species.talentInfos.at("T2").level, 3);
    // An enemy's fight power is worked out from its final attack, HP and talents, after the
    // level's factors.
    EXPECT_EQ(species.fight, GameFunction::GetMantisFightPower(6.0f, 80.0f, species.talentInfos));
}

TEST_F(GameFunctionBattleTest, BossTakesTheEnemyRowAndTheFirstTalentGroup) {
    const std::optional<BattleChapterData> data = GameFunction::GenerateBattleData(2, 0);
    ASSERT_EQ(data->enemyMantisInfos->size(), 1u);
    const BattleMantisInfo& boss = EnemyOf(*data, 0);
    EXPECT_TRUE(boss.isBoss);
    EXPECT_EQ(boss.uid, 0);
    EXPECT_EQ(boss.index, 1);
    EXPECT_EQ(boss.ID, "");
    EXPECT_EQ(boss.name, "Boss1");
    EXPECT_EQ(boss.SuperSkill, "");
    EXPECT_EQ(boss.baseAttack, "BossHit");
    // 1000 × (1 + 1) = 2000 HP and 30 × (1 + 0.5) = 45 attack; the speeds are taken over unscaled.
    EXPECT_EQ(boss.attributes.at(MantisAttributes::MaxHp), 2000.0f);
    EXPECT_EQ(boss.attributes.at(MantisAttributes::Attack), 45.0f);
    EXPECT_EQ(boss.attributes.at(MantisAttributes::MoveSpeed), 50.0f);
    EXPECT_EQ(boss.attributes.at(MantisAttributes::AttackSpeed), 2.0f);
    // For a boss the list is read from its start: group 0 goes with the first level, 4.
    EXPECT_EQ(boss.talentInfos.at("T3").level, 4);
    EXPECT_EQ(std::make_pair(boss.px, boss.py), std::make_pair(3, 2));
}

TEST_F(GameFunctionBattleTest, DuelSideIsTheOneChosenMantis) {
    const int64_t m1 = FirstMantis();
    AddHero("HE");
    const std::optional<BattleChapterData> duel = GameFunction::GenerateBattleData(20001, m1);
    ASSERT_EQ(duel->myMantisInfos->size(), 1u);
    EXPECT_EQ(duel->myMantisInfos->front().uid, m1);
    EXPECT_EQ(duel->battleType, BattleType::OneByOne);
    EXPECT_EQ(duel->mantisWarCount, 5) << "the limits are the current main chapter's";
    // A uid that nobody owns still gives a side, only an empty one.
    EXPECT_TRUE(GameFunction::GenerateBattleData(20001, 12345)->myMantisInfos->empty());
}

// Two results must stay apart: a level of an unknown kind gives data whose sides are absent, while
// an id that resolves to no level gives no data at all and a log entry.
TEST_F(GameFunctionBattleTest, UnknownKindHasNoSidesAndNoLevelAtAllGivesNone) {
    Level(3, BattleType::Level).ChapterType = 7;
    const std::optional<BattleChapterData> odd = GameFunction::GenerateBattleData(3, 0);
    ASSERT_TRUE(odd);
    EXPECT_FALSE(odd->myMantisInfos);
    EXPECT_FALSE(odd->enemyMantisInfos);

    EXPECT_FALSE(GameFunction::GenerateBattleData(10001, 0)) << "no land row at all";
    EXPECT_TRUE(LogContains("不存在的关卡:10001"));
}

TEST_F(GameFunctionBattleTest, FormationEntriesThatAreNotThreeWholeNumbersAreSkipped) {
    // "x&1&2" has a part that is no number and "4&5" has only two; both are dropped and the
    // remaining cells keep their order.
    Formation("F1", "1&0&1|x&1&2|4&5|2&2&2");
    const std::vector<BattleEnemyMantisPosition> cells = GameFunction::GetBattleMantisPosition(1);
    EXPECT_EQ(cells, (std::vector<BattleEnemyMantisPosition>{{1, 0, 1}, {2, 2, 2}}));
    Formation("F1", "");
    EXPECT_TRUE(GameFunction::GetChapterEnemyBattleData(1).empty());
}

// The first argument lists restricted careers, the second is the limit of the line-up. Mantises
// come back as names, heroes as uids.
TEST_F(GameFunctionBattleTest, LineUpQueriesSkipPlacedNamesRestrictedCareersAndFullLineUps) {
    const int64_t m1 = FirstMantis();
    const int64_t hero = AddHero("HE");
    EXPECT_EQ(GameFunction::GetCanOnBattleNormalMantis({}, 2),
              (std::vector<std::string>{"NameM1", "NameM2"}));
    // 102 keeps out M2 of career 2; for heroes, 201 below keeps out HE of career 1.
    EXPECT_EQ(GameFunction::GetCanOnBattleNormalMantis({102}, 2), (std::vector<std::string>{"NameM1"}));
    EXPECT_EQ(GameFunction::GetCanOnBattleHeroMantis({}, 1), (std::vector<int64_t>{hero}));
    EXPECT_TRUE(GameFunction::GetCanOnBattleHeroMantis({201}, 1).empty());

    // One mantis and one hero are placed. With a limit of 2, M2 is still offered, so the hero does
    // not use up a mantis place; with a limit of 1 each kind is full.
    Model().mBattleMantisPostions = {{0, 0, m1}, {1, 1, hero}};
    EXPECT_EQ(GameFunction::GetCanOnBattleNormalMantis({}, 2), (std::vector<std::string>{"NameM2"}));
    EXPECT_TRUE(GameFunction::GetCanOnBattleNormalMantis({}, 1).empty()) << "line-up full";
    EXPECT_TRUE(GameFunction::GetCanOnBattleHeroMantis({}, 1).empty());
}

TEST_F(GameFunctionBattleTest, EndChapterRewardListsTheRowWithoutMultiple) {
    const GoodsList reward = GameFunction::GetEndChapterReward(1);
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward[0].ID, "Gold");
    EXPECT_EQ(reward[0].count, 100);
    EXPECT_EQ(reward[1].type, GoodsType::Props);
    EXPECT_EQ(reward[1].count, 7);
}

// The shipped design tables: every level, land and duel builds a complete set-up.
class ShippedBattleDataTest : public BattleTestBase {
  protected:
    // The shipped tables are put in after the base set-up, so that the test reads them and not the
    // rows the base works with.
    void SetUp() override {
        BattleTestBase::SetUp();
        testing_support::UseShippedTables();
    }
};

TEST_F(ShippedBattleDataTest, EveryLevelLandAndDuelBuildsItsSetUp) {
    // One hero of every row is added, so each shipped hero is also built as a fighter on the
    // player's side.
    for (const auto& [id, hero] : StaticDataInterface::MantisHero.mDatas) AddHero(id);
    const int64_t duelist = FirstMantis();
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_FALSE(StaticDataInterface::Chapter.mDatas.empty());
    for (const auto& [id, level] : StaticDataInterface::Chapter.mDatas) {
        SCOPED_TRACE(id);
        const std::optional<BattleChapterData> data = GameFunction::GenerateBattleData(id, duelist);
        ASSERT_TRUE(data && data->myMantisInfos && data->enemyMantisInfos);
        // Every readable formation cell must give one enemy; a cell whose enemy cannot be found
        // would make the side shorter.
        EXPECT_EQ(data->enemyMantisInfos->size(), GameFunction::GetBattleMantisPosition(id).size());
        EXPECT_FALSE(data->enemyMantisInfos->empty());
        for (const BattleMantisInfo& enemy : *data->enemyMantisInfos) {
            EXPECT_GT(enemy.attributes.at(MantisAttributes::MaxHp), 0);
            EXPECT_GT(enemy.attributes.at(MantisAttributes::AttackSpeed), 0);
            EXPECT_FALSE(enemy.baseAttack.empty());
            EXPECT_EQ(enemy.parts.size(), 3u);
            for (const auto& [talentID, talent] : enemy.talentInfos) {
                // A talent id written wrongly in a level or species row shows up here by its name.
                EXPECT_TRUE(StaticDataInterface::Talent.GetTalentByID(talentID)) << talentID;
                EXPECT_GE(talent.level, 1) << talentID;
            }
        }
        // A duel takes only the chosen mantis, any other kind takes everything the player owns.
        const size_t mine = level.ChapterType == static_cast<int>(BattleType::OneByOne)
                                ? 1
                                : Model().mMyMantisInfos.size() + Model().mMyHeroMantisInfos.size();
        EXPECT_EQ(data->myMantisInfos->size(), mine);
    }
    // The log gathers over the whole loop, so one look at the end covers all levels.
    EXPECT_FALSE(LogContains("不存在的敌人"));
    EXPECT_FALSE(LogContains("阵型数据错误"));
}

}  // namespace
