#include <gtest/gtest.h>

#include "battle/demo/BattleDemo.h"
#include "battle/demo/BattleReport.h"
#include "battle/manager/BattleManager.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"

namespace {

// Frames of 1/60 s after which a battle counts as never ending (a chapter battle has no time limit).
constexpr int kReplayFrameCap = 3600 * 3;

class MeleeBattleReplayTest : public testing_support::EngineTest {
  protected:
    // The demonstration battle (level 10 against warriors, guards and a hero) through the chapter
    // battle scene, fought headless at 1/60 s frames on the seed until it is over or the cap is
    // reached.
    BattleReport Fight(uint64_t seed) {
        const auto step = [this] { Step(1); };
        BattleDemo* demo = testing_support::SetUpDemoBattle(BattleDemo::kDemoLevel, seed, step);
        if (!demo) return {};
        BattleManager& manager = BattleManager::Instance();
        manager.mTimeScale = 1;
        manager.mBattleTimeRate = 1;
        return testing_support::FightDemoBattle(*demo, kReplayFrameCap, step);
    }
};

TEST_F(MeleeBattleReplayTest, TheMeleeBattleIsFoughtToItsEndOnShippedData) {
    const BattleReport report = Fight(7);
    ASSERT_TRUE(report.isOver) << report.Text();
    ASSERT_FALSE(report.survivors.empty());
    const BattleObjectCampType winner =
        report.isWin ? BattleObjectCampType::PLAYER : BattleObjectCampType::ENEMY;
    for (const BattleReport::Survivor& survivor : report.survivors) {
        EXPECT_EQ(survivor.camp, winner) << report.Text();
        EXPECT_GT(survivor.hp, 0);
    }
    // Melee blows are not counted by skill; the projectiles of the ranged attacks are.
    for (const auto& [skill, total] : report.dps) {
        EXPECT_EQ(skill.rfind("CommonShoot", 0), 0u) << report.Text();
        EXPECT_GT(total, 0);
    }
    EXPECT_TRUE(LogContains("战斗结果："));
    for (const auto& line : mLog) {
        if (testing_support::IsMissingTalentAsset(line)) continue;
        EXPECT_LT(line.level, engine::Log::Level::Error) << line.text;
    }
}

// The golden replay: seed 7 gives this winner, frame count and end-state hash in every build.
// When a deliberate change of the battle (rules, shipped tables or skill assets, the demo's line-up)
// moves them, take the new values from the failure message and say in the commit what changed them.
TEST_F(MeleeBattleReplayTest, TheSameSeedReplaysTheSameBattle) {
    const BattleReport first = Fight(7);
    const BattleReport again = Fight(7);
    EXPECT_EQ(first.Text(), again.Text());
    EXPECT_TRUE(first.isWin) << first.Text();
    // Moved when the ranged base attacks shipped and the demonstration's line-up took shooters and
    // auto fight: the shooters and the hero now fire projectiles. Moved again when the
    // demonstration went through the chapter battle scene, whose grid cells are 2 apart,
    // without auto fight.
    EXPECT_EQ(first.frames, 584) << first.Text();
    EXPECT_EQ(first.hash, 0x07ed0a300095cd24ULL) << first.Text();
}

}  // namespace
