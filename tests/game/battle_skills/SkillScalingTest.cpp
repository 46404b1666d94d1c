/*
 * Checks how a skill's power, counts and level values are worked out from a caster's attributes
 * and the skill's settings. The fixture binds a recording world and gives one player unit
 * attribute values chosen to show summing, truncation and overflow; the tests then pass that unit
 * to the SkillScaling functions. The last test instead starts a minimal named execution from a
 * config and reads back its base fields.
 */
#include "battle/skills/SkillScaling.h"

#include <gtest/gtest.h>

#include "RecordingBattleWorld.h"
#include "battle/skills/named/BattleNamedBulletExecution.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillConfig_Common.h"
#include "support/EngineTest.h"

namespace {

class ScalingNamedExecution : public BattleNamedBulletExecution {
  protected:
    BulletFiring MakeFiring() override { return {}; }
};

class SkillScalingTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mCaster = mWorld.AddUnit(BattleObjectCampType::PLAYER);
        mCaster->SetAttribute(AttributeType::BianPaoDamage, 0.5f);
        mCaster->SetAttribute(AttributeType::FireSystemSkillDamage, 0.25f);
        mCaster->SetAttribute(AttributeType::LeiQiuNum, 2.9f);
        mCaster->SetAttribute(AttributeType::FeiShiNum, -1.9f);
        mCaster->SetAttribute(AttributeType::WindSystemSkillNum, 3e12f);
    }

    RecordingBattleWorld mWorld;
    BattleUnitObjectData* mCaster = nullptr;
};

// The bonuses are summed before multiplying: 2 * (1 + 0.5 + 0.25) = 3.5, where multiplying them
// one after the other would give 3.75.
TEST_F(SkillScalingTest, PowerMultipliesByOnePlusTheNamedAttributes) {
    EXPECT_FLOAT_EQ(SkillScaling::Power(2, *mCaster, {}), 2);
    EXPECT_FLOAT_EQ(SkillScaling::Power(2, *mCaster, {AttributeType::BianPaoDamage}), 3);
    EXPECT_FLOAT_EQ(SkillScaling::Power(2, *mCaster,
                                        {AttributeType::BianPaoDamage, AttributeType::FireSystemSkillDamage}),
                    3.5f);
}

// The fraction is dropped before adding: 2.9 adds 2, and -1.9 takes away 1, where rounding down
// would take 2. An attribute the fixture does not set adds 0, and 3e12 is held at INT32_MAX.
TEST_F(SkillScalingTest, CountsAddTheAttributeTruncatedTowardZeroAndSaturate) {
    EXPECT_EQ(SkillScaling::Count(3, *mCaster, AttributeType::LeiQiuNum), 5);
    EXPECT_EQ(SkillScaling::Count(3, *mCaster, AttributeType::FeiShiNum), 2);
    EXPECT_EQ(SkillScaling::Count(3, *mCaster, AttributeType::ZaDiDamage), 3);
    EXPECT_EQ(SkillScaling::Count(0, *mCaster, AttributeType::WindSystemSkillNum), INT32_MAX);
}

TEST_F(SkillScalingTest, LevelsGrowByTheirFormulaAboveLevelOne) {
    struct Case {
        FormulaType formula;
        int level;
        float expected;
    };
    const Case cases[] = {
        {FormulaType::None, 5, 2},
        {FormulaType::Addition, 1, 2},
        {FormulaType::Addition, 0, 2},
        {FormulaType::Addition, 3, 2 + 2 * 1.5f},
        {FormulaType::Multiplication, 3, 2 * 1.5f * 1.5f},
        {FormulaType::Multiplication, -2, 2},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SkillScaling::Level(2, 1.5f, c.formula, c.level), c.expected)
            << static_cast<int>(c.formula) << " " << c.level;
}

// With no templates the range is 0. With ranges 0.75 and 3.0 the first is kept, not the largest or
// the last.
TEST_F(SkillScalingTest, NamedSkillsKeepTheFirstTemplatesCollisionRangeAndScaleIt) {
    SkillConfig_Common config;
    config.mDefaultBulletScale = -1;
    ScalingNamedExecution empty;
    empty.InitByConfig(config, 1);
    EXPECT_EQ(empty.mBaseDamageRange, 0);
    EXPECT_EQ(empty.mBaseScale, -1);
    for (float range : {0.75f, 3.0f}) {
        config.mBullets.push_back(std::make_shared<CommonBulletConfig>());
        config.mBullets.back()->mCollisionRange = range;
    }
    ScalingNamedExecution base;
    base.InitByConfig(config, 1);
    EXPECT_EQ(base.mBaseDamageRange, 0.75f);
}

}  // namespace
