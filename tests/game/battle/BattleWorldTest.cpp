/*
 * Checks how a battle world picks units out of its object list and how the battle manager creates
 * them. The first fixture places a few units in a fake world and asks it about camps, distances
 * and injuries; the second runs the real manager with a fake scene host that collects the units it
 * spawns. The manager, the user model and the static tables are shared state, so the manager is
 * initialised before each of its cases, and cases write the rows and line-up they need.
 */
#include "battle/units/BattleWorld.h"

#include <gtest/gtest.h>

#include "FakeBattleWorld.h"
#include "battle/manager/BattleManager.h"
#include "battle/units/AttributeComponent.h"
#include "engine/core/World.h"
#include "model/BattleMantisInfo.h"
#include "model/UserModel.h"
#include "skill_assets/AttributeType.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

using Camp = BattleObjectCampType;
using A = AttributeType;

class BattleWorldTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mWorld.mHost =
            engine::World::Instance().GetActiveScene().CreateObject("Scene")->AddComponent<FakeSceneHost>();
    }
    // No draws are scripted, so attributes are rolled at random and a case that compares health
    // has to set it itself.
    BattleUnitObjectData* Unit(Camp camp, float x, float y) { return mWorld.AddUnit(camp, {x, y, 0}); }
    FakeBattleWorld mWorld;
};

// The camp argument is the side being searched, so the closer player at 0.5 is ignored, as is the
// hidden enemy at distance 1. Of the two enemies at distance 3 the one added first wins. With
// nobody to find, the distance is 99999 and not zero, so it reads as far away.
TEST_F(BattleWorldTest, NearestEnemyTiesToTheFirstAndSkipsTheUnattackable) {
    EXPECT_EQ(mWorld.GetOneNearestEnemyByPos({0, 0, 0}, Camp::ENEMY), nullptr);
    EXPECT_FLOAT_EQ(mWorld.GetNearestEnemyDis({0, 0, 0}, Camp::ENEMY), 99999);
    BattleUnitObjectData* hidden = Unit(Camp::ENEMY, 0, 1);
    hidden->mIsHide = true;
    BattleUnitObjectData* first = Unit(Camp::ENEMY, 3, 0);
    Unit(Camp::ENEMY, 0, 3);
    Unit(Camp::PLAYER, 0, 0.5f);
    EXPECT_EQ(mWorld.GetOneNearestEnemyByPos({0, 0, 0}, Camp::ENEMY), first);
    EXPECT_FLOAT_EQ(mWorld.GetNearestEnemyDis({0, 0, 0}, Camp::ENEMY), 3);
}

TEST_F(BattleWorldTest, RangeListsAreStrictAndLeaveOutTheAlreadyHit) {
    BattleUnitObjectData* edge = Unit(Camp::ENEMY, 2, 0);
    BattleUnitObjectData* inside = Unit(Camp::ENEMY, 1, 0);
    BattleUnitObjectData* hit = Unit(Camp::ENEMY, 0, 1);
    Unit(Camp::PLAYER, 0, 0);
    // The enemy at exactly 2 fails the strict radius check and another is excluded by the list,
    // which leaves one. With radius 2.01 and no exclusions the next query finds all three.
    auto list = mWorld.GetCanAttackBattleEnemyListInRangeWithoutTarget({0, 0, 0}, 2, {hit}, Camp::ENEMY);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], inside);
    EXPECT_EQ(mWorld.GetAppointCampUnitListInRangeWithoutTarget({0, 0, 0}, 2.01f, {}, Camp::ENEMY).size(),
              3u);
    EXPECT_TRUE(BattleWorld::IsUnitInList(*edge, {inside, edge}));
}

// The maximum is 100 for everyone, so lower Hp is the heavier injury. Both players have 50, and
// the first wins the tie until it is excluded itself. NONE searches both sides, which brings in
// the enemy with 10.
TEST_F(BattleWorldTest, HeaviestInjuryTiesToTheFirstAndNeverTheTarget) {
    auto hurt = [&](Camp camp, float hp) {
        BattleUnitObjectData* u = Unit(camp, 0, 0);
        u->mAttributeComponent->SetAbilityByType(A::MaxHp, 100);
        u->mAttributeComponent->SetAbilityByType(A::Hp, hp);
        return u;
    };
    BattleUnitObjectData* a = hurt(Camp::PLAYER, 50);
    BattleUnitObjectData* b = hurt(Camp::PLAYER, 50);
    BattleUnitObjectData* enemy = hurt(Camp::ENEMY, 10);
    EXPECT_EQ(mWorld.GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::PLAYER, nullptr), a);
    EXPECT_EQ(mWorld.GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::PLAYER, a), b);
    EXPECT_EQ(mWorld.GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::NONE, nullptr), enemy);
    EXPECT_EQ(mWorld.GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::NONE, enemy), a);
}

TEST_F(BattleWorldTest, CampListsAndCounts) {
    EXPECT_EQ(BattleWorld::GetEnemyCampType(Camp::PLAYER), Camp::ENEMY);
    EXPECT_EQ(BattleWorld::GetEnemyCampType(Camp::ENEMY), Camp::PLAYER);
    // NONE gets the same answer as ENEMY: its opponent is the player side.
    EXPECT_EQ(BattleWorld::GetEnemyCampType(Camp::NONE), Camp::PLAYER);
    BattleUnitObjectData* player = Unit(Camp::PLAYER, 0, 0);
    BattleUnitObjectData* gone = Unit(Camp::ENEMY, 0, 0);
    gone->mIsActive = false;
    Unit(Camp::ENEMY, 0, 0)->mIsDead = true;
    Unit(Camp::ENEMY, 0, 0);
    auto bullet = std::make_unique<BattleBaseObjectData>();
    bullet->mBaseType = BattleBaseObjectType::BULLET;
    bullet->mCampType = Camp::ENEMY;
    bullet->mIsActive = false;
    mWorld.AddBattleObjectData(std::move(bullet));
    // The queries filter differently. The hostile lists and GetBattleEnemyNum take in inactive and
    // dead objects too, hence 3 enemies and the inactive bullet, while GetCanAttackBattleEnemyNum
    // counts just the one living, active enemy.
    EXPECT_EQ(mWorld.GetHostileUnitList(Camp::PLAYER).size(), 3u);
    EXPECT_EQ(mWorld.GetAppointCampUnitListWithoutTarget(Camp::ENEMY, nullptr).size(), 2u);
    EXPECT_EQ(mWorld.GetAppointCampUnitListWithoutTarget(Camp::NONE, player).size(), 2u);
    EXPECT_EQ(mWorld.GetHostileBulletList(Camp::PLAYER).size(), 1u);
    EXPECT_EQ(mWorld.GetBattleEnemyNum(), 3);
    EXPECT_EQ(mWorld.GetCanAttackBattleEnemyNum(), 1);
    EXPECT_FALSE(mWorld.IsNotHaveEnemy());
    EXPECT_TRUE(mWorld.GetSomePlayerNearestEnemy(5).empty());
}

TEST_F(BattleWorldTest, FightPowerAndLastUidMatch) {
    auto with = [&](int64_t uid, float fight, bool active) {
        BattleUnitObjectData* u = Unit(Camp::PLAYER, 0, 0);
        u->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
        u->mBattleMantisInfo->uid = uid;
        u->mBattleMantisInfo->fight = fight;
        u->mIsActive = active;
        return u;
    };
    with(1, 10.6f, true);
    BattleUnitObjectData* older = with(2, 20.7f, true);
    BattleUnitObjectData* newer = with(2, 99, false);
    // Rounding is applied to the total: 10.6 + 20.7 = 31.3 gives 31, while truncating each value
    // first would give 30 and rounding each 32. The inactive unit with 99 adds nothing, yet the
    // uid search still returns it as the later of two matches.
    EXPECT_FLOAT_EQ(mWorld.GetPlayerMantisFightNum(), 31);
    EXPECT_EQ(mWorld.GetPlayerDataByUid(2), newer);
    EXPECT_NE(older, newer);
    EXPECT_EQ(mWorld.GetPlayerDataByUid(3), nullptr);
}

// The fake host's area reaches 5 sideways and 8 up and down, edges included. Without a host no
// position counts as inside, not even the origin.
TEST_F(BattleWorldTest, BoundaryEdgesCountAsInside) {
    EXPECT_TRUE(mWorld.IsInBoundary({-5, 8, 0}));
    EXPECT_TRUE(mWorld.IsInBoundary({5, -8, 0}));
    EXPECT_FALSE(mWorld.IsInBoundary({5.01f, 0, 0}));
    mWorld.mHost = nullptr;
    EXPECT_FALSE(mWorld.IsInBoundary({0, 0, 0}));
}

// The manager's own creation, formation and camera operations.
class BattleManagerUnitsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mHost =
            engine::World::Instance().GetActiveScene().CreateObject("Scene")->AddComponent<FakeSceneHost>();
        // The manager is a singleton that outlives a case; Init gives each one a fresh start,
        // including the unique keys and the battle's random sequence.
        Manager().Init();
        Manager().mScene = mHost;
    }
    static BattleManager& Manager() { return BattleManager::Instance(); }
    FakeSceneHost* mHost = nullptr;
};

TEST_F(BattleManagerUnitsTest, BlankUnitsByCamp) {
    BattleUnitObjectData* player = Manager().CreatePlayerData();
    BattleUnitObjectData* enemy = Manager().CreateEnemyData();
    EXPECT_TRUE(player->mUnitId == "gou1" || player->mUnitId == "gou2");
    EXPECT_EQ(player->mBaseType, BattleBaseObjectType::UNIT);
    EXPECT_EQ(player->mCampType, Camp::PLAYER);
    EXPECT_GE(player->mPos.y, -6);
    EXPECT_LE(player->mPos.y, -5);
    EXPECT_GE(enemy->mPos.y, 5);
    EXPECT_LE(enemy->mPos.x, 4);
    EXPECT_EQ(enemy->mUniqueKey, 2);
}

TEST_F(BattleManagerUnitsTest, SameSeedGivesTheSameBattle) {
    auto draw = [] {
        BattleManager::Instance().Init();
        BattleUnitObjectData* u = BattleManager::Instance().CreateEnemyData();
        // Returns plain values, so the comparison does not need the first unit after Init has run
        // again.
        return std::make_pair(u->mPos.x, u->GetMaxHp());
    };
    const auto first = draw();
    engine::Random::Instance().Range(0, 100);  // a cosmetic draw in between changes nothing
    EXPECT_EQ(draw(), first);
}

TEST_F(BattleManagerUnitsTest, SummonTakesItsCreatorsCampCellAndValues) {
    Static_Enemy_t row;
    row.Id = "E1";
    row.Mod = "Enemy_Boss1";
    StaticDataInterface::Enemy.mDatas.insert_or_assign("E1", row);
    BattleUnitObjectData* creator = Manager().CreateEnemyData();
    creator->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
    creator->mBattleMantisInfo->px = 4;
    creator->mBattleMantisInfo->py = 2;
    creator->mBattleMantisInfo->attributes[A::MaxHp] = 500;
    creator->mBattleMantisInfo->attributes[A::Attack] = 50;
    // std::any keeps the exact type, so the id is wrapped in std::string; a bare literal would be
    // stored as const char* and would not match a cast to std::string.
    std::map<std::string, std::any> config{{"Creater", creator},
                                           {"EnemyId", std::string("E1")},
                                           {"Position", engine::Vector3{1, 2, 0}},
                                           {"ChapterValueScale", 2.0f}};
    Manager().CreateEnemyUnitByConfig(config);
    ASSERT_EQ(mHost->mSpawned.size(), 1u);
    BattleUnitObjectData* summon = mHost->mSpawned[0];
    EXPECT_EQ(summon->mCampType, Camp::ENEMY);
    EXPECT_EQ(summon->mUnitId, "E1");
    EXPECT_EQ(summon->mUnitMod, "Enemy_Boss1");
    EXPECT_EQ(summon->mPos, (engine::Vector3{1, 2, 0}));
    const BattleMantisInfo& info = *summon->mBattleMantisInfo;
    EXPECT_TRUE(info.isBoss);
    EXPECT_EQ(info.baseAttack, "NormalAttack");
    EXPECT_EQ(info.px, 4);
    EXPECT_EQ(info.py, 2);
    ASSERT_EQ(info.attributes.size(), 2u);
    EXPECT_EQ(info.attributes.begin()->first, A::MaxHp);
    EXPECT_TRUE(info.talentInfos.empty());
    EXPECT_EQ(Manager().CreateEnemyDataByConfig({}), nullptr);
}

// A summon (or a wave's spawn) naming no row of the enemy table would be an enemy without a model
// that still counts towards the enemy side, so it is not made at all.
TEST_F(BattleManagerUnitsTest, ASummonOfAMissingEnemyRowSummonsNothing) {
    BattleUnitObjectData* creator = Manager().CreateEnemyData();
    creator->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
    // Counted after the creator exists, since it is an enemy itself. Equal numbers at the end show
    // that no half-made object was left behind.
    const int enemies = Manager().GetBattleEnemyNum();
    const size_t objects = Manager().GetBattleObjectList().size();
    // A config may come with or without a creator; the missing row has to be caught on both paths
    // and by both creation calls.
    for (const bool byCreator : {true, false}) {
        std::map<std::string, std::any> config{{"EnemyId", std::string("Nobody")},
                                               {"Position", engine::Vector3{1, 2, 0}}};
        if (byCreator) config.emplace("Creater", creator);
        Manager().CreateEnemyUnitByConfig(config);
        EXPECT_EQ(Manager().CreateEnemyDataByConfig(config), nullptr);
    }
    EXPECT_TRUE(mHost->mSpawned.empty());
    EXPECT_EQ(Manager().GetBattleEnemyNum(), enemies);
    EXPECT_EQ(Manager().GetBattleObjectList().size(), objects);
    EXPECT_TRUE(LogContains("召唤的敌人不存在：Nobody"));
}

// Players are retired by clearing mIsActive, not by removal, so the pointer can still be read
// afterwards. A hero made later joins the player side at the origin.
TEST_F(BattleManagerUnitsTest, ClearAllPlayerRetiresThePlayerSide) {
    BattleUnitObjectData* player = Manager().CreatePlayerData();
    BattleUnitObjectData* enemy = Manager().CreateEnemyData();
    Manager().ClearAllPlayer();
    EXPECT_FALSE(player->mIsActive);
    EXPECT_TRUE(enemy->mIsActive);
    BattleUnitObjectData* hero = Manager().InitBattleHeroData();
    EXPECT_EQ(hero->mCampType, Camp::PLAYER);
    EXPECT_EQ(hero->mPos, (engine::Vector3{0, 0, 0}));
}

// (1, 0) is offered before (0, 1), and (-1, -1) means that no open cell is free.
TEST_F(BattleManagerUnitsTest, FreeFormationCellsFollowTheSavedLineUp) {
    mHost->mOpenCells = {{0, 0}, {1, 0}, {0, 1}};
    // A reference into the shared user model: earlier entries are cleared first, and each push is
    // seen by the next query.
    auto& lineUp = UserModel::Instance().mBattleMantisPostions;
    lineUp.clear();
    lineUp.push_back({0, 0, 5});
    lineUp.push_back({3, 3, 6});  // a closed cell does not matter
    EXPECT_EQ(Manager().GetFreeFormationPos(), (std::pair<int, int>{1, 0}));
    lineUp.push_back({1, 0, 7});
    EXPECT_EQ(Manager().GetFreeFormationPos(), (std::pair<int, int>{0, 1}));
    lineUp.push_back({0, 1, 8});
    EXPECT_EQ(Manager().GetFreeFormationPos(), (std::pair<int, int>{-1, -1}));
}

// Both numbers of the key matter: 4;2, 4;3 and 4;4 give the sizes 7, 9 and 12. A key without an
// entry, such as 3;3, yields 0 for both values. Row 1 is replaced on each pass, so the manager has
// to read the table anew on every call.
TEST_F(BattleManagerUnitsTest, CameraTablesByGridKey) {
    const std::tuple<const char*, float, float> cases[] = {{"2;2", 7, -5},  {"4;2", 7, -5},  {"4;3", 9, -7},
                                                           {"4;4", 12, -9}, {"6;4", 12, -9}, {"3;3", 0, 0}};
    UserModel::Instance().mChapterID = 1;
    for (auto [key, size, move] : cases) {
        Static_Chapter_t row;
        row.LevelId = 1;
        row.BattleGrids = key;
        StaticDataInterface::Chapter.mDatas.insert_or_assign(1, row);
        EXPECT_FLOAT_EQ(Manager().GetCurCameraOrthographicSize(), size) << key;
        EXPECT_FLOAT_EQ(Manager().GetCurMovePos(), move) << key;
    }
}

}  // namespace
