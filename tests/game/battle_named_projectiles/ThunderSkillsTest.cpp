/*
 * Checks where, when and how often two thunder skills strike. One scatters a fixed number of
 * delayed bolts around a point, the other lays strikes along the line from its creator to an aim
 * point. Each test fills a config and the creator's attributes, fires, and compares the recorded
 * bullets: Made(i) gives the changed bullet config and mWorld.Bullet(i) the object with its
 * position. The scatter is random, so one test checks only its bounds and another scripts the
 * draws to get exact positions.
 */
#include <cmath>

#include "NamedProjectileFixture.h"
#include "battle/skills/named/BattleLeiTingWanJunExecution.h"
#include "battle/skills/named/BattleThunderSystemBenLeiZhanExecution.h"
#include "skill_assets/named/SkillConfig_LeiTingWanJun.h"
#include "skill_assets/named/SkillConfig_ThunderSystemBenLeiZhan.h"

namespace {

using ThunderSkillsTest = NamedProjectileTest;

// Two templates are added but 32 bolts are expected, all shaped by the first one: its range of 1
// becomes 1 * (1 + 1) = 2, and its direction of 45 is reset to 0.
TEST_F(ThunderSkillsTest, LeiTingWanJunDropsThirtyTwoBoltsATenthApartWithinFiveUnits) {
    SkillConfig_LeiTingWanJun config;
    config.mIsStartWithCreater = false;
    // Centres the scatter on the target, so with the enemy at (4, 4) each coordinate falls between
    // -1 and 9.
    config.mIsBulletPosWithEnemy = true;
    const auto first = AddTemplate(config);
    first->mCollisionRange = 1;
    first->mStartDir = 45;
    AddTemplate(config);
    mCreater->SetAttribute(AttributeType::LeiTingWanJunNum, 2.9f);
    mCreater->SetAttribute(AttributeType::LeiTingWanJunScale, 1);
    BattleUnitObjectData* target = Enemy({4, 4, 0});
    BattleLeiTingWanJunExecution execution;
    Fire(execution, config, {{"TargetEnemy", target}});
    ASSERT_EQ(Fired(), 32u) << "30 plus the whole 2.9; the template count is not used";
    for (size_t i = 0; i < 32; ++i) {
        EXPECT_FLOAT_EQ(Made(i).mDelayTime, 0.1f * static_cast<float>(i));
        EXPECT_EQ(Made(i).mStartDir, 0);
        EXPECT_FLOAT_EQ(Made(i).mCollisionRange, 2);
        // The draws are not scripted here, so only the limit of 5 on each axis can be checked. It
        // is a square around the target, not a circle.
        EXPECT_LE(std::abs(mWorld.Bullet(i).mPos.x - 4), 5);
        EXPECT_LE(std::abs(mWorld.Bullet(i).mPos.y - 4), 5);
    }
    EXPECT_FLOAT_EQ(Made(31).mDelayTime, 3.1f);
}

// No target is passed and the creator is not the start, so the scatter is taken from the origin
// and the bolt's position equals the two scripted draws.
TEST_F(ThunderSkillsTest, BoltsDrawTheirTriggerThenTheirScatterOnXThenY) {
    SkillConfig_LeiTingWanJun config;
    config.mIsStartWithCreater = false;
    AddTemplate(config)->mBulletTriggerProbability = 5000;
    // A negative bonus lowers the count: 30 - 28 leaves two bolts, the fewest that show one firing
    // and one dropped.
    mCreater->SetAttribute(AttributeType::LeiTingWanJunNum, -28);
    // Per bolt: the trigger draw, for a bolt that stays the x and y scatter, then the blow's crit
    // roll. A draw equal to the probability fires; one above it drops the bolt.
    mWorld.BattleRandom().Script({5000, -5, 2.5, 9999, 5001});
    BattleLeiTingWanJunExecution execution;
    Fire(execution, config);
    // The first bolt uses up 5000, -5, 2.5 and 9999, which leaves 5001 for the second one's
    // trigger. A change in the order or number of draws would shift every later value.
    ASSERT_EQ(Fired(), 1u);
    EXPECT_EQ(mWorld.Bullet(0).mPos, (engine::Vector3{-5, 2.5f, 0}));
}

// The creator stands at (1, 2) and aims at (1, 5), 3 units away. With a strike every 2 units that
// rounds up to two, at y 4 and y 6, so the last one may land beyond the aim point.
TEST_F(ThunderSkillsTest, BenLeiZhanStrikesEveryTwoUnitsTowardItsAimPoint) {
    SkillConfig_ThunderSystemBenLeiZhan config;
    const auto first = AddTemplate(config);
    first->mCollisionRange = 1;
    first->mTriggerBulletsProbability = 0;
    first->mSpecialBoomRes = "Boom_Gold";
    AddChild(*first)->mSpecialBulletRes = "Chain_Gold";
    // A second child is added to show that only one is carried: each strike is expected to hold
    // just the first.
    AddChild(*first);
    mCreater->SetAttribute(AttributeType::ThunderSystemChainProbability, 0.25f);
    // With this set to 2, the special boom and bullet resources are expected in place of the
    // ordinary ones.
    mCreater->SetAttribute(AttributeType::ThunderSystemEvolution, 2);
    mCreater->SetAttribute(AttributeType::ThunderSystemBenLeiZhanScale, 1);
    BattleThunderSystemBenLeiZhanExecution execution;
    Fire(execution, config, {{"StartPos", engine::Vector2{1, 5}}});
    ASSERT_EQ(Fired(), 2u) << "3 units away";
    EXPECT_NEAR(mWorld.Bullet(0).mPos.x, 1, 1e-5);
    EXPECT_FLOAT_EQ(mWorld.Bullet(0).mPos.y, 4);
    EXPECT_NEAR(mWorld.Bullet(1).mPos.x, 1, 1e-5);
    EXPECT_FLOAT_EQ(mWorld.Bullet(1).mPos.y, 6);
    EXPECT_EQ(Made(0).mDelayTime, 0);
    EXPECT_EQ(Made(1).mDelayTime, 0.25f);
    // The strikes lean to alternate sides, -10 and then 10, and follow each other 0.25 s apart.
    EXPECT_EQ(Made(0).mStartDir, -10);
    EXPECT_EQ(Made(1).mStartDir, 10);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(Made(i).mTriggerBulletsProbability, 0.25f)
            << "0 (always) plus the chain: one in four";
        EXPECT_FLOAT_EQ(Made(i).mCollisionRange, 2);
        EXPECT_EQ(Made(i).mBoomRes, "Boom_Gold");
        ASSERT_EQ(Made(i).mBullets->size(), 1u);
        EXPECT_EQ(Made(i).mBullets->front()->mBulletRes, "Chain_Gold");
    }
}

// The target at (5, 2) is 4 units from the creator, an exact multiple of the spacing. That gives
// two strikes, at x 3 and x 5, the last on the target itself with none added beyond it.
TEST_F(ThunderSkillsTest, BenLeiZhanWithoutStartPosAimsAtTheTargetAndOnItsCreatorFiresNothing) {
    SkillConfig_ThunderSystemBenLeiZhan config;
    AddChild(*AddTemplate(config));
    BattleUnitObjectData* target = Enemy({5, 2, 0});
    BattleThunderSystemBenLeiZhanExecution atTarget;
    Fire(atTarget, config, {{"TargetEnemy", target}});
    ASSERT_EQ(Fired(), 2u);
    EXPECT_FLOAT_EQ(mWorld.Bullet(1).mPos.x, 5);
    EXPECT_NEAR(mWorld.Bullet(1).mPos.y, 2, 1e-5);

    // The aim point equals the creator's position, so the distance is 0 and no strike fits in it.
    BattleThunderSystemBenLeiZhanExecution onCreater;
    Fire(onCreater, config, {{"StartPos", engine::Vector2{1, 2}}});
    BattleThunderSystemBenLeiZhanExecution noTarget;
    Fire(noTarget, config);
    // Still the two strikes of the first use: neither a distance of 0 nor a missing target adds
    // one, and the use without a target still moves on to its after-shake.
    EXPECT_EQ(Fired(), 2u);
    EXPECT_EQ(noTarget.mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
}

}  // namespace
