/*
 * Checks projectiles that make others: children released at once, on a period or on a hit, and
 * copies that a contagious projectile spreads to units near the one it struck. Both kinds name the
 * projectile they came from as their creator, which is how the tests find them in the battle's
 * list. Chance is made repeatable by scripting the random source: draws are queued after firing
 * and before the frame that uses them, in the order they are taken.
 */
#include <gtest/gtest.h>

#include "BulletBattle.h"

namespace {

using Camp = BattleObjectCampType;

class BulletSpreadTest : public BulletBattle {
  protected:
    // A parent that releases one child on its first frame.
    static std::shared_ptr<CommonBulletConfig> Parent(float chance = 0) {
        auto parent = Template();
        parent->mStartSpeed = 0;
        parent->mIsUseTriggerBullets = true;
        parent->mTriggerBulletsType = TriggerBulletsType::Immediately;
        // A chance of 0 still releases the child, so the default suits the tests that are not
        // about chance.
        parent->mTriggerBulletsProbability = chance;
        auto child = std::make_shared<CommonBulletConfig>();
        child->mBulletRes = kChild;
        child->mStartSpeed = 0;
        child->mStartDir = 45;
        child->mOffsetX = 1;
        parent->mBullets->push_back(child);
        return parent;
    }
    // Matches by the creator's address alone, so it still answers for a parent that has ended.
    std::vector<BattleBulletObjectData*> Children(const BattleBulletObjectData* parent) const {
        std::vector<BattleBulletObjectData*> children;
        for (BattleBulletObjectData* bullet : Bullets())
            if (bullet->mCreater == parent) children.push_back(bullet);
        return children;
    }
    static float Damage(const BattleBulletObjectData& bullet) {
        return bullet.View()->mBattleHurtData->mDamage;
    }
};

TEST_F(BulletSpreadTest, ChildrenAreReleasedByTheirChance) {
    struct Case {
        float chance;
        std::vector<double> draws;
        size_t children;
    };
    // Chances of 0 and 1 both release. 0.25 is held against a draw on a scale of 10000: 2499 is
    // below 2500 and passes, 2500 is not.
    const Case cases[] = {{0, {}, 1}, {1, {}, 1}, {0.25f, {2499}, 1}, {0.25f, {2500}, 0}};
    for (const Case& c : cases) {
        BattleBulletObjectData* parent = Fire(Parent(c.chance), {2, 3, 0});
        // Drops draws left over from the case before, which could otherwise be taken first.
        mWorld.BattleRandom().ClearScript();
        for (double draw : c.draws) mWorld.BattleRandom().Script({draw});
        Frame(0.1f);
        const auto children = Children(parent);
        ASSERT_EQ(children.size(), c.children) << c.chance;
        parent->mIsActive = false;
        if (children.empty()) continue;
        const BattleBulletObjectData& child = *children[0];
        EXPECT_EQ(child.mPos.x, 3);
        EXPECT_EQ(child.mPos.y, 3);
        EXPECT_EQ(child.mMoveDir, 45);
        EXPECT_EQ(child.mCampType, Camp::PLAYER);
        EXPECT_EQ(child.mBelongSkill, "CommonShoot");
        ASSERT_NE(child.mOwnedSkillConfig, nullptr);
        EXPECT_EQ(child.mOwnedSkillConfig->mDefaultBulletScale, -1);
        // The child flies from a template of its own, so filling that in leaves the entry in the
        // parent's list alone.
        EXPECT_NE(child.mCommonBulletConfig, (*parent->mCommonBulletConfig->mBullets)[0]);
    }
}

TEST_F(BulletSpreadTest, AChildDealsItsRateOfTheParentsBlowRoundedUp) {
    struct Case {
        float rate;
        float damage;
    };
    // 1.5 x 10 is 15; a rate of 0 counts as none and passes on the full 10; 0.33 x 10 is 3.3,
    // rounded up to 4.
    const Case cases[] = {{1.5f, 15}, {0, 10}, {0.33f, 4}};
    for (const Case& c : cases) {
        auto config = Parent();
        (*config->mBullets)[0]->mAdditionalDamageRate = c.rate;
        BattleBulletObjectData* parent = Fire(config, {}, 10);
        Frame(0.1f);
        const auto children = Children(parent);
        ASSERT_EQ(children.size(), 1u);
        EXPECT_EQ(Damage(*children[0]), c.damage) << c.rate;
        EXPECT_NE(children[0]->View()->mBattleHurtData, parent->View()->mBattleHurtData);
        parent->mIsActive = false;
    }
}

TEST_F(BulletSpreadTest, AChainChildIsStretchedFromItsCreatorToItself) {
    auto config = Parent();
    CommonBulletConfig& child = *(*config->mBullets)[0];
    child.mIsChainMode = true;
    child.mOffsetX = 0;
    child.mOffsetY = 5;
    BattleBulletObjectData* parent = Fire(config);
    Frame(0.1f);
    const auto children = Children(parent);
    ASSERT_EQ(children.size(), 1u);
    // The child sits 5 above its parent and faces back down to it, at 270, in spite of its start
    // direction of 45. The distance of 5 comes out as a scale of 0.5.
    EXPECT_FLOAT_EQ(children[0]->mMoveDir, 270);
    EXPECT_FLOAT_EQ(children[0]->View()->mObj->GetTransform().localScale.x, 0.5f);
}

TEST_F(BulletSpreadTest, AnAimingChildTurnsToTheNearestUnitOfTheOtherCamp) {
    for (Camp camp : {Camp::PLAYER, Camp::ENEMY}) {
        const float side = camp == Camp::PLAYER ? 1.0f : -1.0f;
        // In the second pass the player's shooter from the first is a candidate too, 50 away, so
        // this unit has to win by being nearer.
        BattleUnitObjectData* foe = Unit(BattleWorld::GetEnemyCampType(camp), {1, side * 3, 0});
        auto config = Parent();
        CommonBulletConfig& child = *(*config->mBullets)[0];
        child.mIsAutoAimTarget = true;
        child.mIsStartPosByAimTarget = true;
        child.mOffsetX = 0.5f;
        BattleBulletObjectData* parent = Fire(config, {}, 10, camp);
        Frame(0.1f);
        const auto children = Children(parent);
        ASSERT_EQ(children.size(), 1u);
        // The offset counts from the target, not from the parent: 1 + 0.5.
        EXPECT_EQ(children[0]->mPos.x, 1.5f);
        EXPECT_EQ(children[0]->mPos.y, foe->mPos.y);
        parent->mIsActive = false;
        foe->mIsActive = false;
        Frame(0);
    }
}

TEST_F(BulletSpreadTest, IntervalChildrenComeOncePerPeriodAndHitChildrenWhenTheLastHitLands) {
    auto config = Parent();
    config->mTriggerBulletsType = TriggerBulletsType::Interval;
    config->mTriggerBulletsIntervalTime = 0.5f;
    BattleBulletObjectData* parent = Fire(config);
    // Four frames make 1 s, which holds two periods of 0.5 s.
    Frames(4, 0.25f);
    EXPECT_EQ(Children(parent).size(), 2u);
    parent->mIsActive = false;

    Enemy({5, 0, 0});
    auto hitter = Parent();
    hitter->mTriggerBulletsType = TriggerBulletsType::Hit;
    // Fired on top of the enemy, so the first frame strikes, uses up the default hit count and
    // releases the child, all before the shot is looked up below.
    BattleBulletObjectData* shot = Fire(hitter, {5, 0, 0});
    Frame(0.1f);
    EXPECT_FALSE(shot->mIsActive);
    EXPECT_EQ(Children(shot).size(), 1u);
}

class BulletContagionTest : public BulletSpreadTest {
  protected:
    void SetUp() override {
        BulletSpreadTest::SetUp();
        mSkill.mBullets.push_back(Template());
        mSkill.mIsStartWithCreater = true;
    }
    // Both numbers are generations: below minNum the spread ignores its draw, and from maxNum on
    // there is no copy. With both chances at 0.5 a draw of 5000 still passes, unlike the release
    // of children, where a draw equal to the threshold fails.
    static std::shared_ptr<CommonBulletConfig> Spreading(int minNum, int maxNum) {
        auto config = Template();
        config->mStartSpeed = 0;
        config->mIsContagionMode = true;
        config->mCanContagionMinNum = minNum;
        config->mCanContagionMaxNum = maxNum;
        config->mContagionProbability = 0.5f;
        config->mContagionRange = 3;
        config->mContagionTargetNum = 2;
        config->mContagionDivisionProbability = 0.5f;
        return config;
    }
};

TEST_F(BulletContagionTest, TheFirstGenerationsAlwaysSpreadAndLaterOnesByChance) {
    struct Case {
        int generation;
        std::vector<double> draws;  // spread draw, then one per candidate
        size_t copies;
    };
    const Case cases[] = {
        {0, {9999, 1, 1}, 2},     // below the minimum: spreads whatever the draw
        {1, {9999, 1, 1}, 2},     // still below
        {2, {5000, 1, 1}, 2},     // from the minimum on: 5000 <= 0.5 x 10000
        {2, {5001}, 0},           // and not above it
        {0, {1, 5001, 5000}, 1},  // a candidate whose draw fails is not served
        {3, {}, 0},               // no copy beyond the last generation
    };
    for (const Case& c : cases) {
        // This enemy takes the hit; those at 1 and 2 are out of contact but within the spread
        // range of 3, which makes them the candidates for the later draws.
        Enemy({0.1f, 0, 0}, 1000);
        Enemy({1, 0, 0});
        Enemy({2, 0, 0});
        auto config = Spreading(2, 3);
        BattleBulletObjectData* bullet = Fire(config, {0.1f, 0, 0});
        bullet->mAlreadyContagionNum = c.generation;
        mWorld.BattleRandom().ClearScript();
        for (double draw : c.draws) mWorld.BattleRandom().Script({draw});
        Frame(0.1f);
        const auto copies = Children(bullet);
        EXPECT_EQ(copies.size(), c.copies) << c.generation;
        for (BattleBulletObjectData* copy : copies) {
            EXPECT_EQ(copy->mAlreadyContagionNum, c.generation + 1);
            // A copy starts with the units struck so far, so the record of who was hit passes down
            // the generations.
            EXPECT_EQ(copy->mAlreadyAttackUnit, bullet->mAlreadyAttackUnit);
            if (copy->View() && bullet->View()) {
                EXPECT_EQ(copy->View()->mBattleHurtData, bullet->View()->mBattleHurtData);
            }
            copy->mIsActive = false;
        }
        // The enemies of this case lie on y = 0. The shooters stand at 50 either way and must
        // stay, because the fixture keeps pointers to them for later shots.
        for (BattleBaseObjectData* object : mWorld.mList)
            if (object->mBaseType == BattleBaseObjectType::UNIT && object->mPos.y == 0)
                object->mIsActive = false;
        Frame(0);
    }
}

TEST_F(BulletContagionTest, EnemyProjectilesSpreadToThePlayersUnits) {
    BattleUnitObjectData* first = Unit(Camp::PLAYER, {0, 0, 0});
    Unit(Camp::PLAYER, {1, 0, 0});
    // A unit of the firing camp, about 0.71 away and inside the range: it would be a second
    // candidate if camps were not told apart.
    Enemy({0.5f, 0.5f, 0});
    BattleBulletObjectData* bullet = Fire(Spreading(1, 3), {}, 10, Camp::ENEMY);
    mWorld.BattleRandom().Script({1, 1});
    Frame(0.1f);
    EXPECT_EQ(Hp(*first), 990);
    const auto copies = Children(bullet);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->mCampType, Camp::ENEMY);
}

}  // namespace
