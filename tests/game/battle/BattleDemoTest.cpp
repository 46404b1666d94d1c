#include "battle/demo/BattleDemo.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "battle/manager/BattleManager.h"
#include "battle/units/AttributeType.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace {

class BattleDemoTest : public testing_support::EngineTest {
  protected:
    // Positions and attributes of every unit after the demo's set-up on a seed.
    std::vector<std::tuple<float, float, float, float>> RunDemo(uint64_t seed) {
        engine::ResetAll();
        engine::World::ResetInstance();
        EXPECT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        BattleManager::Instance().mBattleSeed = seed;
        EXPECT_TRUE(engine::World::Instance().LoadFirstScene(BattleDemo::kSceneName));
        Step(30);
        std::vector<std::tuple<float, float, float, float>> state;
        for (BattleBaseObjectData* object : BattleManager::Instance().GetBattleObjectList()) {
            auto* unit = static_cast<BattleUnitObjectData*>(object);
            state.emplace_back(unit->mPos.x, unit->mPos.y, unit->Attribute(AttributeType::MaxHp),
                               unit->Attribute(AttributeType::MoveSpeed));
        }
        return state;
    }
};

TEST_F(BattleDemoTest, BothLineUpsStandWithOneHurtUnitOfEachSideShowingItsBar) {
    RunDemo(7);
    BattleManager& manager = BattleManager::Instance();
    EXPECT_EQ(manager.mBattleState, BattleState::BATTLE_START);
    const auto players = manager.GetAppointCampUnitList(BattleObjectCampType::PLAYER);
    const auto enemies = manager.GetAppointCampUnitList(BattleObjectCampType::ENEMY);
    ASSERT_GE(players.size(), 2u);
    ASSERT_GE(enemies.size(), 1u);
    int shownBars = 0;
    for (const auto* side : {&players, &enemies}) {
        for (BattleUnitObjectData* unit : *side) {
            EXPECT_TRUE(unit->mIsInitFinish);
            ASSERT_NE(unit->mBattleBaseObjectUnit, nullptr);
            const BattleUnitConfig* config = unit->mBattleBaseObjectUnit->mBattleUnitConfig.Get();
            ASSERT_NE(config, nullptr);
            if (config->mHpBarObjectCanvasGroup->alpha == 1) {
                ++shownBars;
                EXPECT_LT(unit->GetCurHp(), unit->GetMaxHp());
            }
        }
    }
    EXPECT_EQ(shownBars, 2);
    EXPECT_TRUE(LogContains("InitUnitByBattleMantisInfo pos = "));  // the log is captured
    for (const auto& line : mLog) EXPECT_LT(line.level, engine::Log::Level::Error) << line.text;
}

TEST_F(BattleDemoTest, TheSameSeedSetsUpTheSameBattle) {
    const auto first = RunDemo(7);
    const auto again = RunDemo(7);
    const auto other = RunDemo(8);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

}  // namespace
