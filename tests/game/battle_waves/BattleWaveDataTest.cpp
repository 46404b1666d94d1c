/*
 * Reads waves from JSON and steps them by hand to check what they parse, when they spawn and when
 * they finish. MakeWave gives a wave its enemy names and then a fixture; Run steps it against the
 * chapter manager and reports how many enemies each step added. Because the spawns land in the
 * manager's object list, the tests read results from there as well as from the wave. A wave must
 * be started with WaveStart before stepping has an effect, while CreateBoss works without it.
 */
#include "battle/manager/BattleWaveData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/manager/BattleManager.h"
#include "battle/units/BattleUnitObjectData.h"
#include "model/BattleMantisInfo.h"
#include "model/MantisAttributes.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"

namespace {

// A wave fixture of tests/data/waves.
nlohmann::json WaveFixture(const std::string& name) {
    // A fixture that cannot be opened leaves the text empty, and parsing empty text throws, so a
    // wrong name fails the test instead of giving an empty wave.
    std::ifstream in(std::string(MANTIS_TEST_DATA_DIR) + "/waves/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Waves read from fixtures and stepped by hand; their spawns go to the chapter manager's summon
// entry (no scene: records only) with the shipped enemy table.
class WaveDataTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::UseShippedTables();
        BattleManager::Instance().Init();
    }
    static BattleManager& Manager() { return BattleManager::Instance(); }
    static BattleWaveData MakeWave(const std::string& fixture) {
        BattleWaveData wave;
        // Fixture enemy ids are positions in this list counted from 1, so "2" means Boss2. A
        // changed order here changes which enemy the fixtures spawn.
        wave.SetEnemyString("Boss1;Boss2");
        wave.Init(3, WaveFixture(fixture));
        return wave;
    }
    static std::vector<BattleUnitObjectData*> Enemies() {
        return Manager().GetAppointCampUnitList(BattleObjectCampType::ENEMY);
    }
    // Steps the wave n times by dt; the number of enemies each step added.
    std::vector<size_t> Run(BattleWaveData& wave, int n, float dt) {
        std::vector<size_t> spawned;
        for (int i = 0; i < n; ++i) {
            // The difference is unsigned, so it holds only while no enemy leaves the list during a
            // step.
            const size_t before = Enemies().size();
            wave.BattleUpdate(dt, Manager());
            spawned.push_back(Enemies().size() - before);
        }
        return spawned;
    }
};

// Ids and weights are parallel lists: "1" goes with 3 and "2" with 1. The execution must hold the
// same enemy list as its wave, since the ids are looked up in it.
TEST_F(WaveDataTest, ARateExecutionReadsItsKeysAndSharesTheWavesEnemyList) {
    const BattleWaveData wave = MakeWave("RandomEnemyWave");
    EXPECT_EQ(wave.mWaveId, 3);
    EXPECT_EQ(wave.mWaveType, "Normal");
    EXPECT_FLOAT_EQ(wave.mMaxDurationTime, 0);
    EXPECT_FALSE(wave.IsReachMaxDurationTime()) << "0 is no limit";
    ASSERT_EQ(wave.mBattleWaveExecuteDataList.size(), 1u);
    const BattleWaveExecuteData& e = wave.mBattleWaveExecuteDataList[0];
    EXPECT_EQ(e.mExecuteType, "RandomEnemy");
    EXPECT_FLOAT_EQ(e.mCreateEnemyInterval, 2);
    EXPECT_FLOAT_EQ(e.mExecuteDurationTime, 10);
    EXPECT_EQ(e.mEnemyCreatePosStandard, "World");
    EXPECT_EQ(e.mEnemyCreatePosType, "Random");
    EXPECT_FLOAT_EQ(e.mEnemyCreatePosRange, 2);
    EXPECT_EQ(e.mEnemyIdList, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(e.mEnemyIdWeightList, (std::vector<int32_t>{3, 1})) << "weights are truncated";
    EXPECT_EQ(e.mBattleEnemyList, wave.mBattleEnemyList);
    // Stepping the same fixture by 0.5 s yields 5 spawns, so this number is not a count of the
    // enemies that a run adds.
    EXPECT_EQ(e.GetAllEnemyNum(), 6);
    EXPECT_EQ(wave.GetAllEnemyNum(), 6);
}

TEST_F(WaveDataTest, AnExecuteListGivenAsTextReadsLikeTheArray) {
    const BattleWaveData wave = MakeWave("AppointEnemyWave");
    ASSERT_EQ(wave.mBattleWaveExecuteDataList.size(), 1u);
    const BattleWaveExecuteData& e = wave.mBattleWaveExecuteDataList[0];
    EXPECT_EQ(e.mExecuteType, "AppointEnemy");
    EXPECT_FLOAT_EQ(e.mExecuteStartTime, 1.5f);
    EXPECT_FLOAT_EQ(e.mEnemyCreatePosX, 1.5f);
    EXPECT_FLOAT_EQ(e.mEnemyCreatePosY, 4);
    EXPECT_EQ(wave.GetAllEnemyNum(), 1);
}

TEST_F(WaveDataTest, AWaveWithoutExecutionsHasFinishedThemAll) {
    // An empty list and a missing list must both count as finished, or a wave without executions
    // would never be over.
    for (const char* text : {R"({"ExecuteList": []})", R"({"WaveTypeId": "Normal"})"}) {
        BattleWaveData wave;
        wave.Init(1, nlohmann::json::parse(text));
        EXPECT_TRUE(wave.IsAllExecuteFinish()) << text;
        EXPECT_EQ(wave.GetAllEnemyNum(), 0) << text;
    }
    BattleWaveData other;
    other.Init(1, nlohmann::json::parse(R"({"ExecuteList": [{"ExecuteType": "Rain"}]})"));
    EXPECT_EQ(other.GetAllEnemyNum(), 0) << "another type never spawns";
}

// First spawn in the first step; then one each 2 s of execution time; the end at 10 s.
TEST_F(WaveDataTest, RateSpawnsAtOnceThenEveryIntervalUntilItsDuration) {
    BattleWaveData wave = MakeWave("RandomEnemyWave");
    EXPECT_EQ(Run(wave, 2, 0.5f), (std::vector<size_t>{0, 0})) << "a wave not started does nothing";
    wave.WaveStart();
    // Step i ends at (i + 1) * 0.5 s, so indexes 3, 7, 11 and 15 are 2, 4, 6 and 8 s. The first
    // spawn does not shift the later ones. The twentieth step reaches 10 s, where the execution
    // ends instead of spawning again.
    const std::vector<size_t> spawned = Run(wave, 20, 0.5f);
    std::vector<int> at;
    for (size_t i = 0; i < spawned.size(); ++i)
        if (spawned[i]) at.push_back(static_cast<int>(i));
    EXPECT_EQ(at, (std::vector<int>{0, 3, 7, 11, 15})) << "steps ending at 0.5, 2, 4, 6 and 8 s";
    EXPECT_TRUE(wave.IsAllExecuteFinish());
    // The position is random, so only its bounds are checked: the fixture's range of 2 allows -2
    // to 2 on both axes.
    for (BattleUnitObjectData* enemy : Enemies()) {
        EXPECT_TRUE(enemy->mUnitId == "Boss1" || enemy->mUnitId == "Boss2") << enemy->mUnitId;
        EXPECT_LE(std::abs(enemy->Pos().x), 2);
        EXPECT_LE(std::abs(enemy->Pos().y), 2);
        EXPECT_EQ(enemy->Pos().z, 0);
    }
}

TEST_F(WaveDataTest, AnOvershootShortensTheNextInterval) {
    BattleWaveData wave = MakeWave("RandomEnemyWave");
    wave.WaveStart();
    // The third step ends at 2.25 s, 0.25 s past the spawn due at 2 s. That excess comes off the
    // next wait, leaving 1.75 s instead of 2, so long frames do not slow the rate.
    EXPECT_EQ(Run(wave, 3, 0.75f), (std::vector<size_t>{1, 0, 1}));
    EXPECT_FLOAT_EQ(wave.mBattleWaveExecuteDataList[0].mCreateEnemyTimer, 1.75f);
}

// No creator: the enemy's camp, the given point and its enemy row's values at scale 1.
TEST_F(WaveDataTest, AnAppointedEnemyComesOnceAtItsPointWithItsRowsValues) {
    BattleWaveData wave = MakeWave("AppointEnemyWave");
    wave.WaveStart();
    // The third step ends at exactly 1.5 s and already spawns, so the start time is inclusive. The
    // fourth adds nothing, as an appointed enemy comes once.
    EXPECT_EQ(Run(wave, 4, 0.5f), (std::vector<size_t>{0, 0, 1, 0})) << "it starts at 1.5 s";
    ASSERT_EQ(Enemies().size(), 1u);
    const BattleUnitObjectData* enemy = Enemies()[0];
    EXPECT_EQ(enemy->mUnitId, "Boss2");
    EXPECT_FLOAT_EQ(enemy->Pos().x, 1.5f);
    EXPECT_FLOAT_EQ(enemy->Pos().y, 4);
    ASSERT_NE(enemy->mBattleMantisInfo, nullptr);
    // These two numbers come from the Boss2 row of the shipped enemy table and have to follow it
    // when that row changes.
    EXPECT_FLOAT_EQ(enemy->mBattleMantisInfo->attributes[MantisAttributes::MaxHp], 2400);
    EXPECT_FLOAT_EQ(enemy->mBattleMantisInfo->attributes[MantisAttributes::Attack], 150);
    EXPECT_TRUE(wave.IsAllExecuteFinish());
    EXPECT_TRUE(LogContains("UpdateExecuteAppointEnemy enemyId222 === Boss2"));
    EXPECT_TRUE(LogContains("UpdateExecuteAppointEnemy mEnemyCreatePosX === 1.5"));
}

TEST_F(WaveDataTest, TheBossOfAWaveIsItsFirstAppointedEnemy) {
    BattleWaveData wave = MakeWave("BossWave");
    // The wave is neither started nor stepped, so the enemy found afterwards can only come from
    // this call.
    wave.CreateBoss(Manager());
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Enemies()[0]->mUnitId, "Boss1");
    EXPECT_FLOAT_EQ(Enemies()[0]->Pos().y, 6);
}

// Lists of different lengths, a candidate outside the wave's list, a rate not above 0: nothing
// spawns, a line says why, and the execution finishes.
TEST_F(WaveDataTest, ExecutionsThatCannotSpawnFinishWithoutSpawning) {
    // Each text becomes the only entry of an execute list. The enemy list has two names, so
    // positions 0 and 3 both fall outside it, and "Boss1" fails although it is in the list,
    // because an id must be a position and not a name.
    const struct {
        const char* name;
        const char* execute;
        bool extraWeight;
    } cases[] = {
        {"lengths differ",
         R"({"ExecuteType": "RandomEnemy", "EnemyCreateSpeed": 30, "ExecuteDurationTime": 10,
                               "EnemyList": [{"EnemyId": "1", "Weight": 1}]})",
         true},
        {"entry 3 of 2", R"({"ExecuteType": "RandomEnemy", "EnemyCreateSpeed": 30, "ExecuteDurationTime": 10,
                             "EnemyList": [{"EnemyId": "3", "Weight": 1}]})",
         false},
        {"entry 0", R"({"ExecuteType": "AppointEnemy", "EnemyList": [{"EnemyId": "0", "Weight": 1}]})",
         false},
        {"not a number",
         R"({"ExecuteType": "AppointEnemy", "EnemyList": [{"EnemyId": "Boss1", "Weight": 1}]})", false},
        {"rate 0", R"({"ExecuteType": "RandomEnemy", "EnemyCreateSpeed": 0, "ExecuteDurationTime": 10,
                       "EnemyList": [{"EnemyId": "1", "Weight": 1}]})",
         false},
        {"rate below 0", R"({"ExecuteType": "RandomEnemy", "EnemyCreateSpeed": -5, "ExecuteDurationTime": 10,
                             "EnemyList": [{"EnemyId": "1", "Weight": 1}]})",
         false},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the log line expected below cannot be left over from the
        // case before.
        mLog.clear();
        BattleWaveData wave;
        wave.SetEnemyString("Boss1;Boss2");
        wave.Init(1, nlohmann::json::parse(std::string(R"({"ExecuteList": [)") + c.execute + "]}"));
        // Reading the JSON gives one weight per id, so lists of different lengths can only be made
        // by hand after Init.
        if (c.extraWeight) wave.mBattleWaveExecuteDataList[0].mEnemyIdWeightList.push_back(1);
        wave.WaveStart();
        EXPECT_EQ(Run(wave, 3, 0.5f), (std::vector<size_t>{0, 0, 0})) << c.name;
        EXPECT_TRUE(wave.IsAllExecuteFinish()) << c.name;
        EXPECT_TRUE(LogContains("波次")) << c.name;
    }
    // The manager is shared by the whole loop, so this covers every case at once.
    EXPECT_TRUE(Enemies().empty());
}

}  // namespace
