#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameFunction.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"

namespace {

class BossSlotTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::UseShippedTables();
    }
};

// Every boss level's boss as the shipped tables built it when bosses stood at slot 1000 with their
// talent group first: the same boss, the same talents at the same levels.
TEST_F(BossSlotTest, EveryBossKeepsItsTalentsAtItsLevelsFromSlot1001) {
    struct Case {
        int level;
        const char* boss;
        int talentLevel;
    };
    const Case cases[] = {{10, "Boss1", 2}, {20, "Boss2", 4}, {30, "Boss3", 5}, {20006, "DuelBoss1", 5}};
    const std::vector<std::string> bossGroup = {"T1001", "T1002", "T1011"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::vector<BattleMantisInfo> enemies = GameFunction::GetChapterEnemyBattleData(c.level);
        ASSERT_EQ(enemies.size(), 1u);
        const BattleMantisInfo& boss = enemies.front();
        EXPECT_TRUE(boss.isBoss);
        EXPECT_EQ(boss.name, c.boss);
        std::vector<std::string> talents;
        for (const auto& [id, talent] : boss.talentInfos) {
            talents.push_back(id);
            EXPECT_EQ(talent.level, c.talentLevel) << id;
        }
        EXPECT_EQ(talents, bossGroup);
        const std::vector<BattleEnemyMantisPosition> slots = GameFunction::GetBattleMantisPosition(c.level);
        ASSERT_EQ(slots.size(), 1u);
        EXPECT_EQ(slots.front().index, 1001);
    }
}

}  // namespace
