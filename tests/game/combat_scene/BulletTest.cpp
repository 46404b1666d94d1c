/*
 * Checks how bullets fly, arrive, hit units or walls and end, with the scene stepped by hand. Some
 * tests put a bullet component on a bare object through MakeBullet; others call Fire, which builds
 * a whole BulletEntity from a template that WriteTemplate must have written before. Both routes
 * record arrivals in mArrivals, and Fire records unit hits in mHits too, so a test steps frames
 * and then reads these lists. A flight needs InitBullet, then Emit, then frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatSceneFixture.h"
#include "combat_framework/BulletCollider.h"
#include "combat_framework/BulletEntity.h"
#include "combat_framework/BulletInertialTracking.h"
#include "combat_framework/BulletNormal.h"
#include "combat_framework/MasterEntity.h"
#include "engine/physics/BoxShape2D.h"
#include "framework/MathHelper.h"

namespace {

using Vorn::Combat::BulletConfig;
using Vorn::Combat::BulletEntity;
using Vorn::Combat::GroupType;
using Vorn::Combat::UnitEntity;
using Vorn::Combat::UnitViewBase;

// The expected positions below rest on this length: a bullet moves 0.2 units in one such frame,
// which is 4 units a second.
constexpr float kFrame = 0.05f;

// A view with a radius of its own, as a model config would give.
class BulletTargetView : public UnitViewBase {
  public:
    float GetRaduis() const override { return 0.5f; }
};

// The trigger shape and its listener sit on a child, while the bullet component is on the root.
// The radius of 0.2 decides how far from a wall the orb's centre is on contact.
const char* kOrb = R"({"components": [{"class": "BulletCollider"}],
  "children": [{"name": "Trigger", "components": [{"class": "CircleShape2D", "radius": 0.2, "isTrigger": true},
                                                  {"class": "CollisionListener2D"}]}]})";
// With neither shape nor listener, an arrow touches nothing on its way and ends by reaching its
// aim.
const char* kArrow = R"({"components": [{"class": "BulletNormal"}]})";

class BulletTest : public combat_scene_test::SceneTest {
  protected:
    // Makes a bullet with no BulletEntity behind it, so a test can look at the component's own
    // movement. The caller still has to call InitBullet and Emit.
    template <typename Bullet>
    Bullet* MakeBullet(engine::Vector3 at) {
        engine::GameObject* object = Scene().CreateObject("bullet");
        object->GetTransform().localPosition = at;
        auto* bullet = object->AddComponent<Bullet>();
        bullet->OnCompleted = [this](UnitEntity* unit, engine::Vector3 point) {
            mArrivals.push_back({unit, point});
        };
        return bullet;
    }
    static BulletConfig Config(const std::string& res = "") {
        BulletConfig config;
        config.mBulletRes = res;
        return config;
    }
    // Builds a unit entity straight from the fixture's data asset, without placing a view in the
    // scene. The tests need it just for its group, which decides whose side the bullet is on.
    UnitEntity* Creator(GroupType group) {
        auto* unit = Vorn::Combat::Entity::Create<UnitEntity>(
            static_cast<const Vorn::Combat::UnitDataObject*>(&mAsset));
        unit->mGroupType = group;
        return unit;
    }
    // A bullet entity from a template, counting what it reports.
    BulletEntity* Fire(const std::string& res, float targetX, int maxHits, UnitEntity* target = nullptr) {
        auto* entity = Vorn::Combat::Entity::Create<BulletEntity>();
        // Both subscriptions are in place before InitBullet and Emit, so no report of the flight
        // can be missed.
        entity->OnCompleted.Subscribe([this](UnitEntity* unit, engine::Vector3 point) {
            mArrivals.push_back({unit, point});
        });
        entity->OnCollisionUnit.Subscribe(
            [this](UnitEntity* unit, engine::Vector3) { mHits.push_back(unit); });
        // The shot starts at the origin, comes from SelfTeam and is meant for EnemyTeam. A maxHits
        // of 0 sets no limit, and target may be null, in which case the bullet flies to targetX.
        entity->InitBullet(Config(res), {0, 0, 0}, Creator(GroupType::SelfTeam), target, {targetX, 0, 0},
                           GroupType::EnemyTeam, maxHits);
        entity->Emit();
        return entity;
    }
    float X(const Vorn::Combat::BulletBase* bullet) const {
        return bullet->GetGameObject()->GetWorldPosition().x;
    }

    // The unit is null when the bullet ended at a point or a wall and not on a living target.
    struct Arrival {
        UnitEntity* unit;
        engine::Vector3 point;
    };
    std::vector<Arrival> mArrivals;
    // Hits of successive shots pile up here, so a test that fires twice clears the list in
    // between.
    std::vector<UnitEntity*> mHits;
};

// Five frames of 0.2 bring x to 1.0, and the sixth finds 0.15 left and lands exactly instead of
// overshooting to 1.2. The target's height of 0.3 does not slow the movement along x.
TEST_F(BulletTest, StraightBulletMovesOnFrameTimeAndLandsOnItsTarget) {
    auto* bullet = MakeBullet<Vorn::Combat::BulletCollider>({0, 0, 0});
    bullet->InitBullet(Config(), {0, 0, 0}, nullptr, nullptr, {1.15f, 0.3f, 0}, GroupType::EnemyTeam);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(X(bullet), 0) << "nothing moves before Emit";
    bullet->Emit();
    Step(1, kFrame);
    EXPECT_NEAR(X(bullet), 0.2f, 1e-5f);
    Step(4, kFrame);
    EXPECT_NEAR(X(bullet), 1.0f, 1e-5f);
    EXPECT_TRUE(mArrivals.empty());
    Step(1, kFrame);  // 0.15 left, below one step
    ASSERT_EQ(mArrivals.size(), 1u);
    EXPECT_EQ(bullet->GetGameObject()->GetWorldPosition(), (engine::Vector3{1.15f, 0.3f, 0}))
        << "lands exactly on the target point, height included";
}

TEST_F(BulletTest, BattleTimeScaleSpeedsTheFlightAndAPauseHoldsIt) {
    // Doubling the battle's time scale doubles the step from 0.2 to 0.4 a frame.
    mContext->mTimeScale = 2;
    auto* bullet = MakeBullet<Vorn::Combat::BulletCollider>({0, 0, 0});
    bullet->InitBullet(Config(), {0, 0, 0}, nullptr, nullptr, {5, 0, 0}, GroupType::EnemyTeam);
    bullet->Emit();
    Step(1, kFrame);
    EXPECT_NEAR(X(bullet), 0.4f, 1e-5f);
    mContext->StartBattle();
    mContext->PasueBattle();
    // Sixty frames at 0.4 would cover 24 units, far beyond the target at 5, so a bullet that
    // ignored the pause would show up as an arrival too.
    Step(60, kFrame);
    EXPECT_NEAR(X(bullet), 0.4f, 1e-5f) << "holds still while the battle is paused";
    EXPECT_TRUE(mArrivals.empty());
    mContext->ResumeBattle();
    Step(1, kFrame);
    EXPECT_NEAR(X(bullet), 0.8f, 1e-5f);
}

TEST_F(BulletTest, AimedBulletArrivesWithinRadiusPlusStepOnTheUnit) {
    engine::GameObject* object = Scene().CreateObject("target");
    object->GetTransform().localPosition = {2, 0, 0};
    auto* view = object->AddComponent<BulletTargetView>();
    view->mUnitData = &mAsset;
    view->mGroupType = GroupType::EnemyTeam;
    Step(1, kFrame);
    auto* bullet = MakeBullet<Vorn::Combat::BulletNormal>({0, 0, 0});
    // The point at 9 is a decoy: with a target unit given, the bullet has to go for the unit at 2.
    bullet->InitBullet(Config(), {0, 0, 0}, nullptr, UnitOf(view), {9, 0, 0}, GroupType::EnemyTeam);
    bullet->Emit();
    Step(7, kFrame);
    EXPECT_TRUE(mArrivals.empty()) << "0.8 from the centre is not yet within 0.5 + 0.2";
    Step(1, kFrame);
    ASSERT_EQ(mArrivals.size(), 1u);
    EXPECT_EQ(mArrivals[0].unit, UnitOf(view));
    EXPECT_FLOAT_EQ(X(bullet), 2) << "placed on the unit's position";
}

TEST_F(BulletTest, TrackingBulletTurnsAtItsRateAndGivesUpAfterItsRange) {
    auto* bullet = MakeBullet<Vorn::Combat::BulletInertialTracking>({0, 0, 0});
    bullet->mIsDirection = false;
    // The target lies straight behind the bullet, so it has to turn. The first 5° go clockwise,
    // which reads as 355 and not as -5.
    bullet->InitBullet(Config(), {0, 0, 0}, nullptr, nullptr, {-100, 0, 0}, GroupType::EnemyTeam);
    bullet->Emit();
    Step(1, kFrame);
    EXPECT_NEAR(MathHelper::GetRotation(*bullet->GetGameObject()), 355, 1e-3f) << "100° a second, 5° a frame";
    int frames = 1;
    // At 0.2 a frame the range of 20 is used up after about 100 frames; the cap of 200 keeps a
    // bullet that never gives up from hanging the test.
    while (mArrivals.empty() && frames < 200) {
        Step(1, kFrame);
        ++frames;
    }
    ASSERT_EQ(mArrivals.size(), 1u);
    EXPECT_GT(bullet->mMoveLength, 20);
    // The flight ends on the first step beyond 20, so the length may exceed it by one step of 0.2
    // at most, plus rounding.
    EXPECT_LE(bullet->mMoveLength, 20.2f + 1e-3f);
    EXPECT_GT(X(bullet), -25) << "gave up short of the target";
}

// The given group is written from the creator's point of view. For an enemy creator SelfTeam and
// EnemyTeam change places and NeutralTeam stays, while both sides together come out as SelfTeam
// alone. A SelfTeam creator's groups are left as given.
TEST_F(BulletTest, EnemyCreatorsBulletsHitTheOtherSide) {
    struct Case {
        GroupType creator, given, affected;
    };
    const GroupType both = GroupType::SelfTeam | GroupType::EnemyTeam;
    const Case cases[] = {
        {GroupType::EnemyTeam, GroupType::EnemyTeam, GroupType::SelfTeam},
        {GroupType::EnemyTeam, GroupType::SelfTeam, GroupType::EnemyTeam},
        {GroupType::EnemyTeam, both, GroupType::SelfTeam},
        {GroupType::EnemyTeam, GroupType::EnemyTeam | GroupType::NeutralTeam,
         GroupType::SelfTeam | GroupType::NeutralTeam},
        {GroupType::SelfTeam, GroupType::EnemyTeam, GroupType::EnemyTeam},
        {GroupType::SelfTeam, GroupType::SelfTeam, GroupType::SelfTeam},
    };
    for (const Case& c : cases) {
        auto* bullet = MakeBullet<Vorn::Combat::BulletNormal>({0, 0, 0});
        bullet->InitBullet(Config(), {}, Creator(c.creator), nullptr, {1, 0, 0}, c.given);
        EXPECT_EQ(bullet->mAffectGroupType, c.affected)
            << static_cast<int>(c.creator) << " " << static_cast<int>(c.given);
    }
}

TEST_F(BulletTest, HitLimitEndsTheBulletWithoutCompletionAndZeroMeansNone) {
    WriteTemplate("Orb.prefab", kOrb);
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) PlaceUnit(GroupType::EnemyTeam, x, 0.3f);
    PlaceUnit(GroupType::SelfTeam, 5, 0.3f);  // a friend is passed through
    Step(1, kFrame);
    // Four enemies stand in the path, but the third hit uses up the limit, so the bullet ends near
    // 3 and reports no arrival.
    BulletEntity* limited = Fire("Orb.prefab", 8, 3);
    Advance(3, kFrame);
    EXPECT_TRUE(limited->IsDisposed);
    EXPECT_EQ(mHits.size(), 3u);
    EXPECT_TRUE(mArrivals.empty());
    EXPECT_FALSE(limited->mBulletObj) << "its object went with it";

    mHits.clear();
    BulletEntity* unlimited = Fire("Orb.prefab", 8, 0);
    // Flying 8 units at 4 a second takes 2 seconds, so 3 are enough to reach the end.
    Advance(3, kFrame);
    EXPECT_TRUE(unlimited->IsDisposed);
    EXPECT_EQ(mHits.size(), 4u);
    ASSERT_EQ(mArrivals.size(), 1u);
    EXPECT_FLOAT_EQ(mArrivals[0].point.x, 8);
}

TEST_F(BulletTest, WallCompletesTheBulletWhereItIs) {
    WriteTemplate("Orb.prefab", kOrb);
    engine::GameObject* wall = Scene().CreateObject("wall");
    wall->SetTag("Wall");
    wall->GetTransform().localPosition = {3, 0, 0};
    // The box spans 2.8 to 3.2 and the orb's radius is 0.2, so they touch with the orb's centre
    // near 2.6. The bounds below allow for the length of a frame's step.
    wall->AddComponent<engine::BoxShape2D>()->size = {0.4f, 4};
    BulletEntity* entity = Fire("Orb.prefab", 8, 3);
    Advance(2, kFrame);
    EXPECT_TRUE(entity->IsDisposed);
    ASSERT_EQ(mArrivals.size(), 1u);
    EXPECT_EQ(mArrivals[0].unit, nullptr);
    EXPECT_GT(mArrivals[0].point.x, 2.4f);
    EXPECT_LT(mArrivals[0].point.x, 3.0f);
    EXPECT_TRUE(LogContains("弹丸撞到墙"));
}

TEST_F(BulletTest, TargetDestroyedInFlightLeavesTheBulletOnItsLastPoint) {
    WriteTemplate("Arrow.prefab", kArrow);
    UnitViewBase* view = PlaceUnit(GroupType::EnemyTeam, 4);
    Step(1, kFrame);
    UnitEntity* target = UnitOf(view);
    // The fallback point is 9 and the unit stands at 4, so the arrival's x tells which of them the
    // bullet kept after losing its target.
    BulletEntity* entity = Fire("Arrow.prefab", 9, 1, target);
    Step(5, kFrame);
    Vorn::Combat::Entity::Destroy(target);  // its view object goes with it
    Advance(3, kFrame);
    EXPECT_TRUE(entity->IsDisposed);
    ASSERT_EQ(mArrivals.size(), 1u);
    EXPECT_EQ(mArrivals[0].unit, nullptr) << "the target counts as none";
    EXPECT_FLOAT_EQ(mArrivals[0].point.x, 4) << "the last point it aimed at";
}

TEST_F(BulletTest, ArrivalAfterTheLastHitIsIgnored) {
    WriteTemplate("Orb.prefab", kOrb);
    UnitViewBase* view = PlaceUnit(GroupType::EnemyTeam, 3);
    Step(1, kFrame);
    BulletEntity* entity = Fire("Orb.prefab", 8, 1);
    // Taken before the hit, because the entity lets go of its bullet object when it is disposed.
    Vorn::Combat::BulletBase* bullet = entity->mBulletObj.Get();
    // Within one frame: the last allowed hit, then the object (freed only at the frame's end)
    // arrives and touches the unit again.
    bullet->OnCollisionUnitEnter(UnitOf(view), {});
    ASSERT_TRUE(entity->IsDisposed);
    // Neither call may add a report, since the entity has already ended: mArrivals stays empty and
    // mHits keeps its single entry.
    bullet->Arrived();
    bullet->OnCollisionUnitEnter(UnitOf(view), {});
    EXPECT_TRUE(mArrivals.empty());
    EXPECT_EQ(mHits, std::vector<UnitEntity*>{UnitOf(view)});
}

}  // namespace
