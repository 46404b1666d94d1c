#include <gtest/gtest.h>

#include "battle/demo/BattleDemo.h"
#include "battle/demo/BattleReport.h"
#include "battle/manager/BattleManager.h"
#include "battle/units/BattleUnitObjectData.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

namespace {

// Frames of 1/60 s after which a battle counts as never ending (a chapter battle has no time limit).
constexpr int kShippedFrameCap = 3600 * 3;

// What a fought battle leaves: its report and the longest execution list a unit held.
struct FoughtBattle {
    BattleReport report;
    size_t longestExecutionList = 0;
};

struct ShippedBattle {
    int level;
    bool isWin;
    int frames;
    uint64_t hash;
};

class ShippedBattleReplayTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        BattleDemo::DemoLevel() = BattleDemo::kDemoLevel;
        EngineTest::TearDown();
    }
    // A shipped level's set-up against a line-up of every career and a hero under auto fight, fought
    // headless at 1/60 s frames on the seed until it is over or the cap is reached.
    FoughtBattle Fight(int level, uint64_t seed) {
        engine::ResetAll();
        engine::World::ResetInstance();
        EXPECT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        BattleDemo::DemoLevel() = level;
        BattleManager::Instance().mBattleSeed = seed;
        EXPECT_TRUE(engine::World::Instance().LoadFirstScene(BattleDemo::kSceneName));
        const engine::GameObject* object = engine::World::Instance().GetActiveScene().Find("BattleDemo");
        BattleDemo* demo = object ? object->GetComponent<BattleDemo>() : nullptr;
        if (!demo) {
            ADD_FAILURE() << "no demonstration scene";
            return {};
        }
        FoughtBattle fought;
        for (int frame = 0; frame < kShippedFrameCap && !demo->IsResultLogged(); ++frame) {
            Step(1);
            for (BattleBaseObjectData* object : BattleManager::Instance().GetBattleObjectList())
                if (object->mBaseType == BattleBaseObjectType::UNIT)
                    fought.longestExecutionList =
                        std::max(fought.longestExecutionList,
                                 static_cast<BattleUnitObjectData*>(object)->mBattleExecutionList.size());
        }
        fought.report = demo->Report();
        return fought;
    }
};

// The winner's side alone is left standing, every survivor alive, and the result is logged.
void ExpectOnlyTheWinnerStands(const BattleReport& report) {
    ASSERT_FALSE(report.survivors.empty()) << report.Text();
    const BattleObjectCampType winner =
        report.isWin ? BattleObjectCampType::PLAYER : BattleObjectCampType::ENEMY;
    for (const BattleReport::Survivor& survivor : report.survivors) {
        EXPECT_EQ(survivor.camp, winner) << report.Text();
        EXPECT_GT(survivor.hp, 0);
    }
}

// The golden replays: seed 7 gives these winners, frame counts and end-state hashes in every build.
// When a deliberate change of the battle (rules, shipped tables or skill assets, the line-up) moves
// them, take the new values from the failure message and say in the commit what changed them.
// Last moved when the talents' and aces' skills shipped and the fight start began to fire the
// start-of-battle talents: the hero now casts its ace and the enemies' talents fire.
TEST_F(ShippedBattleReplayTest, ShippedLevelsAreFoughtToTheirEndTheSameFromTheirSeed) {
    const ShippedBattle battles[] = {
        {1, true, 116, 0x6fc7f81f15290221ULL},
        {10, true, 182, 0xdcbe029c52e68425ULL},
        {30, false, 365, 0xabe24d8580619bdcULL},
        {10001, true, 132, 0x9668ad78d8ec84f0ULL},
    };
    for (const ShippedBattle& battle : battles) {
        SCOPED_TRACE(battle.level);
        mLog.clear();
        const FoughtBattle fought = Fight(battle.level, 7);
        const BattleReport& report = fought.report;
        EXPECT_LE(fought.longestExecutionList, 8u);
        ASSERT_TRUE(report.isOver) << report.Text();
        ExpectOnlyTheWinnerStands(report);
        EXPECT_TRUE(LogContains("战斗结果："));
        for (const auto& line : mLog) EXPECT_LT(line.level, engine::Log::Level::Error) << line.text;
        EXPECT_FALSE(report.dps.empty()) << "the shooters' projectiles count: " << report.Text();
        EXPECT_EQ(report.Text(), Fight(battle.level, 7).report.Text());
        EXPECT_EQ(report.isWin, battle.isWin) << report.Text();
        EXPECT_EQ(report.frames, battle.frames) << report.Text();
        EXPECT_EQ(report.hash, battle.hash) << std::hex << report.hash;
    }
}

}  // namespace
