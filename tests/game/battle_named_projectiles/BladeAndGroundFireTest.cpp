/*
 * Fires the burst blade and ground fire skills through the shared fixture and checks how the
 * creator's attributes change the projectiles made from a template. A test fills in a config and
 * its template, sets attributes on the creator, calls Fire, then reads the resulting projectile
 * config with Made and its hurt with Damage. Attributes must be set before Fire, since the
 * projectiles are made during that call. Two parameterised tests cover the edges of the evolution
 * switch and of the trigger draw.
 */
#include "NamedProjectileFixture.h"
#include "battle/skills/named/BattleBladeSystemBurstExecution.h"
#include "battle/skills/named/BattleDiHuoExecution.h"
#include "skill_assets/named/SkillConfig_BladeSystemBurst.h"
#include "skill_assets/named/SkillConfig_Dihuo.h"

namespace {

using BladeAndGroundFireTest = NamedProjectileTest;

TEST_F(BladeAndGroundFireTest, TheBurstBladeSpreadsFurtherAimsItselfAndBelongsToItsCreator) {
    SkillConfig_BladeSystemBurst config;
    config.mDefaultDamageRate = 1;
    const auto first = AddTemplate(config);
    first->mCollisionRange = 1;
    first->mStartDir = 30;
    first->mCanContagionMinNum = 1;
    first->mIsAutoAimTarget = true;
    mCreater->SetAttribute(AttributeType::BladeSystemBurstScale, 1);
    // The fraction is dropped before the count is added: 2.7 counts as 2, and the template's 1
    // becomes 3.
    mCreater->SetAttribute(AttributeType::BladeSystemSkillLaunchNum, 2.7f);
    mCreater->SetAttribute(AttributeType::BladeSystemSkillDamage, 0.5f);
    mCreater->SetAttribute(AttributeType::BladeSystemBurstDamage, 0.5f);
    // The enemy has the creator's x of 1 and a greater y, so an aimed blade must point straight up
    // at 90 degrees, whatever the template's start direction of 30 says.
    Enemy({1, 6, 0});
    BattleBladeSystemBurstExecution execution;
    Fire(execution, config);
    ASSERT_EQ(Fired(), 1u);
    EXPECT_FLOAT_EQ(Made(0).mCollisionRange, 2);
    EXPECT_EQ(Made(0).mStartDir, 0);
    EXPECT_EQ(Made(0).mCanContagionMinNum, 3);
    EXPECT_EQ(mWorld.Bullet(0).mCreater, mCreater);
    EXPECT_FLOAT_EQ(mWorld.Bullet(0).mMoveDir, 90) << "aimed at the enemy";
    // The two damage bonuses are summed before they are applied: 10 attack * rate 1 * (1 + 0.5 +
    // 0.5) = 20. Multiplying them one after the other would give 22.5.
    EXPECT_EQ(Damage(0), 20);
}

struct EvolutionCase {
    float value;
    bool evolved;
};

class BladeEvolutionTest : public NamedProjectileTest, public testing::WithParamInterface<EvolutionCase> {};

TEST_P(BladeEvolutionTest, AnyNonZeroEvolutionSwitchesToTheSpecialLooks) {
    SkillConfig_BladeSystemBurst config;
    const auto first = AddTemplate(config);
    first->mSpecialBulletRes = "Blade_Gold";
    first->mSpecialBoomRes = "Boom_Gold";
    mCreater->SetAttribute(AttributeType::BladeSystemEvolution, GetParam().value);
    BattleBladeSystemBurstExecution execution;
    Fire(execution, config);
    ASSERT_EQ(mWorld.mMade.size(), 1u);
    // Comparing the match with the flag tests both directions at once: an evolved blade must have
    // the special look and one at value 0 must not.
    EXPECT_EQ(Made(0).mBulletRes == "Blade_Gold", GetParam().evolved);
    EXPECT_EQ(Made(0).mBoomRes == "Boom_Gold", GetParam().evolved);
}

// The values -0.5 and 0.001 pin the rule to "not zero": a test for greater than zero would miss
// the first, and cutting to a whole number would miss both.
INSTANTIATE_TEST_SUITE_P(Values, BladeEvolutionTest,
                         testing::Values(EvolutionCase{0, false}, EvolutionCase{1, true},
                                         EvolutionCase{-0.5f, true}, EvolutionCase{0.001f, true}));

TEST_F(BladeAndGroundFireTest, GroundFireLastsLongerStrikesLessOftenAndLiesUnderTheUnits) {
    SkillConfig_Dihuo config;
    config.mDefaultDamageRate = 1;
    const auto first = AddTemplate(config);
    first->mCollisionRange = 1;
    first->mIntervalDamageTime = 0.5f;
    first->mDurationTime = 3;
    first->mBoomScale = 2;
    mCreater->SetAttribute(AttributeType::DiHuoHurtInterval, 0.5f);
    mCreater->SetAttribute(AttributeType::DiHuoDuration, 1);
    mCreater->SetAttribute(AttributeType::DiHuoScale, 0.5f);
    mCreater->SetAttribute(AttributeType::DiHuoDamage, 1);
    BattleDiHuoExecution execution;
    Fire(execution, config);
    ASSERT_EQ(Fired(), 1u);
    // The interval attribute lengthens the gap between strikes: 0.5 * (1 + 0.5) = 0.75. Duration
    // grows in the same way, 3 * (1 + 1) = 6, and the one scale attribute stretches both the
    // range, 1 to 1.5, and the boom, 2 to 3.
    EXPECT_FLOAT_EQ(Made(0).mIntervalDamageTime, 0.75f);
    EXPECT_FLOAT_EQ(Made(0).mDurationTime, 6);
    EXPECT_FLOAT_EQ(Made(0).mCollisionRange, 1.5f);
    EXPECT_FLOAT_EQ(Made(0).mBoomScale, 3);
    EXPECT_EQ(mWorld.Bullet(0).mBattleObjectHierarchyType, BattleObjectHierarchyType::BOTTOM_LAYER);
    EXPECT_EQ(Damage(0), 20);
}

struct DrawCase {
    int probability;
    double draw;
    bool fires;
};

class GroundFireDrawTest : public NamedProjectileTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(GroundFireDrawTest, ADrawAtMostTheProbabilityFires) {
    SkillConfig_Dihuo config;
    AddTemplate(config)->mBulletTriggerProbability = GetParam().probability;
    // Scripts the random draw, so the outcome depends only on the case and not on a seed.
    mWorld.BattleRandom().Script({GetParam().draw});
    BattleDiHuoExecution execution;
    Fire(execution, config);
    EXPECT_EQ(Fired(), GetParam().fires ? 1u : 0u);
}

// The limit itself counts as a hit: 5000 against 5000 fires and 5001 does not. For the same reason
// a probability of 0 still fires on a draw of exactly 0.
INSTANTIATE_TEST_SUITE_P(Draws, GroundFireDrawTest,
                         testing::Values(DrawCase{10000, 9999, true}, DrawCase{5000, 5000, true},
                                         DrawCase{5000, 5001, false}, DrawCase{0, 0, true},
                                         DrawCase{0, 1, false}));

}  // namespace
