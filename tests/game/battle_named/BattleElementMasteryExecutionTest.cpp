/*
 * Checks which element a mastery skill draws and where it places it. Cast runs an execution
 * through two frames, after which the drawn element and point can be read. Scripted random values
 * pin the choices and unscripted runs check the limits. Two tests make the field impossible to
 * hit, with a host of zero size and with no host; the draw then has to give up at its cap and
 * still leave a point.
 */
#include "battle/skills/BattleElementMasteryExecution.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/battle/FakeBattleWorld.h"
#include "skill_assets/SkillConfig_ElementMastery.h"
#include "support/EngineTest.h"

namespace {

// A battlefield of no size at the origin.
class PointFieldHost : public FakeSceneHost {
  public:
    float GetBattleLeftBoundary() const override { return 0; }
    float GetBattleRightBoundary() const override { return 0; }
    float GetBattleDownBoundary() const override { return 0; }
    float GetBattleUpBoundary() const override { return 0; }
};

class BattleElementMasteryExecutionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mCaster = mWorld.AddUnit(BattleObjectCampType::PLAYER, {1, 1, 0});
        mConfig.mBehindShakeTime = 0;
        mConfig.mAfterShakeTime = 0;
        mConfig.mCreateMinRange = 1;
        mConfig.mCreateMaxRange = 2;
        mConfig.mCanCreateItemList = {{"Fire", 100}, {"Water", 300}};
    }
    // A test that skips this call runs its battle without a scene host.
    template <typename Host>
    void UseHost() {
        mWorld.mHost =
            engine::World::Instance().GetActiveScene().CreateObject("BattleRoot")->AddComponent<Host>();
    }
    void Cast() {
        mExecution.InitByConfig(mConfig, 1);
        mExecution.mCreater = mCaster;
        mExecution.StartExecution();
        mExecution.BattleUpdate(0.1f);  // enters the execute stage
        mExecution.BattleUpdate(0.1f);  // the one execute frame
    }

    FakeBattleWorld mWorld;
    BattleUnitObjectData* mCaster = nullptr;
    SkillConfig_ElementMastery mConfig;
    BattleElementMasteryExecution mExecution;
};

TEST_F(BattleElementMasteryExecutionTest, ASideDrawBelow5000GoesNegativeAndTheElementIsDrawnByWeight) {
    UseHost<FakeSceneHost>();
    struct Case {
        double weightDraw, xSide, xDistance, ySide, yDistance;
        const char* element;
        engine::Vector3 point;
    };
    // Weights of 100 and 300 make a draw of 100 the last for Fire and 101 the first for Water. The
    // scripted distances already carry their sign and are added to the caster at (1, 1): the first
    // case gives 1 - 1.5 = -0.5 and 1 + 1.25 = 2.25. The values are used up in the order listed,
    // so reordering the draws in the skill breaks these cases.
    const Case cases[] = {
        {100, 4999, -1.5, 5000, 1.25, "Fire", {-0.5f, 2.25f, 0}},
        {101, 1, -2, 9999, 2, "Water", {-1, 3, 0}},
        {400, 5000, 1, 4999, -1, "Water", {2, 0, 0}},
    };
    for (const Case& c : cases) {
        mExecution = BattleElementMasteryExecution();
        mWorld.BattleRandom().ClearScript();
        mWorld.BattleRandom().Script({c.weightDraw, c.xSide, c.xDistance, c.ySide, c.yDistance});
        Cast();
        ASSERT_TRUE(mExecution.mDrawnElement);
        EXPECT_EQ(mExecution.mDrawnElement->mElementId, c.element);
        ASSERT_TRUE(mExecution.mDrawnPoint);
        EXPECT_FLOAT_EQ(mExecution.mDrawnPoint->x, c.point.x);
        EXPECT_FLOAT_EQ(mExecution.mDrawnPoint->y, c.point.y);
        EXPECT_EQ(mExecution.mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
    }
}

TEST_F(BattleElementMasteryExecutionTest, OffsetsLieBetweenTheRangesOnEitherSideInsideTheField) {
    UseHost<FakeSceneHost>();
    for (int i = 0; i < 50; ++i) {
        mExecution = BattleElementMasteryExecution();
        Cast();
        ASSERT_TRUE(mExecution.mDrawnPoint);
        // The caster stands at (1, 1), so subtracting 1 gives back the offset on each axis.
        for (float offset : {mExecution.mDrawnPoint->x - 1, mExecution.mDrawnPoint->y - 1}) {
            EXPECT_GE(std::fabs(offset), 1);
            EXPECT_LE(std::fabs(offset), 2);
        }
        EXPECT_TRUE(mWorld.IsInBoundary(*mExecution.mDrawnPoint));
    }
}

TEST_F(BattleElementMasteryExecutionTest, AFieldWithNoRoomEndsTheDrawAtTheCapWithTheClampedPoint) {
    UseHost<PointFieldHost>();
    // Offsets of 1 to 2 lead from (3, -3) to an x from 1 to 5 and a y from -5 to -1, so no draw
    // can hit the field's single point (0, 0) and the clamp has to supply it.
    mCaster->SetPos({3, -3, 0});
    Cast();
    ASSERT_TRUE(mExecution.mDrawnPoint);
    EXPECT_FLOAT_EQ(mExecution.mDrawnPoint->x, 0);
    EXPECT_FLOAT_EQ(mExecution.mDrawnPoint->y, 0);
    EXPECT_TRUE(LogContains("元素精通：战场内找不到落点"));
    EXPECT_EQ(mExecution.mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
    // With a recovery time of 0, one more frame finishes the skill even after a failed search.
    mExecution.BattleUpdate(0.1f);
    EXPECT_TRUE(mExecution.IsFinish());
}

TEST_F(BattleElementMasteryExecutionTest, WithoutAScenePointsAreNeverInsideAndTheCapStillEndsTheDraw) {
    Cast();
    EXPECT_TRUE(mExecution.mDrawnPoint);
    EXPECT_TRUE(LogContains("元素精通：战场内找不到落点"));
}

}  // namespace
