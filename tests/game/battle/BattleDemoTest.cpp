#include "battle/demo/BattleDemo.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "model/BattleMantisInfo.h"
#include "model/UserModel.h"
#include "skill_assets/AttributeType.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

class BattleDemoTest : public testing_support::EngineTest {
  protected:
    // Positions and attributes of every unit after the demo's set-up on a seed.
    std::vector<std::tuple<float, float, float, float>> RunDemo(uint64_t seed) {
        if (!testing_support::SetUpDemoBattle(BattleDemo::kDemoLevel, seed, [this] { Step(1); })) return {};
        std::vector<std::tuple<float, float, float, float>> state;
        for (BattleBaseObjectData* object : BattleManager::Instance().GetBattleObjectList()) {
            auto* unit = static_cast<BattleUnitObjectData*>(object);
            state.emplace_back(unit->mPos.x, unit->mPos.y, unit->Attribute(AttributeType::MaxHp),
                               unit->Attribute(AttributeType::MoveSpeed));
        }
        return state;
    }
};

// The demonstration reaches the battle through the chapter battle scene: the saved line-up's
// fighters and the level's enemies stand on the scene's grids with their views, waiting for "Fight".
TEST_F(BattleDemoTest, TheLevelsLineUpsStandOnTheBattleScenesGridsWaitingForTheFight) {
    RunDemo(7);
    BattleManager& manager = BattleManager::Instance();
    ASSERT_NE(BattleScene::Instance(), nullptr);
    EXPECT_EQ(manager.mScene.Get(), BattleScene::Instance());
    EXPECT_EQ(manager.mBattleState, BattleState::BATTLE_START);
    const auto players = manager.GetAppointCampUnitList(BattleObjectCampType::PLAYER);
    const auto enemies = manager.GetAppointCampUnitList(BattleObjectCampType::ENEMY);
    ASSERT_GE(players.size(), 2u);
    ASSERT_GE(enemies.size(), 1u);
    for (const auto* side : {&players, &enemies})
        for (BattleUnitObjectData* unit : *side) {
            EXPECT_TRUE(unit->mIsInitFinish);
            ASSERT_NE(unit->mBattleBaseObjectUnit, nullptr);
            EXPECT_NE(unit->mBattleBaseObjectUnit->mBattleUnitConfig.Get(), nullptr);
        }
    // The player's units stand on the lower grid, the enemies on the upper one.
    for (BattleUnitObjectData* unit : players) EXPECT_LT(unit->mPos.y, 0);
    for (BattleUnitObjectData* unit : enemies) EXPECT_GT(unit->mPos.y, 0);
    // A legal line-up: as many of every career and heroes as the level takes, each on an open cell
    // of its grid (the drag finds the cell under it), and the saved line-up holds just these.
    const Static_Chapter_t* level = StaticDataInterface::Chapter.GetChapter(BattleDemo::kDemoLevel);
    ASSERT_NE(level, nullptr);
    int mantises = 0;
    int heroes = 0;
    std::set<MantisCareerType> careers;
    for (BattleUnitObjectData* unit : players) {
        const BattleMantisInfo& info = *unit->mBattleMantisInfo;
        ++(info.isHero ? heroes : mantises);
        if (!info.isHero) careers.insert(info.career);
        EXPECT_EQ(manager.GetFormationBasePos(*unit),
                  (engine::Vector3{static_cast<float>(info.px), static_cast<float>(info.py), 0}));
    }
    EXPECT_EQ(mantises, level->BattleMantisNum);
    EXPECT_EQ(heroes, level->HeroMantisNum);
    EXPECT_EQ(careers.size(), 3u);
    EXPECT_EQ(UserModel::Instance().mBattleMantisPostions.size(), players.size());
    EXPECT_TRUE(LogContains("InitUnitByBattleMantisInfo pos = "));  // the log is captured
    for (const auto& line : mLog) {
        if (testing_support::IsMissingTalentAsset(line)) continue;
        EXPECT_LT(line.level, engine::Log::Level::Error) << line.text;
    }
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
