/*
 * Checks the two skills that spread their projectiles in a fan, the JianQi waves and the fire
 * dragon, for count, angles, scaling and damage. The templates are built in the test, the
 * creator's attributes are set, and Fire runs the use, after which the copies made are compared
 * with values worked out from the templates. The tests also look at the original templates
 * afterwards, because a skill must scale copies and leave the config as it was.
 */
#include "NamedProjectileFixture.h"
#include "battle/skills/named/BattleFireSystemDragonExecution.h"
#include "battle/skills/named/BattleJianQiExecution.h"
#include "skill_assets/named/SkillConfig_FireSystemDragon.h"
#include "skill_assets/named/SkillConfig_JianQi.h"

namespace {

using FanSkillsTest = NamedProjectileTest;

TEST_F(FanSkillsTest, JianQiFiresOneWavePerTemplatePlusItsCountAllFromTheFirstTemplate) {
    SkillConfig_JianQi config;
    config.mDefaultDamageRate = 2;
    const auto first = AddTemplate(config);
    first->mCollisionRange = 0.5f;
    first->mBulletScale = 2;
    first->mBulletCanAttackEnemyNum = 1;
    // This second template raises the number of waves, but its range of 9 must not appear in any
    // of them.
    AddTemplate(config)->mCollisionRange = 9;
    // Only the whole part counts: two templates plus 1 from 1.9 make three waves.
    mCreater->SetAttribute(AttributeType::JianGangZhanNum, 1.9f);
    mCreater->SetAttribute(AttributeType::JianGangZhanScale, 0.5f);
    mCreater->SetAttribute(AttributeType::JianGangZhanAdditionalEnemyNum, 2);
    mCreater->SetAttribute(AttributeType::JianGangZhanDamage, 0.5f);
    BattleJianQiExecution execution;
    Fire(execution, config);
    ASSERT_EQ(Fired(), 3u);
    const float fan[] = {-20, 0, 20};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Made(i).mStartDir, fan[i]);
        EXPECT_FLOAT_EQ(Made(i).mCollisionRange, 0.75f) << "the first template's range";
        EXPECT_FLOAT_EQ(Made(i).mBulletScale, 3);
        // The extra targets are added, 1 + 2 = 3, whereas range and scale are multiplied by 1 +
        // 0.5.
        EXPECT_EQ(Made(i).mBulletCanAttackEnemyNum, 3);
        // 10 attack * rate 2 * (1 + 0.5) = 30.
        EXPECT_EQ(Damage(i), 30);
        EXPECT_EQ(mWorld.Bullet(i).mCreater, nullptr);
    }
    EXPECT_EQ(first->mBulletScale, 2) << "the asset's template is untouched";
    EXPECT_EQ(execution.mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
}

struct FanCase {
    int templates;
    std::vector<float> angles;
};

class FanAngleTest : public NamedProjectileTest, public testing::WithParamInterface<FanCase> {};

// The fan spread of every fan member: 20 degrees apart, centred on the firing direction.
TEST_P(FanAngleTest, JianQiAndTheFireDragonSpreadTwentyDegreesApart) {
    SkillConfig_JianQi jianQi;
    SkillConfig_FireSystemDragon dragon;
    for (int i = 0; i < GetParam().templates; ++i) {
        AddTemplate(jianQi);
        // The dragon's template gets a child as well, since the dragon builds its burning piece
        // from the first child.
        AddChild(*AddTemplate(dragon));
    }
    BattleJianQiExecution waves;
    Fire(waves, jianQi);
    BattleFireSystemDragonExecution dragons;
    Fire(dragons, dragon);
    const std::vector<float>& angles = GetParam().angles;
    // Both skills fire into the same world, so the records hold all the waves first and then all
    // the dragons; that is why the loop reads the dragons at an offset of angles.size().
    ASSERT_EQ(Fired(), 2 * angles.size());
    for (size_t i = 0; i < angles.size(); ++i) {
        EXPECT_EQ(Made(i).mStartDir, angles[i]);
        EXPECT_EQ(Made(angles.size() + i).mStartDir, angles[i]);
    }
}

// For n projectiles the first angle is -10 * (n - 1) and each next one is 20 higher: four start at
// -30 and go on to -10, 10 and 30. An even count therefore leaves the centre empty.
INSTANTIATE_TEST_SUITE_P(Counts, FanAngleTest,
                         testing::Values(FanCase{1, {0}}, FanCase{2, {-10, 10}}, FanCase{3, {-20, 0, 20}},
                                         FanCase{4, {-30, -10, 10, 30}}, FanCase{5, {-40, -20, 0, 20, 40}}));

TEST_F(FanSkillsTest, TheFireDragonLeavesOneBurningPieceScaledByTheFireSystem) {
    SkillConfig_FireSystemDragon config;
    config.mDefaultDamageRate = 1;
    const auto first = AddTemplate(config);
    first->mCollisionRange = 1;
    first->mBulletCanAttackEnemyNum = 4;
    first->mSpecialBulletRes = "Dragon_Gold";
    const auto piece = AddChild(*first);
    piece->mCollisionRange = 2;
    piece->mBoomScale = 1;
    piece->mSpecialBulletRes = "Piece_Gold";
    // A second child that must not reach the fired copy, which is expected to have one piece only.
    AddChild(*first);
    mCreater->SetAttribute(AttributeType::FireSystemDragonScale, 0.5f);
    mCreater->SetAttribute(AttributeType::FireSystemSkillBurningScale, 0.25f);
    mCreater->SetAttribute(AttributeType::FireSystemDragonDamage, 1);
    mCreater->SetAttribute(AttributeType::FireSystemSkillDamage, 0.5f);
    mCreater->SetAttribute(AttributeType::FireSystemEvolution, -0.5f);
    BattleFireSystemDragonExecution execution;
    Fire(execution, config);
    ASSERT_EQ(Fired(), 1u);
    const CommonBulletConfig& copy = Made(0);
    EXPECT_FLOAT_EQ(copy.mCollisionRange, 1.5f);
    EXPECT_EQ(copy.mBulletRes, "Dragon_Gold") << "a negative evolution value evolves too";
    ASSERT_EQ(copy.mBullets->size(), 1u) << "one piece, rebuilt from the first child";
    const CommonBulletConfig& burning = *copy.mBullets->front();
    // The piece adds up the dragon's and the burning scale, 2 * (1 + 0.5 + 0.25) = 3.5, while the
    // dragon itself takes only the first, 1 * 1.5.
    EXPECT_FLOAT_EQ(burning.mCollisionRange, 3.5f);
    EXPECT_FLOAT_EQ(burning.mBoomScale, 1.75f);
    // The piece's own template leaves this number unset; the 4 comes from the dragon's template.
    EXPECT_EQ(burning.mBulletCanAttackEnemyNum, 4);
    EXPECT_EQ(burning.mBulletRes, "Piece_Gold");
    // Dragon and fire system damage are summed: 10 * 1 * (1 + 1 + 0.5) = 25.
    EXPECT_EQ(Damage(0), 25);
    // The template keeps both children, which shows that the piece list was rebuilt on the copy
    // and not on the shared config.
    EXPECT_EQ(first->mBullets->size(), 2u);
}

}  // namespace
