/*
 * Checks the stage machine of a skill use, from wind-up through execute to recovery and finish,
 * along with the spoken line, the self effect and the parameter lookup. Start passes mConfig and
 * the creator to mExecution, and Step advances it and returns the stage reached, so an expectation
 * can be tied to an exact frame. A stage change takes up the frame in which it happens, and the
 * next stage does its first work one frame later. Tests that loop over cases replace mExecution
 * each time, because a finished use ignores further updates.
 */
#include "battle/skills/BattleSkillExecution.h"

#include <gtest/gtest.h>

#include "RecordingBattleWorld.h"
#include "skill_assets/SkillConfig_Common.h"
#include "support/EngineTest.h"

namespace {

using Stage = BattleBaseSkillState;

// Frames of 1/8 s add up exactly.
constexpr float kEighth = 0.125f;

// The creator stands at {1, 2, 3}, three different coordinates, so an effect placed at it cannot
// match by mixing up axes.
class BattleSkillExecutionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mCreater = mWorld.AddUnit(BattleObjectCampType::PLAYER, {1, 2, 3});
    }
    // A started use of the template.
    BattleSkillExecution& Start() {
        mExecution.InitByConfig(mConfig, 1);
        mExecution.mCreater = mCreater;
        mExecution.StartExecution();
        return mExecution;
    }
    // Steps n frames and gives the stage reached.
    Stage Step(int n, float dt = kEighth) {
        // With n = 0 nothing is updated and the current stage is returned. The case table uses
        // this to read the stage right after Start.
        for (int i = 0; i < n; ++i) mExecution.BattleUpdate(dt);
        return mExecution.mBattleBaseSkillState;
    }

    RecordingBattleWorld mWorld;
    BattleUnitObjectData* mCreater = nullptr;
    SkillConfig_Common mConfig;
    BattleSkillExecution mExecution;
};

TEST_F(BattleSkillExecutionTest, EveryStageChangeIsActedOnInTheNextFrame) {
    struct Case {
        float behind, need, after;
        int framesToExecute;  // frames until the stage reads EXECUTE
        int framesToFinish;   // frames until finished, counted from the start
    };
    // The last row traced: the wind-up reaches 0.125 in frame 1, which enters EXECUTE; frame 2 is
    // the single execute step; recovery adds up to 0.125, 0.25 and 0.375 in frames 3 to 5 and
    // finishes there.
    const Case cases[] = {
        {0.25f, 0, 0.25f, 2, 5},  // wind-up reaches 0.25 in frame 2; execute in 3; recovery 4, 5
        {0, 0, 0, 1, 3},          // EXECUTE in frame 1, execute step in 2, finish in the first recovery frame
        {0, 0.25f, 0, 1, 4},      // the execute stage lasts two frames
        {0.125f, 0, 0.375f, 1, 5},
    };
    for (const Case& c : cases) {
        mConfig.mBehindShakeTime = c.behind;
        mConfig.mNeedTime = c.need;
        mConfig.mAfterShakeTime = c.after;
        mExecution = BattleSkillExecution();
        Start();
        EXPECT_EQ(Step(c.framesToExecute - 1), Stage::BEHIND_SHAKE);
        EXPECT_EQ(Step(1), Stage::EXECUTE) << c.behind;
        EXPECT_EQ(mExecution.mSkillTimer, 0) << "no execute step in the frame that entered the stage";
        // Stops one frame short of the finish, so the checks on either side pin the exact frame.
        // For the first row this is 5 - 2 - 1 = 2 more frames, up to frame 4.
        Step(c.framesToFinish - c.framesToExecute - 1);
        EXPECT_FALSE(mExecution.IsFinish()) << c.behind << " " << c.need << " " << c.after;
        Step(1);
        EXPECT_TRUE(mExecution.IsFinish()) << c.behind << " " << c.need << " " << c.after;
    }
}

TEST_F(BattleSkillExecutionTest, TenthFramesFollowTheWindUpRecoveryEdges) {
    mConfig.mBehindShakeTime = 0.2f;
    mConfig.mAfterShakeTime = 0.3f;
    Start();
    EXPECT_EQ(Step(1, 0.1f), Stage::BEHIND_SHAKE);
    EXPECT_EQ(Step(1, 0.1f), Stage::EXECUTE);
    EXPECT_EQ(Step(1, 0.1f), Stage::AFTER_SHAKE);  // the first execute step ends the stage (mNeedTime 0)
    // The timer keeps the single execute step of 0.1. Recovery is not counted in it, so the three
    // recovery frames below start from zero.
    EXPECT_FLOAT_EQ(mExecution.mSkillTimer, 0.1f);
    Step(2, 0.1f);
    EXPECT_FALSE(mExecution.IsFinish());
    // Adding 0.1f three times rounds to exactly 0.3f in float arithmetic, so the recovery ends in
    // its third frame and not in a fourth.
    Step(1, 0.1f);
    EXPECT_TRUE(mExecution.IsFinish());
}

TEST_F(BattleSkillExecutionTest, AFinishedUseIgnoresItsStepsAndCallsBackOnceOnlyWhenFinishedNormally) {
    int calls = 0;
    mConfig.mBehindShakeTime = 0;
    mConfig.mAfterShakeTime = 0;
    Start().mFinishExecutionCallback = [&calls] { ++calls; };
    // Frame 1 enters the stage, frame 2 executes and frame 3 finishes. The last two updates must
    // change neither the call count nor the timer.
    Step(5);
    EXPECT_TRUE(mExecution.IsFinish());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mExecution.mSkillTimer, kEighth);

    BattleSkillExecution broken;
    broken.mFinishExecutionCallback = [&calls] { ++calls; };
    // Breaking works even on a use that was never started: it reads as finished, but the callback
    // is skipped and the count stays at 1.
    broken.BreakExecution();
    EXPECT_TRUE(broken.IsFinish());
    EXPECT_EQ(calls, 1);
}

TEST_F(BattleSkillExecutionTest, TheLineIsSaidOnceWhenDueAndNeverWhenEmptyOrPastTheStage) {
    struct Case {
        const char* text;
        float delay, need, dt;
        bool said;
    };
    // The line is still checked in the frame that ends the stage. With 1/8 s frames the stage
    // closes at 0.25 and never reaches a delay of 0.5, whereas a first step of 1 s meets both
    // limits at once and the line is said.
    const Case cases[] = {
        {"看招！", 0, 0, kEighth, true},         {"", 0, 0, kEighth, false},
        {"看招！", 0.5f, 0.25f, kEighth, false},  // the stage ends before the delay
        {"看招！", 0.5f, 0.25f, 1.0f, true},      // one long frame carries the timer past both
        {"看招！", 0.25f, 0.5f, kEighth, true},
    };
    for (const Case& c : cases) {
        mConfig.mBehindShakeTime = 0;
        mConfig.mIsTalk = true;
        mConfig.mTalkString = c.text;
        mConfig.mTalkDelayTime = c.delay;
        mConfig.mNeedTime = c.need;
        mExecution = BattleSkillExecution();
        Start();
        Step(10, c.dt);
        EXPECT_EQ(mExecution.mIsAlreadyTalk, c.said) << c.text << " " << c.delay << " " << c.dt;
    }
}

TEST_F(BattleSkillExecutionTest, TheSelfEffectIsMadeOnceAtTheCreatorFacingLikeItOrDownward) {
    // The target's y of -4 is below the creator's 2, which together with mIsChangeResWithY selects
    // the downward resource.
    BattleUnitObjectData* low = mWorld.AddUnit(BattleObjectCampType::ENEMY, {1, -4, 0});
    mCreater->mCurLockOnTarget = low;
    mCreater->mCurDirection = BattleObjectDirectionType::RIGHT;
    mConfig.mBehindShakeTime = 0;
    mConfig.mNeedTime = 0.5f;
    mConfig.mIsHaveSelfEffect = true;
    mConfig.mSelfEffectTime = 0.25f;
    mConfig.mSelfEffectRes = "Effect_Up";
    mConfig.mSelfEffectResDown = "Effect_Down";
    mConfig.mIsChangeResWithY = true;
    mConfig.mIsSameEffectDirWithCreater = true;
    Start();
    Step(2);  // enter the stage, then 1/8 s of it
    EXPECT_TRUE(mWorld.mEffects.empty());
    // The stage time reaches 0.25 in the first of these frames, which makes the effect. The frames
    // after it check that it is not repeated.
    Step(4);
    ASSERT_EQ(mWorld.mEffects.size(), 1u);
    const BattleEffectSpawn& effect = mWorld.mEffects[0];
    EXPECT_EQ(effect.res, "Effect_Down");
    // The effect takes the creator's full position, z included. The test configures no angle,
    // scale or band, so the next three checks read the values used when nothing is set.
    EXPECT_EQ(effect.pos, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(effect.angle, 0);
    EXPECT_EQ(effect.scale, 1);
    EXPECT_EQ(effect.band, BattleObjectHierarchyType::DEFAULT);
    EXPECT_EQ(effect.facing, BattleObjectDirectionType::RIGHT);
}

TEST_F(BattleSkillExecutionTest, ParametersReadNullWhenAbsentAndTheDamageRateIsTheTemplates) {
    mConfig.mDefaultDamageRate = 1.5f;
    Start();
    EXPECT_EQ(mExecution.GetParameter("MoveDir"), nullptr);
    mExecution.parameters["MoveDir"] = 90.0f;
    // The lookup returns a pointer to the stored value, or null, so the assertion guards the
    // dereference that follows. A value must be asked for by the type it was stored with: the
    // float here gives null when requested as a unit pointer.
    ASSERT_NE(mExecution.GetParameterAs<float>("MoveDir"), nullptr);
    EXPECT_EQ(*mExecution.GetParameterAs<float>("MoveDir"), 90);
    EXPECT_EQ(mExecution.GetParameterAs<BattleUnitObjectData*>("MoveDir"), nullptr);
    EXPECT_FLOAT_EQ(mExecution.GetDamageRate(), 1.5f);
}

}  // namespace
