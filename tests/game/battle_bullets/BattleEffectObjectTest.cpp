/*
 * Runs battle effects frame by frame and checks how long they live, what they follow, where their
 * objects come from and which world lists them. A view, BattleEffectObjectUnit, holds the scene
 * object, while the record it hands out through Effect holds the timers, the position and the
 * active flag. Tests set fields on the record, advance frames and then read both sides. Effects
 * are made by name, by object or through the world's CreateEffect.
 */
#include "battle/effects/BattleEffectObjectData.h"

#include <gtest/gtest.h>

#include "BulletBattle.h"
#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/units/BattleEffectSpawn.h"

namespace {

class BattleEffectObjectTest : public BulletBattle {
  protected:
    // The record pointer is taken before the view is moved into the scene, as the local view is
    // empty afterwards. Gives null when no view could be made.
    BattleEffectObjectData* Effect(const std::string& obj = kEffect) {
        std::unique_ptr<BattleEffectObjectUnit> view =
            BattleEffectObjectUnit::CreateEffectUnitByObj(obj, 0, 1);
        if (!view) return nullptr;
        BattleEffectObjectData* record = view->Effect();
        BattleEffectObjectUnit::AddToScene(std::move(view));
        return record;
    }
};

TEST_F(BattleEffectObjectTest, APlainEffectLivesThreeSecondsAfterItsAppearDelay) {
    BattleEffectObjectData* plain = Effect();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->mBaseType, BattleBaseObjectType::EFFECT);
    EXPECT_EQ(plain->mEffectType, 1);
    BattleEffectObjectData* late = Effect();
    // The delay comes before the lifetime: two frames of 0.25 use it up with the effect's own
    // timer still at 0. The plain effect therefore ends at 3 seconds and this one at 3.5.
    late->mAppearDelayTimer = 0.5f;
    Frame(0.25f);
    EXPECT_FALSE(late->GetBattleBaseObjectUnit()->mObj->IsActiveSelf());
    Frame(0.25f);
    EXPECT_EQ(late->mBattleEffectTimer, 0);
    // Brings the plain effect to 0.5 + 9 * 0.25 = 2.75 seconds, one frame short of its end.
    Frames(9, 0.25f);
    EXPECT_TRUE(plain->mIsActive);
    EXPECT_TRUE(late->GetBattleBaseObjectUnit()->mObj->IsActiveSelf());
    Frame(0.25f);
    EXPECT_FALSE(plain->mIsActive);
    Frame(0.25f);
    EXPECT_TRUE(late->mIsActive);
    Frame(0.25f);
    EXPECT_FALSE(late->mIsActive);
}

TEST_F(BattleEffectObjectTest, ABoundEffectFollowsItsObjectAndAStaticOneNeverAges) {
    BattleEffectObjectData* bound = Effect();
    engine::GameObject* anchor = engine::World::Instance().GetActiveScene().CreateObject("Anchor");
    bound->SetBindingObject(anchor);
    // Moved after the binding, so the position has to be picked up during the frame.
    anchor->GetTransform().localPosition = {2, 3, 0};
    Frame(0.1f);
    EXPECT_EQ(bound->mPos.x, 2);
    EXPECT_EQ(bound->mPos.y, 3);

    BattleEffectObjectData* still = Effect();
    still->EnterStaticState();
    // Five seconds, well past the three a plain effect lives.
    Frames(20, 0.25f);
    EXPECT_TRUE(still->mIsActive);
    EXPECT_EQ(still->mBattleEffectTimer, 0);
}

TEST_F(BattleEffectObjectTest, EffectsByNameComeFromThePoolAndByObjectWithoutPoolingAreFreshCopies) {
    auto view = std::make_unique<BattleEffectObjectUnit>();
    ASSERT_TRUE(view->InitByEffectName("Effect_Test", 30, 2, 1, false));
    EXPECT_EQ(view->Effect()->mEffectId, "Effect_Test");
    EXPECT_EQ(view->mObj->GetTransform().localRotation, 30);
    EXPECT_EQ(view->mObj->GetTransform().localScale.x, 2);
    EXPECT_EQ(view->mObj->GetParent(), mHost->GetGameObject());
    ASSERT_EQ(mHost->mPool->Entries().size(), 1u);
    // An effect made by name is pooled under its full prefab path.
    EXPECT_EQ(mHost->mPool->Entries()[0]->mKey, "Common/Battle/Prefab/Effect_Test.prefab");

    auto copy = std::make_unique<BattleEffectObjectUnit>();
    // With pooling off the view has no pool data and the pool gains no entry.
    ASSERT_TRUE(copy->InitByEffectObj(kEffect, 0, 1, 1, false, false));
    EXPECT_EQ(copy->mObjectPoolData, nullptr);
    EXPECT_EQ(mHost->mPool->Entries().size(), 1u);
    auto pooled = std::make_unique<BattleEffectObjectUnit>();
    ASSERT_TRUE(pooled->InitByEffectObj(kEffect, 0, 1, 1, true, false));
    // The pooled object gets an entry of its own under the short name, apart from the one made by
    // name. All three effects are listed in the world, pooled or not.
    EXPECT_EQ(mHost->mPool->Entries()[1]->mKey, "Effect_Test");
    EXPECT_EQ(mWorld.mList.size(), 3u);
}

TEST_F(BattleEffectObjectTest, ATypeOutsideTheTableMakesNothing) {
    for (int type : {0, 2, 3, 6, 7, 8}) {
        auto view = std::make_unique<BattleEffectObjectUnit>();
        EXPECT_FALSE(view->InitByEffectName("Effect_Test", 0, 1, type, false)) << type;
    }
    // A refused type must leave nothing behind, neither a listed record nor a pool entry.
    EXPECT_TRUE(mWorld.mList.empty());
    EXPECT_TRUE(mHost->mPool->Entries().empty());
}

TEST_F(BattleEffectObjectTest, TheBattleSpawnsAskedEffectsInPlace) {
    BattleEffectSpawn spawn;
    spawn.res = "Effect_Test";
    spawn.pos = {1, 2, 0};
    spawn.band = BattleObjectHierarchyType::BOTTOM_LAYER;
    spawn.facing = BattleObjectDirectionType::RIGHT;
    spawn.disappearTime = 1.5f;
    mWorld.CreateEffect(spawn);
    // The same request is repeated with an object in place of a name, and both must receive the
    // same placement and lifetime.
    spawn.res = kEffect;
    mWorld.CreateEffect(spawn);
    ASSERT_EQ(mHost->GetBattleUnitList().size(), 2u);
    for (const auto& view : mHost->GetBattleUnitList()) {
        const BattleBaseObjectData& record = *view->mBaseObjectData;
        EXPECT_EQ(record.mPos, engine::Vector3(1, 2, 0));
        EXPECT_EQ(record.mBattleObjectHierarchyType, BattleObjectHierarchyType::BOTTOM_LAYER);
        EXPECT_EQ(record.mCurDirection, BattleObjectDirectionType::RIGHT);
        EXPECT_EQ(static_cast<const BattleEffectObjectData&>(record).mNeedDisappearTime, 1.5f);
    }
}

TEST_F(BattleEffectObjectTest, FarmEffectsGoToTheFarmWorldWithItsOwnRecordClasses) {
    FakeBattleWorld farm;
    // Both worlds share one host, so only their record lists show where the effect went.
    farm.mHost = mHost;
    BattleWorld::Bind(BattleWorld::Slot::Farm, &farm);
    // A type local to this test, so the cast below succeeds only if the registered maker built the
    // record.
    struct GoldRecord : BattleEffectObjectData {};
    BattleEffectObjectUnit::RegisterEffectType(4, [] { return std::make_unique<GoldRecord>(); });
    auto view = std::make_unique<BattleEffectObjectUnit>();
    ASSERT_TRUE(view->InitByEffectName("Effect_Test", 0, 1, 4, true));
    EXPECT_EQ(farm.mList.size(), 1u);
    EXPECT_TRUE(mWorld.mList.empty());
    EXPECT_NE(dynamic_cast<GoldRecord*>(view->Effect()), nullptr);
    // Registration is static and would outlast the test, so the maker for type 4 is replaced with
    // null.
    BattleEffectObjectUnit::RegisterEffectType(4, nullptr);
}

}  // namespace
