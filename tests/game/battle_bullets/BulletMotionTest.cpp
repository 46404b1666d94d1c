/*
 * Checks a projectile's position, speed and rotation after a counted number of frames when it
 * flies straight, accelerates, homes, makes for a point, orbits, returns like a boomerang or is
 * held static. A test fires a template, steps it and compares the record with values worked out by
 * hand. The record moves first in a frame and its view is updated last, so rotation and visibility
 * are read after a whole frame. Steps such as 0.25 s add up exactly in binary, which matters where
 * a timer must meet its limit on a given frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BulletBattle.h"

namespace {

using Camp = BattleObjectCampType;

class BulletMotionTest : public BulletBattle {};

TEST_F(BulletMotionTest, StraightFlightFollowsItsDirection) {
    struct Case {
        float dir;
        engine::Vector3 after;
    };
    // The default speed of 15 over 0.1 s is 1.5, laid out along each axis; directions are degrees,
    // counter-clockwise from +x.
    const Case cases[] = {{0, {1.5f, 0, 0}}, {90, {0, 1.5f, 0}}, {180, {-1.5f, 0, 0}}, {270, {0, -1.5f, 0}}};
    for (const Case& c : cases) {
        auto config = Template();
        config->mStartDir = c.dir;
        BattleBulletObjectData* bullet = Fire(config, {0, 0, 0});
        ASSERT_NE(bullet, nullptr);
        Frame(0.1f);
        EXPECT_NEAR(bullet->mPos.x, c.after.x, 1e-5f) << c.dir;
        EXPECT_NEAR(bullet->mPos.y, c.after.y, 1e-5f) << c.dir;
    }
}

TEST_F(BulletMotionTest, AccelerationAccumulatesIntoTheVelocity) {
    auto config = Template();
    config->mStartSpeed = 1;
    config->mIsHaveAcceleration = true;
    config->mAccelerationX = 2;
    config->mAccelerationY = 4;
    BattleBulletObjectData* bullet = Fire(config);
    // Acceleration goes into the velocity before the step is taken; moving first would end at
    // (1.5, 1) in place of (2.5, 3).
    Frames(2, 0.5f);
    // Frame 1: velocity (1 + 1, 2), step 0.5; frame 2: velocity (1 + 2, 4), step 0.5.
    EXPECT_FLOAT_EQ(bullet->mPos.x, 1 + 1.5f);
    EXPECT_FLOAT_EQ(bullet->mPos.y, 1 + 2);
}

TEST_F(BulletMotionTest, TheAppearDelayKeepsItInertAndItsOvershootRunsTheFrame) {
    auto config = Template();
    config->mDelayTime = 0.5f;
    config->mStartSpeed = 10;
    BattleBulletObjectData* bullet = Fire(config);
    Frames(2, 0.2f);
    EXPECT_EQ(bullet->mPos.x, 0);
    EXPECT_FALSE(bullet->GetBattleBaseObjectUnit()->mObj->IsActiveSelf());
    Frame(0.2f);
    // The third frame brings the wait to 0.6 s; the 0.1 s beyond the delay is flown at speed 10
    // and counted as age.
    EXPECT_NEAR(bullet->mPos.x, 1, 1e-5f);
    EXPECT_NEAR(bullet->mBattleBulletTimer, 0.1f, 1e-6f);
    EXPECT_TRUE(bullet->GetBattleBaseObjectUnit()->mObj->IsActiveSelf());

    auto exact = Template();
    exact->mDelayTime = 0.5f;
    BattleBulletObjectData* second = Fire(exact);
    Frames(2, 0.25f);
    // The delay is met with nothing left over, so the age is still 0 and the next frame counts in
    // full.
    EXPECT_EQ(second->mBattleBulletTimer, 0);
    Frame(0.25f);
    EXPECT_EQ(second->mBattleBulletTimer, 0.25f);
}

TEST_F(BulletMotionTest, LifeEndsOnTheFrameItsAgeReachesTheDuration) {
    auto four = Template();
    BattleBulletObjectData* bullet = Fire(four);
    // 15 x 0.25 s is 3.75 s, short of the default life of 4; the sixteenth frame meets it.
    Frames(15, 0.25f);
    EXPECT_TRUE(bullet->mIsActive);
    Frame(0.25f);
    EXPECT_FALSE(bullet->mIsActive);

    auto zero = Template();
    // A duration of 0 stands for 5 s, not for an immediate end: 20 frames of 0.25 s.
    zero->mDurationTime = 0;
    BattleBulletObjectData* five = Fire(zero);
    Frames(19, 0.25f);
    EXPECT_TRUE(five->mIsActive);
    Frame(0.25f);
    EXPECT_FALSE(five->mIsActive);
}

TEST_F(BulletMotionTest, DelayedAimPointsBackAndHoldsUntilItsTime) {
    auto config = Template();
    config->mIsDelayAim = true;
    config->mDelayAimTimer = 0.5f;
    config->mStartDir = 90;
    config->mStartSpeed = 10;
    BattleBulletObjectData* bullet = Fire(config);
    Frames(2, 0.25f);
    // While it waits the record already faces 180, not its start direction of 90. The frame that
    // meets the 0.5 s does not move it; the third flies its full 2.5 towards -x.
    EXPECT_EQ(bullet->mMoveDir, 180);
    EXPECT_EQ(bullet->mPos.x, 0);
    Frame(0.25f);
    EXPECT_NEAR(bullet->mPos.x, -2.5f, 1e-5f);
}

TEST_F(BulletMotionTest, HomingLandsOnItsTargetAndEndsWithoutOne) {
    auto config = Template();
    config->mIsAppointTargetEnemy = true;
    BattleUnitObjectData* target = Enemy({0, 1.2f, 0});
    // Exempt from hits, so that the end seen below comes from arriving and not from a strike.
    target->mCanBulletHurt = false;
    BattleBulletObjectData* bullet = Fire(config);
    bullet->mTargetEnemy = target;
    Frame(0.05f);
    EXPECT_NEAR(bullet->mPos.y, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(bullet->mMoveDir, 90);
    // 0.45 is left and a step covers 0.75, so the last step is cut short to land on the target.
    Frame(0.05f);
    EXPECT_FLOAT_EQ(bullet->mPos.y, 1.2f);
    EXPECT_FALSE(bullet->mIsActive);

    BattleBulletObjectData* lost = Fire(Template());
    // Homing with no target set: it ends where it is, without taking a step.
    lost->mCommonBulletConfig->mIsAppointTargetEnemy = true;
    Frame(0.05f);
    EXPECT_FALSE(lost->mIsActive);
    EXPECT_EQ(lost->mPos.x, 0);
}

TEST_F(BulletMotionTest, ATargetPointIsReachedWithoutTurning) {
    auto config = Template();
    config->mIsMoveToTargetPos = true;
    config->mTargetPos = {3, 4};
    config->mStartDir = 33;
    config->mStartSpeed = 10;
    BattleBulletObjectData* bullet = Fire(config);
    // The way is 5 long (a 3-4-5 triangle) and a frame covers 2.5, so two frames do it. The start
    // direction of 33 stays in the record though the flight ignores it.
    Frame(0.25f);
    EXPECT_NEAR(bullet->mPos.x, 1.5f, 1e-5f);
    EXPECT_NEAR(bullet->mPos.y, 2, 1e-5f);
    EXPECT_EQ(bullet->mMoveDir, 33);
    Frame(0.25f);
    EXPECT_EQ(bullet->mPos.x, 3);
    EXPECT_EQ(bullet->mPos.y, 4);
    EXPECT_FALSE(bullet->mIsActive);
}

TEST_F(BulletMotionTest, AnOrbitRadiusSwingsBetweenItsLimits) {
    auto config = Template();
    config->mIsSurroundMode = true;
    config->mSurroundRange = 2;
    config->mIsChangeRange = true;
    config->mChangeRangeSpeed = 1;
    config->mChangeRangeLimit = {1, 3};
    config->mDurationTime = 100;
    BattleBulletObjectData* bullet = Fire(config);
    // From 2 the radius changes by 1 x 0.5 a frame. The frame that reaches 3 or 1 stays on the
    // limit, and the next one runs the other way.
    const float radii[] = {2.5f, 3, 2.5f, 2, 1.5f, 1, 1.5f};
    for (float radius : radii) {
        Frame(0.5f);
        EXPECT_FLOAT_EQ(bullet->mCurSurroundRange, radius);
    }
    // Start angle 0 puts it on the creator's -x side.
    const engine::Vector3 creator = bullet->mCreater->mPos;
    EXPECT_NEAR(bullet->mPos.x, creator.x - 1.5f, 1e-5f);
    EXPECT_NEAR(bullet->mPos.y, creator.y, 1e-5f);

    auto open = Template();
    open->mIsSurroundMode = true;
    open->mSurroundRange = 2;
    open->mIsChangeRange = true;
    open->mChangeRangeSpeed = 1;
    // A lower limit of 0 does not turn the radius back: 2 - 6 x 0.5 runs through zero to -1.
    open->mChangeRangeLimit = {0, 3};
    open->mDurationTime = 100;
    BattleBulletObjectData* unclamped = Fire(open);
    unclamped->mCurChangeRangeSpeed = -1;
    Frames(6, 0.5f);
    EXPECT_FLOAT_EQ(unclamped->mCurSurroundRange, -1);
}

TEST_F(BulletMotionTest, ANestedOrbitCirclesItsOrbitPoint) {
    auto config = Template();
    config->mIsSurroundMode = true;
    config->mSurroundRange = 2;
    config->mSurroundSpeedDir = 90;
    config->mIsSelfSurround = true;
    config->mSelfSurroundRange = 0.5f;
    config->mSelfSurroundSpeedDir = 180;
    BattleBulletObjectData* bullet = Fire(config);
    const engine::Vector3 creator = bullet->mCreater->mPos;
    Frame(1);
    // Orbit angle 90 + 180 = 270: 2 below the creator; nested angle 180 + 180 = 360: 0.5 along +x.
    EXPECT_NEAR(bullet->mPos.x, creator.x + 0.5f, 1e-4f);
    EXPECT_NEAR(bullet->mPos.y, creator.y - 2, 1e-4f);
    // The self-rotation takes the outer orbit's angle, not the nested 360.
    EXPECT_FLOAT_EQ(bullet->mSelfRotationDir, 270);
}

TEST_F(BulletMotionTest, AnOrbitOfRadiusZeroSitsOnItsCreatorAndOneWithoutCreatorEnds) {
    auto config = Template();
    config->mIsSurroundMode = true;
    BattleBulletObjectData* bullet = Fire(config);
    Frame(0.1f);
    EXPECT_EQ(bullet->mPos.x, bullet->mCreater->mPos.x);
    EXPECT_EQ(bullet->mPos.y, bullet->mCreater->mPos.y);

    auto lonely = Template();
    lonely->mIsSurroundMode = true;
    BattleBulletObjectData* orphan = Fire(lonely);
    orphan->mCreater = nullptr;
    Frame(0.1f);
    EXPECT_FALSE(orphan->mIsActive);
}

TEST_F(BulletMotionTest, AnOrbitOfAGoneCreatorOrbitsOnUnlessItEndsWithIt) {
    for (bool endsWithCreator : {false, true}) {
        auto config = Template();
        config->mIsSurroundMode = true;
        config->mSurroundRange = 1;
        config->mIsDestroyWithCreater = endsWithCreator;
        BattleBulletObjectData* bullet = Fire(config);
        auto creator = std::make_unique<BattleUnitObjectData>();
        creator->mIsActive = false;
        bullet->mCreater = creator.get();
        Frame(0.1f);
        EXPECT_EQ(bullet->mIsActive, !endsWithCreator);
        // The orbit is stepped in both cases, even on the frame that ends it.
        EXPECT_FLOAT_EQ(bullet->mPos.x, -1);
        // The creator is freed at the end of this pass while the projectile may still be listed.
        // With the pointer cleared, a later frame ends the orbit instead of reading freed memory.
        bullet->mCreater = nullptr;
    }
}

TEST_F(BulletMotionTest, ABoomerangStopsAfterThirtyFramesAndTheBattleSpeedKeepsItsPath) {
    auto config = Template();
    config->mIsBoomerangMode = true;
    config->mBoomerangSpeed = 0.5f;
    config->mDurationTime = 100;
    BattleBulletObjectData* normal = Fire(config->MakeClone());
    // Speed 15 loses 0.5 per 1/60 s, so 30 frames bring it to 0 and 30 more to -15. The way back
    // sums to -(0.5 + 1 + ... + 15) / 60 = -3.875, ending at 3.625 - 3.875 = -0.25.
    Frames(30, 1.0f / 60);
    EXPECT_NEAR(normal->mMoveSpeed, 0, 1e-4f);
    const float turn = normal->mPos.x;
    EXPECT_NEAR(turn, 3.625f, 1e-3f);  // (14.5 + 14 + ... + 0) / 60
    Frames(30, 1.0f / 60);
    EXPECT_NEAR(normal->mMoveSpeed, -15, 1e-3f);
    const float back = normal->mPos.x;
    EXPECT_NEAR(back, -0.25f, 1e-3f);
    normal->mIsActive = false;

    // At battle speed 2 every frame is twice as long: it turns at the same moment, near the same
    // place (a loss per frame would leave it at half speed there).
    BattleBulletObjectData* fast = Fire(config->MakeClone());
    // Each double frame loses 1: out (14 + 13 + ... + 0) x 2 / 60 = 3.5, back -(1 + ... + 15) x 2
    // / 60 = -4, ending at -0.5. The coarser steps account for the tolerances of 0.15 and 0.3.
    Frames(15, 2.0f / 60);
    EXPECT_NEAR(fast->mMoveSpeed, 0, 1e-4f);
    EXPECT_NEAR(fast->mPos.x, turn, 0.15f);
    Frames(15, 2.0f / 60);
    EXPECT_NEAR(fast->mMoveSpeed, -15, 1e-3f);
    EXPECT_NEAR(fast->mPos.x, back, 0.3f);
}

// A static projectile goes nowhere in any motion mode; an orbiting one keeps its place beside its
// creator (the orbit is stepped with no time) and so follows it when the creator moves.
TEST_F(BulletMotionTest, AStaticProjectileHoldsItsPlaceAndAnOrbitingOneKeepsToItsCreator) {
    enum class Mode { Straight, Homing, TargetPoint, Orbit };
    for (const Mode mode : {Mode::Straight, Mode::Homing, Mode::TargetPoint, Mode::Orbit}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto config = Template();
        config->mStartSpeed = 10;
        config->mDurationTime = 100;
        config->mIsAppointTargetEnemy = mode == Mode::Homing;
        config->mIsMoveToTargetPos = mode == Mode::TargetPoint;
        config->mTargetPos = {3, 4};
        config->mIsSurroundMode = mode == Mode::Orbit;
        config->mSurroundRange = 1;
        config->mSurroundSpeedDir = 90;
        BattleBulletObjectData* bullet = Fire(config, {1, 1, 0});
        if (mode == Mode::Homing) bullet->mTargetEnemy = Enemy({1, 5, 0});
        bullet->EnterStaticState();
        BattleBaseObjectData* creator = bullet->mCreater;
        // The shooter is shared by the passes and moves 2 further in each, so places are taken
        // relative to it.
        creator->SetPosWithOutZ({creator->mPos.x + 2, creator->mPos.y, 0});
        Frames(3, 0.25f);
        // Orbit angle 0 stays 0: its place is on the creator's -x side.
        const engine::Vector3 expected = mode == Mode::Orbit
                                             ? engine::Vector3{creator->mPos.x - 1, creator->mPos.y, 0}
                                             : engine::Vector3{1, 1, 0};
        EXPECT_NEAR(bullet->mPos.x, expected.x, 1e-5f);
        EXPECT_NEAR(bullet->mPos.y, expected.y, 1e-5f);
        EXPECT_TRUE(bullet->mIsActive);
        bullet->CancelStaticState();
        Frame(0.25f);
        // A change in one coordinate is enough: the homing shot, for instance, climbs straight up
        // at x = 1.
        EXPECT_FALSE(bullet->mPos.x == expected.x && bullet->mPos.y == expected.y) << "it moves again";
        bullet->mIsActive = false;
    }
}

TEST_F(BulletMotionTest, TheViewTurnsBySpinFlightDirectionOrNotAtAll) {
    struct Case {
        bool boomerang;
        bool resRotate;
        bool chain;
        float rotation;
    };
    // Spin wins where both apply: 450 degrees a second over 0.1 s is 45. The flight direction
    // gives 30 for a rotating view or a chain, and with neither the view stays at 0.
    const Case cases[] = {{true, true, false, 45},
                          {false, true, false, 30},
                          {false, false, true, 30},
                          {false, false, false, 0}};
    for (const Case& c : cases) {
        auto config = Template();
        config->mStartSpeed = 0;
        config->mStartDir = 30;
        config->mIsBoomerangMode = c.boomerang;
        config->mBoomerangSelfRotation = 450;
        config->mIsResRotate = c.resRotate;
        config->mIsChainMode = c.chain;
        BattleBulletObjectData* bullet = Fire(config);
        Frame(0.1f);
        EXPECT_FLOAT_EQ(bullet->GetBattleBaseObjectUnit()->mObj->GetTransform().localRotation, c.rotation)
            << c.boomerang << c.resRotate << c.chain;
        bullet->mIsActive = false;
    }
}

}  // namespace
