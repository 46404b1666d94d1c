/*
 * Checks how skill uses turn bullet templates into projectiles: how many, where they start, which
 * way they fly, whom they target and what damage they carry. Two paths are covered: the generic
 * execute step, which fires each template, and the common firing steps, which clone the first
 * template and adjust the clones through a BulletFiring. Tests add templates and set flags on
 * mConfig, then Fire runs a use up to its first shot. The world records projectiles in firing
 * order, so the index in mBullets and mMade tells which shot is meant, even across several uses in
 * one test.
 */
#include <gtest/gtest.h>

#include "RecordingBattleWorld.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/skills/BulletFiring.h"
#include "battle/units/BattleHurtData.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillConfig_Common.h"
#include "support/EngineTest.h"

namespace {

using FiringCamp = BattleObjectCampType;

// A named projectile skill made of the common firing steps with a member's choices.
class CommonFiringExecution : public BattleSkillExecution {
  public:
    // Replaces the generic execute step, so a use of this class fires through mFiring alone. Set
    // mFiring before calling Fire, which already runs the first execute frame.
    void ExecuteUpdate(float /*time*/) override { FireCommonBullets(mFiring); }
    BulletFiring mFiring;
};

class BattleSkillFiringTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mCreater = mWorld.AddUnit(FiringCamp::PLAYER, {1, 2, 3});
        mCreater->SetAttribute(AttributeType::MaxHp, 100);
        mCreater->SetAttribute(AttributeType::Hp, 100);
        mCreater->SetAttribute(AttributeType::Attack, 10);
        mCreater->mCurDirection = BattleObjectDirectionType::LEFT;
        // The two updates in Fire are enough only because there is no wind-up. With one, the
        // second update might not reach the execute step and nothing would be recorded.
        mConfig.mBehindShakeTime = 0;
        // Added to the creator's x and y this gives {1 + 0.5, 2 - 0.5} = {1.5, 1.5}, the start
        // point behind most positions expected below.
        mConfig.mDefaultBulletStartPos = {0.5f, -0.5f};
    }
    // The returned pointer is the same object that the config holds, so a test can go on changing
    // the template until it calls Fire. The order of calls matters, because common firing clones
    // the first one.
    std::shared_ptr<CommonBulletConfig> Template(float offsetX = 0, float offsetY = 0) {
        auto bullet = std::make_shared<CommonBulletConfig>();
        bullet->mOffsetX = offsetX;
        bullet->mOffsetY = offsetY;
        mConfig.mBullets.push_back(bullet);
        return bullet;
    }
    BattleUnitObjectData* Enemy(engine::Vector3 pos) {
        BattleUnitObjectData* enemy = mWorld.AddUnit(FiringCamp::ENEMY, pos);
        enemy->SetAttribute(AttributeType::MaxHp, 100);
        enemy->SetAttribute(AttributeType::Hp, 100);
        return enemy;
    }
    // Starts the use with the parameters and steps two frames: the stage begins, then it fires.
    void Fire(BattleSkillExecution& execution, ExecutionParameters parameters = {}) {
        execution.InitByConfig(mConfig, 1);
        execution.mCreater = mCreater;
        execution.parameters = std::move(parameters);
        execution.StartExecution();
        execution.BattleUpdate(0.125f);
        execution.BattleUpdate(0.125f);
    }

    RecordingBattleWorld mWorld;
    BattleUnitObjectData* mCreater = nullptr;
    SkillConfig_Common mConfig;
};

TEST_F(BattleSkillFiringTest, TheGenericStepFiresEveryTemplateOnceFromTheCreator) {
    const auto first = Template(1, 0);
    const auto second = Template(0, 2);
    // Keeps the stage open past the third update, so the count of 2 below shows that the templates
    // are fired once per use and not once per frame.
    mConfig.mNeedTime = 0.5f;
    mConfig.mDefaultDamageRate = 1.5f;
    BattleSkillExecution execution;
    Fire(execution);
    execution.BattleUpdate(0.125f);
    ASSERT_EQ(mWorld.mBullets.size(), 2u);
    // A copy of each template: the shared asset stays as it was loaded.
    EXPECT_NE(mWorld.mMade[0].bullet, first);
    EXPECT_EQ(mWorld.mMade[0].bullet->mOffsetX, first->mOffsetX);
    // The copy is shallow: both configs point to the same child list, so changing the children
    // through a copy would change the asset.
    EXPECT_EQ(mWorld.mMade[0].bullet->mBullets, first->mBullets);
    EXPECT_NE(mWorld.mMade[1].bullet, second);
    EXPECT_EQ(mWorld.mMade[1].bullet->mOffsetY, second->mOffsetY);
    // The creator's {1, 2}, the start point {0.5, -0.5} and the template offset {1, 0} add up to
    // {2.5, 1.5}. The creator's z of 3 is dropped.
    EXPECT_EQ(mWorld.Bullet(0).mPos, (engine::Vector3{2.5f, 1.5f, 0})) << "x and y only";
    EXPECT_EQ(mWorld.Bullet(1).mPos, (engine::Vector3{1.5f, 3.5f, 0}));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(mWorld.Bullet(i).mCampType, FiringCamp::PLAYER);
        EXPECT_EQ(mWorld.Bullet(i).mCreater, mCreater);
        EXPECT_EQ(mWorld.Bullet(i).mCurDirection, BattleObjectDirectionType::LEFT);
        ASSERT_NE(mWorld.mBullets[i]->mBattleHurtData, nullptr);
        // Attack 10 times the template's rate of 1.5.
        EXPECT_EQ(mWorld.mBullets[i]->mBattleHurtData->mDamage, 15);
        EXPECT_EQ(mWorld.mMade[i].dir, 0) << "the template's fixed direction";
    }
    EXPECT_EQ(execution.mBattleBaseSkillState, BattleBaseSkillState::EXECUTE) << "the stage lasts mNeedTime";
}

TEST_F(BattleSkillFiringTest, TheDirectionIsMoveDirOrWithoutATargetTheFacing) {
    Template();
    mConfig.mIsBulletMoveDirWithCreater = true;
    BattleSkillExecution aimed;
    // An explicit MoveDir wins over the facing: the creator looks left here, which would give 180.
    Fire(aimed, {{"MoveDir", 37.0f}});
    BattleSkillExecution facingLeft;
    Fire(facingLeft);
    mCreater->mCurDirection = BattleObjectDirectionType::RIGHT;
    BattleSkillExecution facingRight;
    Fire(facingRight);
    ASSERT_EQ(mWorld.mMade.size(), 3u);
    EXPECT_EQ(mWorld.mMade[0].dir, 37);
    EXPECT_EQ(mWorld.mMade[1].dir, 180);
    EXPECT_EQ(mWorld.mMade[2].dir, 0);
}

TEST_F(BattleSkillFiringTest, RandomOffsetsDrawFromTheirRangesOnTheBattlesSource) {
    const auto bullet = Template();
    bullet->mIsFixX = false;
    bullet->mIsFixY = false;
    // With both ends equal the draw can only give 0.25, so y is 2 - 0.5 + 0.25 = 1.75 whatever
    // number comes up.
    bullet->mOffsetYRange = {0.25f, 0.25f};
    mWorld.BattleRandom().Script({0.0});  // the x range 0..0
    BattleSkillExecution execution;
    Fire(execution);
    ASSERT_EQ(mWorld.mBullets.size(), 1u);
    EXPECT_EQ(mWorld.Bullet(0).mPos.x, 1.5f);
    EXPECT_EQ(mWorld.Bullet(0).mPos.y, 1.75f);
}

TEST_F(BattleSkillFiringTest, StartPointsFollowTheAnchorAndAMissingTargetLeavesTheProjectileCodesPoint) {
    Template();
    // With neither anchor in use, the configured start point is taken as an absolute position.
    mConfig.mIsStartWithCreater = false;
    BattleSkillExecution absolute;
    Fire(absolute);
    mConfig.mIsBulletPosWithEnemy = true;
    BattleUnitObjectData* enemy = Enemy({4, 4, 9});
    BattleSkillExecution atEnemy;
    Fire(atEnemy, {{"TargetEnemy", enemy}});
    // An enemy exists in the world but is not passed as TargetEnemy. The generic step does not
    // search for one and does not fall back to the creator; it leaves the position as the
    // projectile was made.
    BattleSkillExecution noTarget;
    Fire(noTarget);
    ASSERT_EQ(mWorld.mBullets.size(), 3u);
    EXPECT_EQ(mWorld.Bullet(0).mPos, (engine::Vector3{0.5f, -0.5f, 0}));
    EXPECT_EQ(mWorld.Bullet(1).mPos, (engine::Vector3{4.5f, 3.5f, 0}));
    EXPECT_EQ(mWorld.Bullet(2).mPos, RecordingBattleWorld::kBulletDefaultPos);
}

TEST_F(BattleSkillFiringTest, AppointedTargetsAndAutoAimPickTheNearestAttackableEnemy) {
    const auto bullet = Template();
    bullet->mIsAppointTargetEnemy = true;
    bullet->mIsAutoAimTarget = true;
    bullet->mIsStartPosByAimTarget = true;
    // The distances from the creator are about 1.1 for this hidden unit, 8 for the next and 4 for
    // the last, so skipping the hidden one makes the last the nearest.
    BattleUnitObjectData* hidden = Enemy({1.5f, 3, 0});
    hidden->mIsHide = true;
    Enemy({9, 2, 0});
    BattleUnitObjectData* near = Enemy({1.5f, 6, 0});
    BattleSkillExecution execution;
    Fire(execution);
    ASSERT_EQ(mWorld.mBullets.size(), 1u);
    EXPECT_EQ(mWorld.Bullet(0).mTargetEnemy, near);
    // The aim is taken from the creator's start point {1.5, 1.5}, straight up to {1.5, 6}, before
    // the projectile is moved to the target. From its final place {2, 5.5} the angle would be 135.
    EXPECT_FLOAT_EQ(mWorld.Bullet(0).mMoveDir, 90);
    // The start point is added to the aimed target in place of the creator: {1.5 + 0.5, 6 - 0.5}.
    EXPECT_EQ(mWorld.Bullet(0).mPos, (engine::Vector3{2, 5.5f, 0}));

    mCreater->mCampType = FiringCamp::NONE;  // a creator of no camp appoints an enemy too
    BattleSkillExecution neutral;
    Fire(neutral);
    ASSERT_EQ(mWorld.mBullets.size(), 2u);
    EXPECT_EQ(mWorld.Bullet(1).mTargetEnemy, near);
}

TEST_F(BattleSkillFiringTest, TheExtraEffectLiesUnderEveryProjectileAndNoTemplatesFireNothing) {
    Template();
    mConfig.mIsOtherRes = true;
    mConfig.mOtherRes = "Effect_Ring";
    mConfig.mOtherResScale = 2;
    mConfig.mOtherResTime = 0.75f;
    BattleSkillExecution execution;
    Fire(execution);
    ASSERT_EQ(mWorld.mEffects.size(), 1u);
    EXPECT_EQ(mWorld.mEffects[0].res, "Effect_Ring");
    EXPECT_EQ(mWorld.mEffects[0].scale, 2);
    EXPECT_EQ(mWorld.mEffects[0].band, BattleObjectHierarchyType::BOTTOM_LAYER);
    EXPECT_EQ(mWorld.mEffects[0].disappearTime, 0.75f);
    EXPECT_EQ(mWorld.mEffects[0].pos.x, mWorld.Bullet(0).mPos.x);

    mConfig.mBullets.clear();
    BattleSkillExecution empty;
    Fire(empty);
    // The one projectile is from the first use. The empty use adds none and still moves on to
    // recovery.
    EXPECT_EQ(mWorld.mBullets.size(), 1u);
    EXPECT_EQ(empty.mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
}

TEST_F(BattleSkillFiringTest, CommonFiringClonesTheFirstTemplateForEveryCopyAndRecoversAfterOneFrame) {
    const auto first = Template();
    first->mStartSpeed = 3;
    first->mBullets->push_back(std::make_shared<CommonBulletConfig>());
    // The second template adds to the number of copies but not to their content; a speed derived
    // from 99 would show that it had been cloned.
    Template()->mStartSpeed = 99;
    CommonFiringExecution execution;
    // The number of copies is the number of templates plus this: 2 + 2 = 4.
    execution.mFiring.additionalCount = 2;
    execution.mFiring.damageRate = 2;
    execution.mFiring.band = BattleObjectHierarchyType::TOP_LAYER;
    // Runs once on each clone, so each one gets 3 * 2 = 6. If the shared template were changed
    // instead, the speeds would grow from copy to copy.
    execution.mFiring.rewrite = [](CommonBulletConfig& copy, int, int) { copy.mStartSpeed *= 2; };
    Fire(execution);
    ASSERT_EQ(mWorld.mBullets.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(mWorld.mMade[i].bullet, first);
        EXPECT_EQ(mWorld.mMade[i].bullet->mStartSpeed, 6) << i;
        EXPECT_EQ(mWorld.mMade[i].bullet->mBullets, first->mBullets) << "a clone shares the child list";
        EXPECT_EQ(mWorld.Bullet(i).mPos, (engine::Vector3{1.5f, 1.5f, 0})) << "no offsets";
        EXPECT_EQ(mWorld.Bullet(i).mCreater, nullptr) << "linked only by the members that say so";
        EXPECT_EQ(mWorld.Bullet(i).mBattleObjectHierarchyType, BattleObjectHierarchyType::TOP_LAYER);
        EXPECT_EQ(mWorld.mBullets[i]->mBattleHurtData->mDamage, 20);
    }
    EXPECT_EQ(first->mStartSpeed, 3) << "the asset's template is untouched";
    EXPECT_EQ(execution.mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
}

TEST_F(BattleSkillFiringTest, CoinTossMirrorsAndTheTriggerDrawDropsAfterIt) {
    const auto bullet = Template();
    bullet->mStartDir = 30;
    bullet->mBulletTriggerProbability = 6000;
    Template();
    Template();
    CommonFiringExecution execution;
    execution.mFiring.coinToss = true;
    execution.mFiring.triggerDraw = true;
    // Per copy: the toss, the trigger draw, and for a copy that is fired the blow's crit roll.
    mWorld.BattleRandom().Script({5000, 6000, 9999, 5001, 6001, 0, 0, 9999});
    Fire(execution);
    ASSERT_EQ(mWorld.mBullets.size(), 2u);
    EXPECT_EQ(mWorld.mMade[0].bullet->mStartDir, -30);
    EXPECT_EQ(mWorld.mMade[1].bullet->mStartDir, -30);
}

TEST_F(BattleSkillFiringTest, EvolvedCopiesAndTheirRebuiltChildrenTakeTheirSpecialViews) {
    const auto bullet = Template();
    bullet->mBulletRes = "Bullet_Plain";
    bullet->mSpecialBulletRes = "Bullet_Gold";
    bullet->mSpecialBoomRes = "Boom_Gold";
    auto child = std::make_shared<CommonBulletConfig>();
    child->mSpecialBulletRes = "Child_Gold";
    bullet->mBullets->push_back(child);
    // The evolution attribute on the creator switches the special resources on; the firing names
    // which attribute to look at.
    mCreater->SetAttribute(AttributeType::FireSystemEvolution, 1);
    CommonFiringExecution execution;
    execution.mFiring.evolution = AttributeType::FireSystemEvolution;
    // The copy gets a new list of three children built from the template's single child. Because
    // the list is new, rewriting the children does not reach the asset.
    execution.mFiring.childCount = 3;
    execution.mFiring.rewriteChild = [](CommonBulletConfig& each, int) { each.mScale = 0.5f; };
    execution.mFiring.linkCreater = true;
    Fire(execution);
    ASSERT_EQ(mWorld.mMade.size(), 1u);
    const CommonBulletConfig& copy = *mWorld.mMade[0].bullet;
    EXPECT_EQ(copy.mBulletRes, "Bullet_Gold");
    EXPECT_EQ(copy.mBoomRes, "Boom_Gold");
    ASSERT_EQ(copy.mBullets->size(), 3u);
    for (const auto& each : *copy.mBullets) {
        EXPECT_EQ(each->mBulletRes, "Child_Gold");
        EXPECT_EQ(each->mScale, 0.5f);
    }
    EXPECT_EQ(bullet->mBullets->size(), 1u) << "the template keeps its own children";
    EXPECT_EQ(mWorld.Bullet(0).mCreater, mCreater);
}

TEST_F(BattleSkillFiringTest, CommonPlacementUsesTheTargetOrWithoutOneTheCreator) {
    Template();
    mConfig.mIsStartWithCreater = false;
    mConfig.mIsBulletPosWithEnemy = true;
    BattleUnitObjectData* enemy = Enemy({4, 4, 0});
    CommonFiringExecution atEnemy;
    Fire(atEnemy, {{"TargetEnemy", enemy}});
    // Unlike the generic step, common firing falls back to the creator when the target is missing,
    // even though mIsStartWithCreater is off.
    CommonFiringExecution noTarget;
    Fire(noTarget);
    mConfig.mIsBulletPosWithEnemy = false;
    CommonFiringExecution absolute;
    Fire(absolute);
    ASSERT_EQ(mWorld.mBullets.size(), 3u);
    EXPECT_EQ(mWorld.Bullet(0).mPos, (engine::Vector3{4.5f, 3.5f, 0}));
    EXPECT_EQ(mWorld.Bullet(1).mPos, (engine::Vector3{1.5f, 1.5f, 0}));
    EXPECT_EQ(mWorld.Bullet(2).mPos, (engine::Vector3{0.5f, -0.5f, 0}));
}

TEST_F(BattleSkillFiringTest, CommonAutoAimUsesEachTemplatesOwnOffsetAndNoneBeyondTheList) {
    const auto bullet = Template(1, 1);
    bullet->mIsAutoAimTarget = true;
    bullet->mIsStartPosByAimTarget = true;
    Enemy({5, 5, 0});
    CommonFiringExecution execution;
    execution.mFiring.autoAim = true;
    execution.mFiring.additionalCount = 1;
    Fire(execution);
    ASSERT_EQ(mWorld.mBullets.size(), 2u);
    // The target {5, 5} plus the start point {0.5, -0.5} gives {5.5, 4.5}, and the offset {1, 1}
    // of the template at index 0 is added to that. The second copy has index 1, past the end of
    // the list, so it gets no offset although it is a clone of the same template.
    EXPECT_EQ(mWorld.Bullet(0).mPos, (engine::Vector3{6.5f, 5.5f, 0}));
    EXPECT_EQ(mWorld.Bullet(1).mPos, (engine::Vector3{5.5f, 4.5f, 0}));
}

}  // namespace
