/*
 * Checks the layout of wind and orbit skills: spirals, fans, balls with satellites and rings
 * around a creator. Each test sets up bullet templates and creator attributes, fires the
 * execution, and reads counts, angles, radii and delays from the recorded bullets. Fractional
 * count attributes are used on purpose, as only their whole part may add a bullet. Two
 * parameterised suites cover satellite spacing and growth by level, and the last test asks an
 * execution for its bullet count directly, without firing.
 */
#include "NamedProjectileFixture.h"
#include "battle/skills/named/BattleSurroundSystemExecution.h"
#include "battle/skills/named/BattleWindSystemBladeExecution.h"
#include "battle/skills/named/BattleWindSystemConfusionExecution.h"
#include "battle/skills/named/BattleWindSystemCycloneExecution.h"
#include "battle/skills/named/BattleXuanFengExecution.h"
#include "battle/skills/named/BattleXuanFengLuanWuExecution.h"
#include "skill_assets/named/SkillConfig_SurroundSystem.h"
#include "skill_assets/named/SkillConfig_WindSystemBlade.h"
#include "skill_assets/named/SkillConfig_WindSystemConfusion.h"
#include "skill_assets/named/SkillConfig_WindSystemCyclone.h"
#include "skill_assets/named/SkillConfig_XuanFeng.h"
#include "skill_assets/named/SkillConfig_XuanFengLuanWu.h"

namespace {

using WindAndOrbitSkillsTest = NamedProjectileTest;

// One and a half turns are 540 degrees, and 540 / 25 = 21.6 degrees between neighbours. The damage
// interval of 0.5 is doubled by the attribute of 1.
TEST_F(WindAndOrbitSkillsTest, XuanFengLuanWuTurnsOneAndAHalfTimesOverTwentyFiveWhirlwinds) {
    SkillConfig_XuanFengLuanWu config;
    AddTemplate(config)->mIntervalDamageTime = 0.5f;
    AddTemplate(config);
    mCreater->SetAttribute(AttributeType::XuanFengLuanWuHurtInterval, 1);
    BattleXuanFengLuanWuExecution execution;
    Fire(execution, config);
    ASSERT_EQ(Fired(), 25u) << "the template count is not used";
    for (size_t i = 0; i < 25; ++i) {
        // This is the direction handed over with the bullet, not the config's mStartDir. It keeps
        // growing past 360, up to 24 * 21.6 = 518.4 for the last whirlwind.
        EXPECT_NEAR(mWorld.mMade[i].dir, 21.6 * static_cast<double>(i), 1e-3);
        EXPECT_FLOAT_EQ(Made(i).mDelayTime, 0.1f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(Made(i).mIntervalDamageTime, 1);
        EXPECT_EQ(mWorld.Bullet(i).mBattleObjectHierarchyType, BattleObjectHierarchyType::BOTTOM_LAYER);
    }
    EXPECT_FLOAT_EQ(Made(24).mDelayTime, 2.4f);
    // The whole part of 2.5 adds two whirlwinds, giving 27. The world still holds the 25 of the
    // first use, hence the sum in the check.
    mCreater->SetAttribute(AttributeType::LeiTingWanJunNum, 2.5f);
    BattleXuanFengLuanWuExecution more;
    Fire(more, config);
    EXPECT_EQ(Fired(), 25u + 27u) << "counted with the bolt storm's attribute";
}

// One template, one whole blade out of 1.5 and one from the system-wide count make three blades,
// fanned 20 degrees apart around the middle.
TEST_F(WindAndOrbitSkillsTest, WindBladesFanOutOnePerWholeBladeAndSystemCount) {
    SkillConfig_WindSystemBlade config;
    AddTemplate(config)->mBulletCanAttackEnemyNum = 2;
    mCreater->SetAttribute(AttributeType::WindSystemBladeNum, 1.5f);
    mCreater->SetAttribute(AttributeType::WindSystemSkillNum, 1);
    mCreater->SetAttribute(AttributeType::WindSystemBladeAdditionalEnemyNum, 1.9f);
    mCreater->SetAttribute(AttributeType::WindSystemEvolution, 3);
    BattleWindSystemBladeExecution execution;
    Fire(execution, config);
    ASSERT_EQ(Fired(), 3u);
    const float fan[] = {-20, 0, 20};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Made(i).mStartDir, fan[i]);
        // Only the whole part of 1.9 counts: 2 + 1 = 3 enemies.
        EXPECT_EQ(Made(i).mBulletCanAttackEnemyNum, 3);
    }
}

// The second template has no child, yet the second cyclone carries one, so both are built from the
// first template. The child's boom scale grows to 2 * (1 + 0.5) = 3.
TEST_F(WindAndOrbitSkillsTest, CyclonesLeaveHalfASecondApartWithOneScaledChildEach) {
    SkillConfig_WindSystemCyclone config;
    const auto first = AddTemplate(config);
    AddChild(*first)->mBoomScale = 2;
    AddTemplate(config);
    mCreater->SetAttribute(AttributeType::WindSystemCycloneScale, 0.5f);
    BattleWindSystemCycloneExecution execution;
    Fire(execution, config);
    ASSERT_EQ(Fired(), 2u);
    EXPECT_EQ(Made(0).mDelayTime, 0);
    EXPECT_EQ(Made(1).mDelayTime, 0.5f);
    ASSERT_EQ(Made(1).mBullets->size(), 1u);
    EXPECT_FLOAT_EQ(Made(1).mBullets->front()->mBoomScale, 3);
}

// One template and a count attribute of 1 give two balls, leaving at 1 s and 1.2 s. The path from
// (2, 2) to (2, 6) runs straight up, so the heading is 90.
TEST_F(WindAndOrbitSkillsTest, WindBallsStartAtTheStartEffectWithSatellitesOneRingOut) {
    SkillConfig_WindSystemConfusion config;
    const auto satellite = AddChild(*AddTemplate(config));
    satellite->mSurroundRange = 1;
    mCreater->SetAttribute(AttributeType::WindSystemConfusionLength, 3);
    mCreater->SetAttribute(AttributeType::WindSystemConfusionNum, 1);
    BattleWindSystemConfusionExecution execution;
    Fire(execution, config, {{"StartPos", engine::Vector2{2, 2}}, {"EndPos", engine::Vector2{2, 6}}});
    ASSERT_EQ(mWorld.mEffects.size(), 1u);
    EXPECT_EQ(mWorld.mEffects[0].res, "LeiQiuStart");
    EXPECT_EQ(mWorld.mEffects[0].pos, (engine::Vector3{2, 2, 0}));
    EXPECT_EQ(mWorld.mEffects[0].disappearTime, 1.2f);
    ASSERT_EQ(Fired(), 2u);
    EXPECT_FLOAT_EQ(Made(0).mDelayTime, 1);
    EXPECT_FLOAT_EQ(Made(1).mDelayTime, 1.2f);
    EXPECT_FLOAT_EQ(Made(0).mStartDir, 90);
    EXPECT_EQ(mWorld.Bullet(1).mPos, (engine::Vector3{2, 2, 0}));
    ASSERT_EQ(Made(0).mBullets->size(), 3u);
    const float angles[] = {0, 180, 0};
    // The radius is the whole part of j / 2, plus one, times the child's range of 1. The first
    // pair therefore circles at 1 and not on the ball.
    const float radii[] = {1, 1, 2};
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_EQ((*Made(0).mBullets)[j]->mSurroundStartDir, angles[j]);
        EXPECT_EQ((*Made(0).mBullets)[j]->mSurroundRange, radii[j]);
    }
}

// With no points given, the balls start at the creator's position (1, 2). The target at (1, -3)
// lies straight below, and the heading is given as 270, not -90.
TEST_F(WindAndOrbitSkillsTest, WindBallsWithoutPointsLeaveTheCreatorTowardItsTargetOrAhead) {
    SkillConfig_WindSystemConfusion config;
    AddChild(*AddTemplate(config));
    BattleUnitObjectData* target = Enemy({1, -3, 0});
    BattleWindSystemConfusionExecution atTarget;
    Fire(atTarget, config, {{"TargetEnemy", target}});
    // Turned left only for the second use, which has neither points nor a target and so falls back
    // on the creator's facing: 180.
    mCreater->mCurDirection = BattleObjectDirectionType::LEFT;
    BattleWindSystemConfusionExecution ahead;
    Fire(ahead, config);
    ASSERT_EQ(Fired(), 2u);
    EXPECT_FLOAT_EQ(Made(0).mStartDir, 270);
    EXPECT_FLOAT_EQ(Made(1).mStartDir, 180);
    EXPECT_EQ(mWorld.mEffects[1].pos, (engine::Vector3{1, 2, 0}));
}

// One row of the satellite table: the count attribute and the start angle expected for each
// satellite, whose number is also the expected size of the list.
struct SatelliteCase {
    float count;
    std::vector<float> angles;
};

class XuanFengSatelliteTest : public NamedProjectileTest,
                              public testing::WithParamInterface<SatelliteCase> {};

// The step between satellites is 360 divided by the count and cut to whole degrees, then
// multiplied by the index. The start point is not where the whirlwind is placed but is handed on
// as its move target.
TEST_P(XuanFengSatelliteTest, SatellitesStandEvenlyInWholeDegrees) {
    SkillConfig_XuanFeng config;
    AddChild(*AddTemplate(config));
    mCreater->SetAttribute(AttributeType::XuanFengSurroundNum, GetParam().count);
    BattleXuanFengExecution execution;
    Fire(execution, config, {{"StartPos", engine::Vector2{4, 5}}});
    ASSERT_EQ(Fired(), 1u);
    const auto& satellites = *Made(0).mBullets;
    ASSERT_EQ(satellites.size(), GetParam().angles.size());
    for (size_t j = 0; j < satellites.size(); ++j)
        EXPECT_EQ(satellites[j]->mSurroundStartDir, GetParam().angles[j]);
    // The pointer form of any_cast gives null when the stored type differs, so the next check also
    // proves that the target is passed on as a Vector2.
    const auto* target = std::any_cast<engine::Vector2>(&mWorld.mMade[0].parameters.at("MoveTargetPos"));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, (engine::Vector2{4, 5}));
    EXPECT_EQ(mWorld.Bullet(0).mBattleObjectHierarchyType, BattleObjectHierarchyType::BOTTOM_LAYER);
}

// With seven satellites 360 / 7 is cut to 51, so the last stands at 6 * 51 = 306 and the gap back
// to the first is 54 degrees. A count of 0 leaves no satellites even though the template has a
// child.
INSTANTIATE_TEST_SUITE_P(Counts, XuanFengSatelliteTest,
                         testing::Values(SatelliteCase{0, {}}, SatelliteCase{3, {0, 120, 240}},
                                         SatelliteCase{7, {0, 51, 102, 153, 204, 255, 306}}));

// One template and an attribute of 2 give three places on the orbit, 360 / 3 = 120 degrees apart,
// and each place holds mSelfSurroundNum = 2 bullets: six in all.
TEST_F(WindAndOrbitSkillsTest, SurroundSatellitesGroupInYinAndYangAroundTheirCreator) {
    SkillConfig_SurroundSystem config;
    const auto first = AddTemplate(config);
    first->mIsSurroundMode = true;
    first->mIsSelfSurround = true;
    first->mSelfSurroundNum = 2;
    first->mIsUseYinYang = true;
    first->mBulletYinRes = "Yin";
    first->mBulletYangRes = "Yang";
    mCreater->SetAttribute(AttributeType::SurroundSystemNum, 2);
    BattleSurroundSystemExecution execution;
    Fire(execution, config);
    ASSERT_EQ(Fired(), 6u);
    const float orbit[] = {0, 0, 120, 120, 240, 240};
    // Bullets come place by place, so k / 2 is the place on the orbit and k % 2 the member of the
    // pair. The two members face each other at 0 and 180 and take the Yin and Yang resources in
    // turn.
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(Made(k).mSurroundStartDir, orbit[k]);
        EXPECT_EQ(Made(k).mSelfSurroundStartDir, k % 2 == 0 ? 0 : 180);
        EXPECT_EQ(Made(k).mBulletRes, k % 2 == 0 ? "Yin" : "Yang");
        EXPECT_EQ(mWorld.Bullet(k).mCreater, mCreater) << "the centre of its orbit";
    }
}

// One row of the growth table; range is the value expected from the level alone, before the
// attribute factor is applied.
struct SurroundGrowthCase {
    FormulaType formula;
    float step;
    int level;
    float range;
};

class SurroundGrowthTest : public NamedProjectileTest,
                           public testing::WithParamInterface<SurroundGrowthCase> {};

// The attribute of 1 doubles the grown range, so the test multiplies the table's value by 2. In
// the first row 1 + 2 * 0.1 = 1.2 becomes 2.4.
TEST_P(SurroundGrowthTest, RangeGrowsByTheLevelBeforeTheAttributeFactor) {
    SkillConfig_SurroundSystem config;
    config.mScaleFormulaType = GetParam().formula;
    config.mScaleByLevel = GetParam().step;
    AddTemplate(config)->mCollisionRange = 1;
    mCreater->SetAttribute(AttributeType::SurroundSystemScale, 1);
    BattleSurroundSystemExecution execution;
    Fire(execution, config, {}, GetParam().level);
    ASSERT_EQ(Fired(), 1u);
    EXPECT_FLOAT_EQ(Made(0).mCollisionRange, GetParam().range * 2);
}

// Level 3 means two steps: 1 + 0.1 + 0.1 = 1.2 by addition and 1.1 * 1.1 = 1.21 by multiplication.
// Level 1 takes no step, and with None even a step of 5 changes nothing.
INSTANTIATE_TEST_SUITE_P(Formulas, SurroundGrowthTest,
                         testing::Values(SurroundGrowthCase{FormulaType::Addition, 0.1f, 3, 1.2f},
                                         SurroundGrowthCase{FormulaType::Multiplication, 1.1f, 3, 1.21f},
                                         SurroundGrowthCase{FormulaType::Addition, 0.1f, 1, 1},
                                         SurroundGrowthCase{FormulaType::None, 5, 3, 1}));

// The single template is not part of this count. Level 4 takes three growth steps and each result
// is cut to a whole number: 2 * 1.5 = 3, 3 * 1.5 = 4.5 cut to 4, 4 * 1.5 = 6.
TEST_F(WindAndOrbitSkillsTest, SurroundCountGrowsFromTheAttributeOnly) {
    SkillConfig_SurroundSystem config;
    config.mSurroundNumFormulaType = FormulaType::Multiplication;
    config.mSurroundNumByLevel = 1.5f;
    AddTemplate(config);
    mCreater->SetAttribute(AttributeType::SurroundSystemNum, 2);
    BattleSurroundSystemExecution grown;
    grown.InitByConfig(config, 4);
    grown.mCreater = mCreater;
    EXPECT_EQ(grown.GetBulletNum(), 6) << "2, 3, 4, 6";
    // Multiplying 0 stays 0 at any level, so without the attribute growth adds no satellite.
    mCreater->SetAttribute(AttributeType::SurroundSystemNum, 0);
    EXPECT_EQ(grown.GetBulletNum(), 0);
    // The config is changed after InitByConfig and the next call follows it, so the execution
    // reads this object and not a copy; the config has to outlive it. The step of 1.5 is cut to 1
    // before it is added.
    config.mSurroundNumFormulaType = FormulaType::Addition;
    mCreater->SetAttribute(AttributeType::SurroundSystemNum, 1);
    EXPECT_EQ(grown.GetBulletNum(), 4) << "1 + 3 levels of the whole step 1";
}

}  // namespace
