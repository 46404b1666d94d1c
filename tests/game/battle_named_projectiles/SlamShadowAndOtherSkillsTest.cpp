/*
 * Fires a dozen or so named skills into a recording world and compares what they leave there with
 * worked numbers. Each test builds a config with bullet templates, sets attributes on the creator,
 * runs the execution, then reads the recorded bullets, effects and shakes. The bullet configs in
 * mMade show what the skill changed on its templates, while mBullets holds the objects in the
 * world with their position and damage. Attributes and scripted random draws have to be in place
 * before the use they affect, because the bullets are made while it runs. Recordings add up over
 * several uses in one test, so later indexes belong to later uses.
 */
#include "NamedProjectileFixture.h"
#include "battle/skills/named/BattleBianPaoExecution.h"
#include "battle/skills/named/BattleBladeSystemScatterExecution.h"
#include "battle/skills/named/BattleContagionSystemExecution.h"
#include "battle/skills/named/BattleFeiShiExecution.h"
#include "battle/skills/named/BattleLeiQiuExecution.h"
#include "battle/skills/named/BattleLeiZhanExecution.h"
#include "battle/skills/named/BattleMiJianJueYingExecution.h"
#include "battle/skills/named/BattleShanowMagicExecution.h"
#include "battle/skills/named/BattleSpiritSystemExecution.h"
#include "battle/skills/named/BattleTurretSystemExecution.h"
#include "battle/skills/named/BattleYouTongExecution.h"
#include "battle/skills/named/BattleZaDiExecution.h"
#include "engine/core/World.h"
#include "skill_assets/named/SkillConfig_BianPao.h"
#include "skill_assets/named/SkillConfig_BladeSystemScatter.h"
#include "skill_assets/named/SkillConfig_ContagionSystem.h"
#include "skill_assets/named/SkillConfig_FeiShi.h"
#include "skill_assets/named/SkillConfig_LeiQiu.h"
#include "skill_assets/named/SkillConfig_LeiZhan.h"
#include "skill_assets/named/SkillConfig_MiJianJueYing.h"
#include "skill_assets/named/SkillConfig_ShanowMagic.h"
#include "skill_assets/named/SkillConfig_SpiritSystem.h"
#include "skill_assets/named/SkillConfig_YouTong.h"
#include "skill_assets/named/SkillConfig_ZaDi.h"

namespace {

// A recording world whose scene host records shakes and whose base distance can be set.
class SlamWorld : public RecordingBattleWorld {
  public:
    // Virtual so that a test can change the divisor of the line-distance factor, including to 0,
    // without touching the skill.
    float GetLineDisAdditionBaseDis() const override { return mBaseDis; }
    float mBaseDis = kDefaultLineDisAdditionBaseDis;
};

// Runs the shared projectile fixture on a SlamWorld of its own. After SetUp the Chapter slot and
// mCreater both belong to mSlamWorld, so the tests here read their results from it and not from
// the base fixture's world.
class SlamShadowAndOtherSkillsTest : public NamedProjectileTest {
  protected:
    // The base SetUp runs first because the lines after it replace the bound world and the
    // creator. Attack is 10, so a damage rate of 1 with no bonus gives 10 damage, which the damage
    // checks below build on. The host goes on an object of the active scene, which the base
    // fixture must already have prepared.
    void SetUp() override {
        NamedProjectileTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mSlamWorld);
        mCreater = mSlamWorld.AddUnit(BattleObjectCampType::PLAYER, {1, 2, 3});
        mCreater->SetAttribute(AttributeType::Attack, 10);
        mSlamWorld.mHost = engine::World::Instance()
                               .GetActiveScene()
                               .CreateObject("BattleRoot")
                               ->AddComponent<ShakeRecordingSceneHost>();
    }
    // The cast is unchecked and holds only because SetUp stores a ShakeRecordingSceneHost; a test
    // that puts another host in mHost must not call this.
    ShakeRecordingSceneHost& Host() { return static_cast<ShakeRecordingSceneHost&>(*mSlamWorld.mHost.Get()); }

    SlamWorld mSlamWorld;
};

// The expected values fit a factor of 1 + 10 / 5 = 3, with 10 units travelled and a base distance
// of 5. The range goes from 1 to 3 and the damage from 10 to 30, while the bullet scale is left
// out of the growth.
TEST_F(SlamShadowAndOtherSkillsTest, ZaDiTriplesReachAndDamageAfterTenUnitsOverTheBaseFive) {
    SkillConfig_ZaDi config;
    config.mDefaultDamageRate = 1;
    const auto first = AddTemplate(config);
    first->mCollisionRange = 1;
    first->mBulletScale = 2;
    AddTemplate(config);
    BattleZaDiExecution execution;
    Fire(execution, config, {{"AlreadyMoveLineDis", 10.0f}});
    ASSERT_EQ(mSlamWorld.mBullets.size(), 2u);
    EXPECT_FLOAT_EQ(mSlamWorld.mMade[0].bullet->mCollisionRange, 3);
    EXPECT_FLOAT_EQ(mSlamWorld.mMade[0].bullet->mBulletScale, 2) << "the line distance leaves the scale";
    // Two templates make a fan of two waves, and the first is turned 10 degrees to the negative
    // side.
    EXPECT_EQ(mSlamWorld.mMade[0].bullet->mStartDir, -10);
    // Read from the second wave to show that the factor reaches every wave's damage: attack 10 *
    // rate 1 * factor 3 = 30.
    EXPECT_EQ(mSlamWorld.mBullets[1]->mBattleHurtData->mDamage, 30);
    // One shake for the use, although two waves were fired.
    ASSERT_EQ(Host().mShakes.size(), 1u);
    EXPECT_EQ(Host().mShakes[0].duration, 1);
    EXPECT_EQ(Host().mShakes[0].strength, 0.12f);
}

TEST_F(SlamShadowAndOtherSkillsTest, ZaDiShakesEvenWhenNoWaveFiresAndABaseOfZeroGivesFactorOne) {
    SkillConfig_ZaDi config;
    AddTemplate(config)->mBulletTriggerProbability = 0;
    // A draw of 1 is just above the trigger probability of 0, so the only wave is dropped.
    mSlamWorld.BattleRandom().Script({1});
    BattleZaDiExecution failed;
    Fire(failed, config);
    EXPECT_EQ(mSlamWorld.mBullets.size(), 0u);
    EXPECT_EQ(Host().mShakes.size(), 1u);

    // The same template is made certain to fire again, so the second use differs from the first in
    // its trigger and in the base distance.
    config.mBullets.front()->mBulletTriggerProbability = 10000;
    // With a base of 0 the quotient 10 / 0 has no usable value; the factor has to fall back to 1
    // instead of growing without bound.
    mSlamWorld.mBaseDis = 0;
    BattleZaDiExecution noBase;
    Fire(noBase, config, {{"AlreadyMoveLineDis", 10.0f}});
    ASSERT_EQ(mSlamWorld.mBullets.size(), 1u);
    EXPECT_FLOAT_EQ(noBase.GetLineFactor(), 1);
    // The test sets no collision range, so 0.4 is the value the template came with, times the
    // factor of 1.
    EXPECT_FLOAT_EQ(mSlamWorld.mMade[0].bullet->mCollisionRange, 0.4f);
}

// Walks the cast frame by frame. With steps of 0.1 s, the action time 0.3, the key time 0.5 and
// the need time 1.0 are due on frames 3, 5 and 10, counted from the frame after the shadow
// appears.
TEST_F(SlamShadowAndOtherSkillsTest, TheShadowAppearsAnimatesReleasesAndEndsOnItsTimes) {
    SkillConfig_ShanowMagic config;
    config.mShadowMagicRes = "Common/Battle/Prefab/Effect_Shadow.prefab";
    config.mMagicActionTime = 0.3f;
    config.mMagicKeyTime = 0.5f;
    config.mMagicNeedTime = 1.0f;
    config.mAfterShakeTime = 0;
    const auto first = AddTemplate(config);
    first->mOffsetX = 1;
    AddTemplate(config);
    mCreater->SetAttribute(AttributeType::JianGangZhanDamage, 1);
    BattleShanowMagicExecution execution;
    // Set before InitByConfig, so that the execution starts with no wind-up and the first update
    // already leaves that state.
    config.mBehindShakeTime = 0;
    // The execution is driven by hand here because the test has to look at it between updates. The
    // creator and the parameters are set before StartExecution, so they are there when the cast
    // first needs them.
    execution.InitByConfig(config, 1);
    execution.mCreater = mCreater;
    execution.parameters = {{"ItemPos", engine::Vector3{4, 4, 1}}};
    execution.StartExecution();
    execution.BattleUpdate(0.1f);  // the wind-up of 0 turns to the cast
    execution.BattleUpdate(0.1f);  // the shadow appears; this frame is not counted
    ASSERT_EQ(mSlamWorld.mEffects.size(), 1u);
    EXPECT_EQ(mSlamWorld.mEffects[0].pos, (engine::Vector3{4, 4, 1}));
    EXPECT_EQ(mSlamWorld.mEffects[0].band, BattleObjectHierarchyType::COMMON_UNIT);
    // The effect is given the need time of 1.0 as its lifetime, so the shadow goes when the cast
    // ends.
    EXPECT_EQ(mSlamWorld.mEffects[0].disappearTime, 1.0f);
    // Zero stands for "not seen yet". Frames are counted from 1, so each condition records only
    // the first frame on which it holds.
    int actionFrame = 0, releaseFrame = 0, endFrame = 0;
    // Two frames more than the cast needs, so that an end that comes late shows as a wrong number
    // and the after-shake of 0 has time to finish.
    for (int frame = 1; frame <= 12; ++frame) {
        execution.BattleUpdate(0.1f);
        if (!actionFrame && execution.mIsAlreadyMagicAction) actionFrame = frame;
        if (!releaseFrame && !mSlamWorld.mBullets.empty()) releaseFrame = frame;
        if (!endFrame && execution.mBattleBaseSkillState == BattleBaseSkillState::AFTER_SHAKE)
            endFrame = frame;
    }
    EXPECT_EQ(actionFrame, 3);
    EXPECT_EQ(releaseFrame, 5);
    EXPECT_EQ(endFrame, 10);
    EXPECT_TRUE(execution.IsFinish());
    ASSERT_EQ(mSlamWorld.mBullets.size(), 2u) << "every template once";
    EXPECT_NE(mSlamWorld.mMade[0].bullet, first) << "a copy: the asset stays as loaded";
    // The point (4, 4, 1) plus the template's x offset of 1 gives (5, 4); the bullet lies at z 0,
    // although the shadow itself keeps the point's z of 1.
    EXPECT_EQ(mSlamWorld.Bullet(0).mPos, (engine::Vector3{5, 4, 0})) << "the item point and the fixed offset";
    EXPECT_EQ(mSlamWorld.Bullet(0).mCreater, mCreater);
    // The attribute of 1 adds the whole damage once more: 10 * (1 + 1) = 20. It is read from the
    // second template's bullet, so the bonus is not limited to the first.
    EXPECT_EQ(mSlamWorld.mBullets[1]->mBattleHurtData->mDamage, 20) << "grown by the sword-wave damage";
}

// The cast ends at 1 s, before the key time of 2 s is reached. The 30 updates cover 3 s, so a
// release that was only late would show up as well. The shadow effect still appears, as it does
// not depend on the release.
TEST_F(SlamShadowAndOtherSkillsTest, AShadowWhoseKeyTimeIsPastItsNeedTimeNeverReleases) {
    SkillConfig_ShanowMagic config;
    config.mMagicKeyTime = 2;
    config.mMagicNeedTime = 1;
    AddTemplate(config);
    BattleShanowMagicExecution execution;
    Fire(execution, config);
    for (int frame = 0; frame < 30; ++frame) execution.BattleUpdate(0.1f);
    EXPECT_TRUE(execution.IsFinish());
    EXPECT_TRUE(mSlamWorld.mBullets.empty());
    EXPECT_EQ(mSlamWorld.mEffects.at(0).pos, mCreater->mPos) << "without an item point, at the creator";
}

TEST_F(SlamShadowAndOtherSkillsTest, AFirecrackerMirrorsOnADrawOfExactlyFiveThousand) {
    SkillConfig_BianPao config;
    // The second template sets no direction, yet its shot is expected at 30: both shots take their
    // direction from the first template.
    AddTemplate(config)->mStartDir = 30;
    AddTemplate(config);
    // Per shot: the coin toss, the trigger draw and the blow's crit roll.
    mSlamWorld.BattleRandom().Script({5000, 0, 9999, 5001, 0, 9999});
    BattleBianPaoExecution execution;
    Fire(execution, config);
    ASSERT_EQ(mSlamWorld.mMade.size(), 2u);
    // The toss of 5000 still mirrors 30 to -30, while 5001 for the next shot leaves it alone,
    // which pins the limit as inclusive.
    EXPECT_EQ(mSlamWorld.mMade[0].bullet->mStartDir, -30);
    EXPECT_EQ(mSlamWorld.mMade[1].bullet->mStartDir, 30);
}

// One template and a LeiQiuNum of 2 give three balls, leaving at 1 s and then every 0.2 s.
// LeiQiuLength 5 gives each ball five satellites, all made from the single child template.
TEST_F(SlamShadowAndOtherSkillsTest, ThunderBallsCarrySatellitesInPairsTheFirstOnTheBall) {
    SkillConfig_LeiQiu config;
    AddChild(*AddTemplate(config))->mSurroundRange = 1;
    mCreater->SetAttribute(AttributeType::LeiQiuLength, 5);
    mCreater->SetAttribute(AttributeType::LeiQiuNum, 2);
    BattleLeiQiuExecution execution;
    Fire(execution, config, {{"StartPos", engine::Vector2{0, 0}}, {"EndPos", engine::Vector2{-3, 0}}});
    // The start effect is played once for the use, not once for each ball.
    ASSERT_EQ(mSlamWorld.mEffects.size(), 1u);
    EXPECT_EQ(mSlamWorld.mEffects[0].res, "LeiQiuStart");
    ASSERT_EQ(mSlamWorld.mBullets.size(), 3u);
    const float delays[] = {1.0f, 1.2f, 1.4f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(mSlamWorld.mMade[i].bullet->mDelayTime, delays[i]);
        // From (0, 0) to (-3, 0) is a heading of 180 degrees, and every ball keeps it; these balls
        // do not fan out.
        EXPECT_FLOAT_EQ(mSlamWorld.mMade[i].bullet->mStartDir, 180);
        EXPECT_EQ(mSlamWorld.Bullet(i).mPos, (engine::Vector3{0, 0, 0}));
    }
    const auto& satellites = *mSlamWorld.mMade[0].bullet->mBullets;
    ASSERT_EQ(satellites.size(), 5u);
    // Satellites come in pairs on opposite sides, so even indexes stand at 0 and odd ones at 180.
    const float angles[] = {0, 180, 0, 180, 0};
    // The radius is the whole part of j / 2 times the child's range of 1. Satellite 4 gets 2 * 1 =
    // 2, and the first pair gets 0 and sits on the ball itself.
    const float radii[] = {0, 0, 1, 1, 2};
    for (size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(satellites[j]->mSurroundStartDir, angles[j]);
        EXPECT_EQ(satellites[j]->mSurroundRange, radii[j]);
    }
}

TEST_F(SlamShadowAndOtherSkillsTest, ThunderSlashesFireOnTheirRaisedProbability) {
    SkillConfig_LeiZhan config;
    // On its own 9000 would lose to a draw of 9999. The attribute's 1000 raises it to 10000, so
    // all five slashes fire even on the worst draw.
    for (int i = 0; i < 5; ++i) AddTemplate(config)->mBulletTriggerProbability = 9000;
    mCreater->SetAttribute(AttributeType::LeiZhanProbability, 1000);
    // Each draw is the highest possible, then the crit roll.
    mSlamWorld.BattleRandom().Script({9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999});
    BattleLeiZhanExecution execution;
    Fire(execution, config);
    ASSERT_EQ(mSlamWorld.mBullets.size(), 5u);
    // Five slashes stand 20 degrees apart around the middle one: -40, -20, 0, 20, 40.
    EXPECT_EQ(mSlamWorld.mMade[0].bullet->mStartDir, -40);
    EXPECT_EQ(mSlamWorld.mMade[4].bullet->mStartDir, 40);
}

// The number of pieces comes from the attribute alone: the child template says what a piece looks
// like, not that there is one.
TEST_F(SlamShadowAndOtherSkillsTest, OilBarrelsBreakIntoWholePiecesAmongTheUnits) {
    SkillConfig_YouTong config;
    const auto barrel = AddTemplate(config);
    barrel->mBulletCanAttackEnemyNum = 3;
    AddChild(*barrel)->mCollisionRange = 1;
    mCreater->SetAttribute(AttributeType::YouTongScale, 1);
    // Fired before YouTongBrokenNum is set, so its barrel is recorded at index 0 with an empty
    // child list, even though the template has a child.
    BattleYouTongExecution none;
    Fire(none, config);
    // Only the whole part counts, so 2.5 gives two pieces.
    mCreater->SetAttribute(AttributeType::YouTongBrokenNum, 2.5f);
    BattleYouTongExecution two;
    Fire(two, config);
    ASSERT_EQ(mSlamWorld.mBullets.size(), 2u);
    EXPECT_TRUE(mSlamWorld.mMade[0].bullet->mBullets->empty());
    ASSERT_EQ(mSlamWorld.mMade[1].bullet->mBullets->size(), 2u);
    // The scale attribute of 1 doubles the piece's range: 1 * (1 + 1) = 2.
    EXPECT_FLOAT_EQ(mSlamWorld.mMade[1].bullet->mBullets->front()->mCollisionRange, 2);
    // The test sets this number on the barrel only, so each piece takes its number of enemies from
    // the barrel.
    EXPECT_EQ(mSlamWorld.mMade[1].bullet->mBullets->front()->mBulletCanAttackEnemyNum, 3);
    EXPECT_EQ(mSlamWorld.Bullet(1).mBattleObjectHierarchyType, BattleObjectHierarchyType::COMMON_UNIT);
}

// The fan replaces the template's direction of 45 instead of adding to it. A single blade is the
// middle of its fan and flies at 0.
TEST_F(SlamShadowAndOtherSkillsTest, TheUltimateBladeFanFiresOneBladeAheadWithoutAttributes) {
    SkillConfig_MiJianJueYing config;
    AddTemplate(config)->mStartDir = 45;
    BattleMiJianJueYingExecution execution;
    Fire(execution, config);
    ASSERT_EQ(mSlamWorld.mBullets.size(), 1u);
    EXPECT_EQ(mSlamWorld.mMade[0].bullet->mStartDir, 0);
}

// One row of the level table; minSpread is the expected least spread after growth from a template
// value of 1 with a step of 2.
struct ContagionLevelCase {
    FormulaType formula;
    int level;
    int minSpread;
};

// Derives from the slam fixture, so these cases also run in mSlamWorld with an attack of 10.
class ContagionLevelTest : public SlamShadowAndOtherSkillsTest,
                           public testing::WithParamInterface<ContagionLevelCase> {};

// Growth is applied once for each level above the first, so level 1 leaves the template's value as
// it is. The formula under test belongs to the spread only; the damage rate grows by addition in
// every case.
TEST_P(ContagionLevelTest, TheLeastSpreadGrowsByItsWholeStep) {
    SkillConfig_ContagionSystem config;
    config.mCanContagionMinNumByLevel = 2;
    config.mCanContagionMinNumFormulaType = GetParam().formula;
    config.mDefaultDamageRate = 1.2f;
    config.mDefaultDamageRateByLevel = 0.1f;
    config.mDefaultDamageRateFormulaType = FormulaType::Addition;
    AddTemplate(config)->mCanContagionMinNum = 1;
    BattleContagionSystemExecution execution;
    Fire(execution, config, {}, GetParam().level);
    ASSERT_EQ(mSlamWorld.mBullets.size(), 1u);
    EXPECT_EQ(mSlamWorld.mMade[0].bullet->mCanContagionMinNum, GetParam().minSpread);
    EXPECT_EQ(mSlamWorld.Bullet(0).mCreater, mCreater);
    // Two steps of 0.1 on top of 1.2 give 1.4 at level 3. At level 1 the rate has not grown, so
    // this number does not apply there.
    if (GetParam().level == 3) {
        EXPECT_FLOAT_EQ(execution.GetDamage(1.2f), 1.4f);
    }
}

// Starting from 1 with two steps at level 3, addition gives 1 + 2 + 2 = 5 and multiplication 1 * 2
// * 2 = 4.
INSTANTIATE_TEST_SUITE_P(Levels, ContagionLevelTest,
                         testing::Values(ContagionLevelCase{FormulaType::Addition, 3, 5},
                                         ContagionLevelCase{FormulaType::Multiplication, 3, 4},
                                         ContagionLevelCase{FormulaType::Addition, 1, 1}));

// Neither use is given a TargetEnemy. Besides firing nothing, both have to reach AFTER_SHAKE,
// since a use that finds no target must still leave its cast.
TEST_F(SlamShadowAndOtherSkillsTest, ScatterAndFlyingStoneFindNoNearestEnemyAndFireNothing) {
    SkillConfig_BladeSystemScatter scatter;
    AddTemplate(scatter);
    SkillConfig_FeiShi stone;
    AddChild(*AddTemplate(stone));
    Enemy({3, 3, 0});
    BattleBladeSystemScatterExecution blades;
    Fire(blades, scatter);
    BattleFeiShiExecution stones;
    Fire(stones, stone);
    EXPECT_TRUE(mSlamWorld.mBullets.empty());
    EXPECT_EQ(blades.mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
    EXPECT_EQ(stones.mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
}

// Neither execution needs a bullet template, and one update is enough to finish it. The turret is
// stepped without a creator and without StartExecution, so its first step must not rely on either;
// the spirit config only serves to initialise it.
TEST_F(SlamShadowAndOtherSkillsTest, SpiritAndTurretSkillsEndInTheirFirstStep) {
    SkillConfig_SpiritSystem spirit;
    BattleSpiritSystemExecution spiritUse;
    spiritUse.InitByConfig(spirit, 1);
    spiritUse.mCreater = mCreater;
    spiritUse.StartExecution();
    spiritUse.BattleUpdate(0.1f);
    EXPECT_TRUE(spiritUse.IsFinish());
    BattleTurretSystemExecution turretUse;
    turretUse.InitByConfig(spirit, 1);
    turretUse.BattleUpdate(0.1f);
    EXPECT_TRUE(turretUse.IsFinish());
}

}  // namespace
