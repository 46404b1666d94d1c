/*
 * Checks when contact becomes damage: how near a projectile must be, how many units it may strike,
 * what timing and camp do to a blow, and what creation fills in from the skill. A test adjusts a
 * template, places units, fires and steps frames, then reads hit points, usually 1000 less blows
 * of 10. Looping tests share one battle between their cases, so they retire their projectiles
 * before going on.
 */
#include <gtest/gtest.h>

#include "BulletBattle.h"

namespace {

using Camp = BattleObjectCampType;

class BulletHitTest : public BulletBattle {
  protected:
    // A still template that hits what touches it.
    static std::shared_ptr<CommonBulletConfig> Still() {
        // Speed 0 keeps distances as placed, and a life of 100 outlasts the frames stepped here,
        // so age cannot end the projectile.
        auto config = Template();
        config->mStartSpeed = 0;
        config->mDurationTime = 100;
        return config;
    }
};

TEST_F(BulletHitTest, ContactIsStrictlyInsideTheCollisionRange) {
    // The pair brackets the default reach: a distance of 0.4 misses and 0.39 strikes.
    BattleUnitObjectData* edge = Enemy({0.4f, 0, 0});
    BattleUnitObjectData* inside = Enemy({0, 0.39f, 0});
    auto config = Still();
    // Room for both units, so the miss at the edge comes from distance and not from a spent hit
    // count.
    config->mBulletCanAttackEnemyNum = 5;
    Fire(config);
    Frame(0.1f);
    EXPECT_EQ(Hp(*edge), 1000);
    EXPECT_EQ(Hp(*inside), 990);
}

TEST_F(BulletHitTest, AProjectilePassesThroughUntilItsHitCountAndShowsItsImpactEachTime) {
    auto config = Template();
    config->mStartSpeed = 10;
    config->mBulletCanAttackEnemyNum = 3;
    config->mBoomRes = kBoom;
    // Speed 10 over 0.1 s is a distance of 1 a frame, so frame i + 1 lands on units[i]. The fourth
    // enemy shows that the third hit was the last.
    BattleUnitObjectData* units[] = {Enemy({1, 0, 0}), Enemy({2, 0, 0}), Enemy({3, 0, 0}), Enemy({4, 0, 0})};
    BattleBulletObjectData* bullet = Fire(config);
    for (int i = 0; i < 3; ++i) {
        Frame(0.1f);
        EXPECT_EQ(Hp(*units[i]), 990) << i;
        EXPECT_EQ(Count(BattleBaseObjectType::EFFECT), i + 1);
    }
    EXPECT_FALSE(bullet->mIsActive);
    Frame(0.1f);
    EXPECT_EQ(Hp(*units[3]), 1000);
}

TEST_F(BulletHitTest, RepeatHitsStrikeTheSameUnitOnConsecutiveFrames) {
    BattleUnitObjectData* unit = Enemy({0, 0, 0});
    for (bool repeat : {false, true}) {
        auto config = Still();
        config->mBulletCanAttackEnemyNum = 3;
        config->mCanAttackRepeatEnemy = repeat;
        BattleBulletObjectData* bullet = Fire(config);
        const float before = Hp(*unit);
        Frames(3, 0.1f);
        // With repeats, three frames take 3 x 10 and use up the count; without, one hit of 10
        // leaves two in hand and the projectile live.
        EXPECT_EQ(before - Hp(*unit), repeat ? 30 : 10);
        EXPECT_EQ(bullet->mIsActive, !repeat);
        bullet->mIsActive = false;
    }
}

TEST_F(BulletHitTest, AUnitThatCannotBeHitIsSkippedAndNotCounted) {
    BattleUnitObjectData* shielded = Enemy({0, 0, 0});
    shielded->mIsInvincible = true;
    BattleUnitObjectData* immune = Enemy({0.1f, 0, 0});
    immune->mCanBulletHurt = false;
    BattleBulletObjectData* bullet = Fire(Still());
    Frame(0.1f);
    EXPECT_EQ(bullet->mAlreadyAttackEnemyNum, 0);
    EXPECT_TRUE(bullet->mIsActive);
}

TEST_F(BulletHitTest, APeriodicProjectileStrikesOnceAPeriodAndNeverTwiceAFrame) {
    struct Case {
        float dt;
        int frames;
        float damage;
        float remainder;
    };
    // At 0.25 s, 4 frames make two periods: 20 damage, nothing left over. At 0.75 s the timer goes
    // 0.75 to 0.25, 1 to 0.5, 1.25 to 0.75, one period taken off a frame, so three strikes
    // although 2.25 s hold four periods.
    const Case cases[] = {{0.25f, 4, 20, 0}, {0.75f, 3, 30, 0.75f}};
    for (const Case& c : cases) {
        BattleUnitObjectData* unit = Enemy({0, 0, 0});
        auto config = Still();
        config->mBulletDamageType = BulletDamageType::Interval;
        config->mIntervalDamageTime = 0.5f;
        config->mCanAttackRepeatEnemy = true;
        BattleBulletObjectData* bullet = Fire(config);
        Frames(c.frames, c.dt);
        EXPECT_EQ(1000 - Hp(*unit), c.damage) << c.dt;
        EXPECT_FLOAT_EQ(bullet->mIntervalDamageTimer, c.remainder) << c.dt;
        EXPECT_TRUE(bullet->mIsActive);
        bullet->mIsActive = false;
        // The next case puts its unit on the same point, so this one must leave the lists first; a
        // frame of 0 s runs the removal without ageing anything.
        unit->mIsActive = false;
        Frame(0);
    }
}

TEST_F(BulletHitTest, ADelayedProjectileStrikesOnceWhenItsTimeComes) {
    BattleUnitObjectData* unit = Enemy({0, 0, 0});
    auto config = Still();
    config->mBulletDamageType = BulletDamageType::Delay;
    config->mDelayDamageTime = 0.5f;
    // Repeats are allowed, so the frames without damage after the blow show that the delay itself
    // fires once.
    config->mCanAttackRepeatEnemy = true;
    config->mBoomRes = kBoom;
    BattleBulletObjectData* bullet = Fire(config);
    Frame(0.25f);
    EXPECT_EQ(Hp(*unit), 1000);
    Frame(0.25f);
    EXPECT_EQ(Hp(*unit), 990);
    EXPECT_EQ(Count(BattleBaseObjectType::EFFECT), 1);
    Frames(4, 0.25f);
    EXPECT_EQ(Hp(*unit), 990);
    EXPECT_TRUE(bullet->mIsActive);
}

TEST_F(BulletHitTest, ADelayedProjectileArrivingAtItsPointStrikesThereAtOnce) {
    BattleUnitObjectData* unit = Enemy({2, 0, 0});
    auto config = Template();
    config->mBulletDamageType = BulletDamageType::Delay;
    // The delay cannot run out here: the default speed of 15 covers 3.75 in the frame, past the
    // point at 2, so arrival sets off the blow.
    config->mDelayDamageTime = 100;
    config->mIsMoveToTargetPos = true;
    config->mTargetPos = {2, 0};
    BattleBulletObjectData* bullet = Fire(config);
    Frame(0.25f);
    EXPECT_EQ(Hp(*unit), 990);
    EXPECT_FALSE(bullet->mIsActive);
}

TEST_F(BulletHitTest, OnlyPlayerProjectilesCountTowardsTheDamageTotals) {
    Enemy({0, 0, 0});
    Unit(Camp::PLAYER, {5, 0, 0});
    Fire(Still(), {0, 0, 0}, 12.7f, Camp::PLAYER);
    Fire(Still(), {5, 0, 0}, 30, Camp::ENEMY);
    Frame(0.1f);
    ASSERT_EQ(mWorld.mDps.size(), 1u);
    // Both shots carry the same skill name, so a counted enemy blow would make this 42. The total
    // takes whole numbers: 12.7 goes in as 12.
    EXPECT_EQ(mWorld.mDps["CommonShoot"], 12);
}

TEST_F(BulletHitTest, AHomingProjectileStrikesOnlyItsTarget) {
    BattleUnitObjectData* bystander = Enemy({0.1f, 0, 0});
    BattleUnitObjectData* target = Enemy({0.2f, 0, 0});
    auto config = Still();
    config->mIsAppointTargetEnemy = true;
    config->mStartSpeed = 0.0001f;
    BattleBulletObjectData* bullet = Fire(config);
    bullet->mTargetEnemy = target;
    Frame(0.1f);
    EXPECT_EQ(Hp(*bystander), 1000);
    EXPECT_EQ(Hp(*target), 990);
}

TEST_F(BulletHitTest, EnemyProjectilesStrikeThePlayersUnits) {
    BattleUnitObjectData* mine = Unit(Camp::PLAYER, {0, 0, 0});
    BattleUnitObjectData* theirs = Enemy({0, 0.1f, 0});
    Fire(Still(), {}, 10, Camp::ENEMY);
    Frame(0.1f);
    EXPECT_EQ(Hp(*mine), 990);
    EXPECT_EQ(Hp(*theirs), 1000);
}

TEST_F(BulletHitTest, TheCampListsKeepListOrderAndIgnoreAUnitOfNoCamp) {
    BattleUnitObjectData* first = Enemy({0, 0, 0});
    auto stray = std::make_unique<BattleUnitObjectData>();
    stray->mBaseType = BattleBaseObjectType::UNIT;
    stray->mCampType = static_cast<Camp>(0);
    mWorld.AddObject(std::move(stray));
    BattleUnitObjectData* second = Enemy({1, 0, 0});
    first->mIsActive = false;
    BattleUnitObjectData* third = Enemy({2, 0, 0});
    mWorld.RemoveInactive();
    EXPECT_EQ(mWorld.GetCampUnitList(Camp::ENEMY), (std::vector<BattleUnitObjectData*>{second, third}));
    EXPECT_TRUE(mWorld.GetCampUnitList(static_cast<Camp>(0)).empty());
}

TEST_F(BulletHitTest, ATemplateWithoutAViewIsSkippedWithALogLine) {
    auto config = Template();
    config->mBulletRes.clear();
    EXPECT_EQ(Fire(config), nullptr);
    EXPECT_TRUE(LogContains("子弹没有视图"));
    EXPECT_EQ(Count(BattleBaseObjectType::BULLET), 0);
    // The template still names no view, so this shot succeeds through the skill's default.
    mSkill.mDefaultBulletRes = kBullet;
    EXPECT_NE(Fire(config), nullptr);
}

TEST_F(BulletHitTest, CreationCompletesTheTemplateWithTheSkillDefaults) {
    mSkill.mDefaultBoomRes = kBoom;
    mSkill.mDefaultBulletScale = 2;
    mSkill.mDefaultBoomScale = -1;
    mSkill.mDefaultBoomAngleByBullet = true;
    mSkill.mIsBulletMoveDirWithCreater = true;
    auto config = Template();
    config->mStartDir = 10;
    config->mBoomScale = 3;
    config->mBattleObjectHierarchyType = BattleObjectHierarchyType::TOP_LAYER;
    BattleBulletObjectData* bullet = Fire(config, {}, 10, Camp::PLAYER, 80);
    // Defaults are written into the template passed in, not into a copy, which is why config is
    // read here.
    EXPECT_EQ(config->mBoomRes, kBoom);
    EXPECT_EQ(config->mBulletScale, 2);
    EXPECT_EQ(config->mBoomScale, 3);
    EXPECT_TRUE(config->mBoomAngleByBullet);
    // 80 from the firing direction plus the template's start direction of 10.
    EXPECT_EQ(bullet->mMoveDir, 90);
    EXPECT_EQ(bullet->mBelongSkill, "CommonShoot");
    EXPECT_EQ(bullet->mBattleObjectHierarchyType, BattleObjectHierarchyType::TOP_LAYER);
    EXPECT_EQ(bullet->GetBattleBaseObjectUnit()->mObj->GetTransform().localScale.x, 2);
}

TEST_F(BulletHitTest, ARandomStartDirectionIsDrawnFromItsRange) {
    auto config = Template();
    config->mIsRandomStartDir = true;
    config->mStartDir = 90;
    config->mStartDirRange = {-30, 30};
    // Scripted before Fire, since the draw is made during creation: 90 + 12.5.
    mWorld.BattleRandom().Script({12.5});
    EXPECT_EQ(Fire(config)->mMoveDir, 102.5f);
}

TEST_F(BulletHitTest, ThePoolHoldsNoMoreObjectsThanWereLiveAtOnce) {
    auto config = Template();
    config->mStartSpeed = 0;
    config->mDurationTime = 0.5f;
    size_t peak = 0;
    // A minute of fire: three projectiles every 0.25 s, each living 0.5 s.
    for (int frame = 0; frame < 64 * 60; ++frame) {
        // 16 frames of 1/64 s are 0.25 s, so two volleys overlap and 720 shots are fired in all.
        // Each has its own clone because creation writes into its template.
        if (frame % 16 == 0)
            for (int i = 0; i < 3; ++i) Fire(config->MakeClone());
        peak = std::max(peak, static_cast<size_t>(Count(BattleBaseObjectType::BULLET)));
        Frame(1.0f / 64);
        peak = std::max(peak, static_cast<size_t>(Count(BattleBaseObjectType::BULLET)));
    }
    // Growth with shots fired, not shots live, would break these bounds; the 2 leaves room for
    // units in the same list, such as the shooter.
    EXPECT_LE(mHost->mPool->Entries().size(), peak);
    EXPECT_LE(mHost->GetBattleUnitList().size(), peak);
    EXPECT_LE(mWorld.mList.size(), peak + 2);
}

}  // namespace
