/*
 * Drives melee uses frame by frame against units in a recording world and checks who loses hit
 * points, which effects appear and when the stage changes. A test fills mConfig, Start hands it to
 * mExecution and Step feeds the frames; results are read from the units, from mWorld and from the
 * execution's own fields. Units and mWorld last for the whole test, so lost hit points and
 * recorded effects add up from one use to the next, while a second use gets a new execution.
 */
#include "battle/skills/BattleCommonActionExecution.h"

#include <gtest/gtest.h>

#include "RecordingBattleWorld.h"
#include "battle/units/BattleSkillData.h"
#include "engine/core/World.h"
#include "game/battle/SkillAssets.h"
#include "model/RunningManager.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillConfig_NormalAttack.h"
#include "support/EngineTest.h"

namespace {

using MeleeCamp = BattleObjectCampType;
using MeleeStage = BattleBaseSkillState;

// The attacker has Attack 10 and a Fighter starts with 100 hit points, so one landed hit reads as
// exactly 10 lost.
class BattleCommonActionExecutionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The execution finds its hostiles and effect sink through the bound world rather than a
        // parameter, so the recording world must be in the slot before a use runs.
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mAttacker = Fighter(MeleeCamp::PLAYER, {0, 0, 0});
        mAttacker->SetAttribute(AttributeType::Attack, 10);
        // Without a wind-up the first update only enters the execute stage, so after n updates the
        // stage has run (n - 1) * dt. The frame counts in the tests depend on this.
        mConfig.mBehindShakeTime = 0;
        mConfig.mAfterShakeTime = 0;
    }
    BattleUnitObjectData* Fighter(MeleeCamp camp, engine::Vector3 pos) {
        BattleUnitObjectData* unit = mWorld.AddUnit(camp, pos);
        unit->SetAttribute(AttributeType::MaxHp, 100);
        unit->SetAttribute(AttributeType::Hp, 100);
        return unit;
    }
    // Hit points lost by a unit.
    static float Lost(const BattleUnitObjectData& unit) { return 100 - unit.Attribute(AttributeType::Hp); }
    // Call this after mConfig is filled in. A test that starts a second use assigns a new
    // mExecution first, so that no stage, timer or hit list carries over.
    BattleCommonActionExecution& Start() {
        mExecution.InitByConfig(mConfig, 1);
        mExecution.mCreater = mAttacker;
        mExecution.StartExecution();
        return mExecution;
    }
    void Step(int n, float dt) {
        for (int i = 0; i < n; ++i) mExecution.BattleUpdate(dt);
    }

    RecordingBattleWorld mWorld;
    BattleUnitObjectData* mAttacker = nullptr;
    SkillConfig_NormalAttack mConfig;
    BattleCommonActionExecution mExecution;
};

TEST_F(BattleCommonActionExecutionTest, HitsStartAtTheCheckTimeAndNeverWhenTheStageEndsFirst) {
    BattleUnitObjectData* enemy = Fighter(MeleeCamp::ENEMY, {0.5f, 0, 0});
    // The stage time runs 0.1, 0.2, 0.3 over updates 2 to 4, so the hit lands in update 4, when
    // the check time is just reached and the 0.5 stage is still open.
    mConfig.mDamageCheckTime = 0.3f;
    mConfig.mNeedTime = 0.5f;
    Start();
    Step(3, 0.1f);  // the stage begins, two execute frames
    EXPECT_EQ(Lost(*enemy), 0);
    Step(1, 0.1f);  // the third execute frame
    EXPECT_EQ(Lost(*enemy), 10);
    Step(5, 0.1f);
    EXPECT_EQ(Lost(*enemy), 10) << "hit once per use";

    mExecution = BattleCommonActionExecution();
    // The stage now closes at 0.2, before the check time of 0.3. The enemy keeps its loss from the
    // first use, so a total still at 10 means this use dealt nothing.
    mConfig.mNeedTime = 0.2f;
    Start();
    Step(10, 0.1f);
    EXPECT_TRUE(mExecution.IsFinish());
    EXPECT_EQ(Lost(*enemy), 10);
}

// The positions bracket a reach of 1: a distance of exactly 1 counts as inside and 1.125 as
// outside. The friendly unit stands closest of all, so only its camp can spare it.
TEST_F(BattleCommonActionExecutionTest, AllInRangeHitsEveryHostileWithinReachOnceAndLateComersLater) {
    BattleUnitObjectData* edge = Fighter(MeleeCamp::ENEMY, {0, 1, 0});  // exactly at the reach
    BattleUnitObjectData* near = Fighter(MeleeCamp::ENEMY, {0.5f, 0, 0});
    BattleUnitObjectData* far = Fighter(MeleeCamp::ENEMY, {1.125f, 0, 0});
    BattleUnitObjectData* friendly = Fighter(MeleeCamp::PLAYER, {0.25f, 0, 0});
    mConfig.mDamageRange = 1;
    mConfig.mNeedTime = 1;
    Start();
    Step(2, 0.125f);
    EXPECT_EQ(Lost(*edge), 10);
    EXPECT_EQ(Lost(*near), 10);
    EXPECT_EQ(Lost(*far), 0);
    EXPECT_EQ(Lost(*friendly), 0);
    ASSERT_EQ(mExecution.mAlreadyAttackUnit.size(), 2u);
    EXPECT_EQ(mExecution.mAlreadyAttackUnit[0], edge) << "in the order of the hostile list";
    // The list of units already hit blocks a second blow on the same unit but leaves the stage
    // open to newcomers, so this enemy is hit in the next frame, while the other two stay at 10.
    far->SetPos({0.75f, 0, 0});
    Step(1, 0.125f);
    EXPECT_EQ(Lost(*far), 10);
    Step(3, 0.125f);
    EXPECT_EQ(Lost(*edge) + Lost(*near) + Lost(*far), 30);
}

TEST_F(BattleCommonActionExecutionTest, TrackingEndsTheStageOnTheFirstLandedHitInAllInRangeModeOnly) {
    struct Case {
        bool onlyTarget;
        int stepsToRecovery;
    };
    // In the first mode the enemy comes within reach after update 2, and the hit in update 3
    // closes the stage. With only the target attacked, the stage runs its full time: one entering
    // update plus 8 * 0.125 = 1, hence 9.
    for (Case c : {Case{false, 3}, Case{true, 9}}) {
        // Drops the enemy of the previous case, which would otherwise still stand within reach.
        // The attacker leaves the list too and has to be put back.
        mWorld.mList.clear();
        mWorld.mList.push_back(mAttacker);
        BattleUnitObjectData* enemy = Fighter(MeleeCamp::ENEMY, {3, 0, 0});
        mAttacker->mCurLockOnTarget = enemy;
        mConfig.mIsTrackPlayer = true;
        mConfig.mIsOnlyAttackTarget = c.onlyTarget;
        mConfig.mNeedTime = 1;
        mExecution = BattleCommonActionExecution();
        Start();
        Step(2, 0.125f);
        enemy->SetPos({0.5f, 0, 0});
        // Two updates are already done and one is kept for the check below, hence the 3: this runs
        // 0 more updates in the first case and 6 in the second.
        Step(c.stepsToRecovery - 3, 0.125f);
        EXPECT_EQ(mExecution.mBattleBaseSkillState, MeleeStage::EXECUTE) << c.onlyTarget;
        Step(1, 0.125f);
        EXPECT_EQ(mExecution.mBattleBaseSkillState, MeleeStage::AFTER_SHAKE) << c.onlyTarget;
    }
}

TEST_F(BattleCommonActionExecutionTest, OnlyTargetHitsTheAttackableLockOnTargetWithItsHitEffect) {
    BattleUnitObjectData* target = Fighter(MeleeCamp::ENEMY, {4, 0, 2});
    BattleUnitObjectData* bystander = Fighter(MeleeCamp::ENEMY, {0.5f, 0, 0});
    mConfig.mIsOnlyAttackTarget = true;
    mConfig.mDefaultHitRes = "Effect_Hit";
    mConfig.mIsHitWithBeattacker = true;
    mConfig.mNeedTime = 0.5f;
    Start();
    Step(2, 0.125f);
    EXPECT_TRUE(mWorld.mEffects.empty()) << "no lock-on target: nothing is hit";
    // The target is looked up during the stage, not fixed at the start: locking on after two
    // updates still gives a hit, because the stage time has only reached 0.125 of 0.5.
    mAttacker->mCurLockOnTarget = target;
    Step(2, 0.125f);
    EXPECT_EQ(Lost(*target), 10);
    EXPECT_EQ(Lost(*bystander), 0);
    ASSERT_EQ(mWorld.mEffects.size(), 1u);
    EXPECT_EQ(mWorld.mEffects[0].res, "Effect_Hit");
    // With mIsHitWithBeattacker set, the effect appears at the victim's position, including its z
    // of 2, and not at the attacker.
    EXPECT_EQ(mWorld.mEffects[0].pos, (engine::Vector3{4, 0, 2}));
    EXPECT_GE(mWorld.mEffects[0].angle, 350);  // straight to the right: 360 with a spread of 10
    EXPECT_LE(mWorld.mEffects[0].angle, 370);

    mExecution = BattleCommonActionExecution();
    target->mIsInvincible = true;
    Start();
    // Update 4 brings the stage to 0.375 of 0.5, so the use had three execute frames in which it
    // could have hit.
    Step(4, 0.125f);
    EXPECT_EQ(Lost(*target), 10) << "a target that cannot be attacked is not hit";
}

TEST_F(BattleCommonActionExecutionTest, TheAttackEffectIsThrownTowardTheTargetAtItsDistance) {
    mAttacker->SetPos({1, 1, 5});
    mAttacker->mCurLockOnTarget = Fighter(MeleeCamp::ENEMY, {1, 9, 0});
    mConfig.mIsHaveAttackEffect = true;
    mConfig.mAttackEffectRes = "Effect_Slash";
    mConfig.mAttackEffectTime = 0.25f;
    mConfig.mAttackEffectDis = 2;
    mConfig.mNeedTime = 1;
    // A check time beyond the stage's length of 1 keeps the blow from landing, so any recorded
    // effect must be the attack effect.
    mConfig.mDamageCheckTime = 5;
    Start();
    Step(2, 0.125f);
    EXPECT_TRUE(mWorld.mEffects.empty());
    // The stage time passes 0.25, 0.375 and 0.5 here. The effect is due at 0.25, and the later
    // frames must not make another.
    Step(3, 0.125f);
    ASSERT_EQ(mWorld.mEffects.size(), 1u);
    // The target is straight above, so the angle is 90 and the effect lies at x = 1 + 2 * cos 90 =
    // 1 and y = 1 + 2 * sin 90 = 3. Its z is the attacker's 5. The x check needs a tolerance
    // because the cosine of 90 degrees is not exactly zero in floating point.
    EXPECT_FLOAT_EQ(mWorld.mEffects[0].angle, 90);
    EXPECT_NEAR(mWorld.mEffects[0].pos.x, 1, 1e-5);
    EXPECT_FLOAT_EQ(mWorld.mEffects[0].pos.y, 3);
    EXPECT_EQ(mWorld.mEffects[0].pos.z, 5);
}

TEST_F(BattleCommonActionExecutionTest, AnExploderDiesWhenFinishedAndWhenReplacedButNotWhenBroken) {
    mConfig.mIsExploder = true;
    mConfig.mDefaultHitRes = "Effect_Boom";
    Start();
    Step(3, 0.125f);
    EXPECT_TRUE(mExecution.IsFinish());
    EXPECT_TRUE(mAttacker->mIsDead);
    ASSERT_EQ(mWorld.mEffects.size(), 1u);
    EXPECT_EQ(mWorld.mEffects[0].res, "Effect_Boom");

    BattleUnitObjectData* replaced = Fighter(MeleeCamp::PLAYER, {2, 0, 0});
    mConfig.mDefaultHitRes.clear();
    auto running = std::make_unique<BattleCommonActionExecution>();
    running->InitByConfig(mConfig, 1);
    running->mCreater = replaced;
    // The unit takes over the execution through the unique_ptr. No update runs before the next
    // action replaces it, so the death can only come from the replacement.
    replaced->StartNewAction(std::move(running));
    replaced->StartNewAction(std::make_unique<BattleSkillExecution>());
    EXPECT_TRUE(replaced->mIsDead);
    EXPECT_EQ(mWorld.mEffects.size(), 1u) << "no hit resource: no blast";

    BattleUnitObjectData* broken = Fighter(MeleeCamp::PLAYER, {3, 0, 0});
    BattleCommonActionExecution kept;
    kept.InitByConfig(mConfig, 1);
    kept.mCreater = broken;
    // Breaking directly, without a new action on the unit, ends the use and leaves its creator
    // alive.
    kept.BreakExecution();
    EXPECT_FALSE(broken->mIsDead);
}

TEST_F(BattleCommonActionExecutionTest, InADuelTheDuelWorldsHostilesAndEffectsServe) {
    RecordingBattleWorld duel;
    engine::World::Instance().GetActiveScene().CreateObject("Running")->AddComponent<RunningManager>();
    // This flag makes the execution use the Duel slot, although the attacker itself was added to
    // the chapter world.
    RunningManager::Instance()->IsPkFight = true;
    BattleWorld::Bind(BattleWorld::Slot::Duel, &duel);
    BattleUnitObjectData* chapterEnemy = Fighter(MeleeCamp::ENEMY, {0.5f, 0, 0});
    // Both enemies stand at the same point, so only the choice of world decides which one is hit.
    // Fighter adds to mWorld, so this one has to be set up by hand.
    BattleUnitObjectData* duelEnemy = duel.AddUnit(MeleeCamp::ENEMY, {0.5f, 0, 0});
    duelEnemy->SetAttribute(AttributeType::MaxHp, 100);
    duelEnemy->SetAttribute(AttributeType::Hp, 100);
    mConfig.mIsExploder = true;
    mConfig.mDefaultHitRes = "Effect_Boom";
    Start();
    Step(3, 0.125f);
    EXPECT_EQ(Lost(*duelEnemy), 10);
    EXPECT_EQ(Lost(*chapterEnemy), 0);
    EXPECT_EQ(duel.mEffects.size(), 1u);
    EXPECT_TRUE(mWorld.mEffects.empty());
    // The duel world is a local variable, so its slot is cleared before it goes out of scope;
    // otherwise the binding would point to a destroyed object.
    BattleWorld::Bind(BattleWorld::Slot::Duel, nullptr);
}

}  // namespace
