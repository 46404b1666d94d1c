/*
 * Runs the generic skill step against a real battle and inspects the projectiles it leaves there.
 * Each test fills mSkill with templates, places units, calls Use and then reads the result through
 * Bullets. One test covers the choice of target, the other that firing does not write to the
 * loaded templates.
 */
#include <gtest/gtest.h>

#include "BulletBattle.h"
#include "battle/skills/BattleSkillExecution.h"

namespace {

using Camp = BattleObjectCampType;

// The generic skill step firing real projectiles into the battle.
class SkillFiringBulletTest : public BulletBattle {
  protected:
    // One use of mSkill by the creator, stepped through its wind-up of 0 to its firing frame.
    void Use(BattleUnitObjectData* creator) {
        // The execution is a local and ends with this call, while the projectiles stay in the
        // battle for the test to read.
        BattleSkillExecution execution;
        execution.InitByConfig(mSkill, 1);
        execution.mCreater = creator;
        execution.StartExecution();
        execution.BattleUpdate(0.1f);
        execution.BattleUpdate(0.1f);
    }
};

TEST_F(SkillFiringBulletTest, AnEnemysAimedShotTurnsToThePlayersSide) {
    mSkill.mBehindShakeTime = 0;
    auto aimed = Template();
    aimed->mIsAutoAimTarget = true;
    mSkill.mBullets.push_back(aimed);
    BattleUnitObjectData* shooter = Unit(Camp::ENEMY, {0, 0, 0});
    Unit(Camp::PLAYER, {0, -3, 0});
    Enemy({3, 0, 0});
    Use(shooter);
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    // The player unit stands straight below the shooter, which is 270 degrees counted
    // anticlockwise from the right. The shooter's own side has a unit equally far away at 0
    // degrees, so aiming at the wrong camp would show.
    EXPECT_FLOAT_EQ(bullets[0]->mMoveDir, 270);
    EXPECT_EQ(bullets[0]->mCampType, Camp::ENEMY);
}

TEST_F(SkillFiringBulletTest, FiringLeavesTheSkillsTemplatesAsLoaded) {
    mSkill.mBehindShakeTime = 0;
    mSkill.mDefaultBoomRes = kBoom;
    mSkill.mDefaultBulletScale = 2;
    auto shared = Template();
    mSkill.mBullets.push_back(shared);
    BattleUnitObjectData* shooter = Unit(Camp::PLAYER, {0, 0, 0});
    Use(shooter);
    // The second use would pick up anything the first had written into the template.
    Use(shooter);
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_TRUE(shared->mBoomRes.empty());
    EXPECT_EQ(shared->mBulletScale, 1);
    for (BattleBulletObjectData* bullet : bullets) {
        // Each projectile holds a configuration other than the loaded one, and the skill's
        // defaults are filled in there.
        EXPECT_NE(bullet->mCommonBulletConfig, shared);
        EXPECT_EQ(bullet->mCommonBulletConfig->mBoomRes, kBoom);
        EXPECT_EQ(bullet->mCommonBulletConfig->mBulletScale, 2);
    }
}

}  // namespace
