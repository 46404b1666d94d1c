#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/demo/BattleDemo.h"
#include "battle/demo/BattleReport.h"
#include "battle/manager/BattleManager.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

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
        BattleDemo::ChosenLineUp().reset();
        EngineTest::TearDown();
    }
    // A shipped level's set-up against a line-up of every career and a hero, fought
    // headless at 1/60 s frames on the seed until it is over or the cap is reached.
    FoughtBattle Fight(int level, uint64_t seed) {
        const auto step = [this] { Step(1); };
        BattleDemo* demo = testing_support::SetUpDemoBattle(level, seed, step);
        if (!demo) return {};
        FoughtBattle fought;
        fought.report = testing_support::FightDemoBattle(*demo, kShippedFrameCap, step, [&fought] {
            for (BattleBaseObjectData* object : BattleManager::Instance().GetBattleObjectList())
                if (object->mBaseType == BattleBaseObjectType::UNIT)
                    fought.longestExecutionList =
                        std::max(fought.longestExecutionList,
                                 static_cast<BattleUnitObjectData*>(object)->mBattleExecutionList.size());
        });
        return fought;
    }
};

// The golden replays: seed 7 gives these winners, frame counts and end-state hashes in every build.
// When a deliberate change of the battle (rules, shipped tables or skill assets, the line-up) moves
// them, take the new values from the failure message and say in the commit what changed them.
// Moved when the demonstration went through the chapter battle scene: its grid cells are 2 apart
// and the player's line-up (its hero now in the saved line-up) fights without auto fight. Moved again
// when the twin shot (Skill_CommonShoot9) narrowed its spread from 6 to 3 degrees so it hits at its
// whole check range. Moved again when the demonstration's line-up became a legal one: no more
// mantises and heroes than the current level takes, on the open cells of its grid only.
TEST_F(ShippedBattleReplayTest, ShippedLevelsAreFoughtToTheirEndTheSameFromTheirSeed) {
    const ShippedBattle battles[] = {
        {1, true, 233, 0x138e08fe4364c844ULL},
        {10, true, 394, 0x19eb677e9123ddc1ULL},
        {30, false, 277, 0xb70aa6af0b127e80ULL},
        {10001, true, 285, 0x3b0606a5ac83d459ULL},
    };
    for (const ShippedBattle& battle : battles) {
        mLog.clear();
        const FoughtBattle fought = Fight(battle.level, 7);
        const BattleReport& report = fought.report;
        EXPECT_LE(fought.longestExecutionList, 8u) << battle.level;
        ASSERT_TRUE(report.isOver) << battle.level << " " << report.Text();
        for (const auto& line : mLog) {
            if (testing_support::IsMissingTalentAsset(line)) continue;
            EXPECT_LT(line.level, engine::Log::Level::Error) << line.text;
        }
        EXPECT_FALSE(report.dps.empty()) << "the shooters' projectiles count: " << report.Text();
        EXPECT_EQ(report.Text(), Fight(battle.level, 7).report.Text());
        EXPECT_EQ(report.isWin, battle.isWin) << battle.level << " " << report.Text();
        EXPECT_EQ(report.frames, battle.frames) << battle.level << " " << report.Text();
        EXPECT_EQ(report.hash, battle.hash) << battle.level << " " << std::hex << report.hash;
    }
}

// A legal line-up of the level under auto fight: as many mantises as it takes, one career after
// another, and two heroes.
BattleDemo::LineUp AceLineUp(int level, const std::vector<std::string>& heroes) {
    BattleDemo::LineUp lineUp;
    const Static_Chapter_t* row = StaticDataInterface::Chapter.GetChapter(level);
    const MantisCareerType careers[] = {MantisCareerType::Warrior, MantisCareerType::Shooter,
                                        MantisCareerType::Guard};
    for (int k = 0; row && k < row->BattleMantisNum; ++k) lineUp.mantises.push_back({careers[k % 3], {}});
    lineUp.heroes = heroes;
    return lineUp;
}

struct AceBattle {
    int level;
    std::vector<std::string> heroes;
    bool isWin;
    int frames;
    uint64_t hash;
};

// The golden replays under auto fight: three levels that take two heroes each, whose heroes between
// them hold every ace of the hero table, each cast at least once; seed 7 in every build. The
// untalented line-ups lose, but only after every ace has come off.
TEST_F(ShippedBattleReplayTest, UnderAutoFightEveryHeroAceIsCastTheSameFromTheSeed) {
    testing_support::UseShippedTables();
    const AceBattle battles[] = {
        {20, {"H1001", "H1002"}, false, 835, 0xbe8f1a6ad22d7242ULL},
        {25, {"H1003", "H1004"}, false, 276, 0xcaeec6d80ee90388ULL},
        {30, {"H1005", "H1006"}, false, 619, 0x866df1edbfe89776ULL},
    };
    std::set<std::string> aces;
    for (const auto& [id, hero] : StaticDataInterface::MantisHero.mDatas)
        aces.insert(StaticDataInterface::Talent.GetTalentByID(hero.SuperSkill)->SkillConfig);
    std::set<std::string> cast;
    for (const AceBattle& battle : battles) {
        SCOPED_TRACE(battle.level);
        mLog.clear();
        testing_support::UseShippedTables();
        const Static_Chapter_t* row = StaticDataInterface::Chapter.GetChapter(battle.level);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->HeroMantisNum, static_cast<int>(battle.heroes.size()));
        BattleDemo::ChosenLineUp() = AceLineUp(battle.level, battle.heroes);
        const auto step = [this] { Step(1); };
        BattleDemo* demo = testing_support::SetUpDemoBattle(battle.level, 7, step);
        ASSERT_NE(demo, nullptr);
        EXPECT_TRUE(BattleManager::Instance().mIsAutoFight);
        for (BattleUnitObjectData* unit :
             BattleManager::Instance().GetAppointCampUnitList(BattleObjectCampType::PLAYER))
            EXPECT_GE(BattleManager::Instance().GetFormationBasePos(*unit).x, 0) << "on an open cell";
        const BattleReport report = testing_support::FightDemoBattle(*demo, kShippedFrameCap, step, [&cast] {
            for (BattleUnitObjectData* unit :
                 BattleManager::Instance().GetAppointCampUnitList(BattleObjectCampType::PLAYER))
                if (unit->mAceSkill && unit->mAceSkill->mCooldownTime > 0)
                    cast.insert(unit->mAceSkill->mSkillId);
        });
        ASSERT_TRUE(report.isOver) << report.Text();
        for (const auto& line : mLog) EXPECT_LT(line.level, engine::Log::Level::Error) << line.text;
        EXPECT_EQ(report.isWin, battle.isWin) << report.Text();
        EXPECT_EQ(report.frames, battle.frames) << report.Text();
        EXPECT_EQ(report.hash, battle.hash) << std::hex << report.hash;
    }
    EXPECT_EQ(cast, aces);
}

}  // namespace
