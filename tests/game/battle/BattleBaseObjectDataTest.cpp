/*
 * Checks the plain data record of a battle object: the way an angle makes it face, its starting
 * values, its position operations and its link to a scene object. Most tests use a bare record;
 * the binding test needs the engine fixture because it creates and destroys a real object in the
 * active scene.
 */
#include "battle/units/BattleBaseObjectData.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/EngineTest.h"

namespace {

using Dir = BattleObjectDirectionType;

TEST(BattleBaseObjectData, FacingByAngle) {
    // Both edges, 90 and 270, belong to the right, and the left is the open range between them.
    // The angle may be negative or a full turn: -45 and 360 both face right.
    const std::pair<float, Dir> cases[] = {{0, Dir::RIGHT},   {90, Dir::RIGHT},       {90.0001f, Dir::LEFT},
                                           {180, Dir::LEFT},  {269.9999f, Dir::LEFT}, {270, Dir::RIGHT},
                                           {360, Dir::RIGHT}, {-45, Dir::RIGHT}};
    for (auto [angle, facing] : cases) {
        BattleBaseObjectData data;
        data.ChangeDirectionByAngle(angle);
        EXPECT_EQ(data.mCurDirection, facing) << angle;
    }
}

TEST(BattleBaseObjectData, FreshRecordDefaults) {
    BattleBaseObjectData data;
    EXPECT_TRUE(data.mIsActive);
    EXPECT_FALSE(data.mIsHide);
    EXPECT_EQ(data.mCurDirection, Dir::LEFT);
    EXPECT_EQ(data.mUniqueKey, 1);
    EXPECT_EQ(data.mBattleObjectHierarchyType, BattleObjectHierarchyType::DEFAULT);
    EXPECT_EQ(static_cast<int>(data.mBaseType), 0);
    EXPECT_EQ(static_cast<int>(data.mCampType), 0);
    EXPECT_FALSE(data.mIsInitFinish);
}

TEST(BattleBaseObjectData, PositionOperations) {
    BattleBaseObjectData data;
    data.SetPos({1, 2, 3});
    data.SetPosWithOutZ({4, 5, 9});
    EXPECT_EQ(data.mPos, (engine::Vector3{4, 5, 3}));
    data.ChangePosWithOutZ({1, 1, 1});
    EXPECT_EQ(data.mPos, (engine::Vector3{5, 6, 3}));
    data.SetPosX(1);  // adds
    data.SetPosY(-1);
    data.ChangePosZ(2);
    EXPECT_EQ(data.mPos, (engine::Vector3{6, 5, 5}));
    // Unlike the x and y setters this one assigns: adding -1 to 5 would give 4.
    data.SetPosZ(-1);
    EXPECT_EQ(data.mPos.z, -1);
    data.EnterStaticState();
    EXPECT_TRUE(data.mIsStatic);
    data.CancelStaticState();
    EXPECT_FALSE(data.mIsStatic);
    EXPECT_FLOAT_EQ(data.GetMoveSpeed(), 0.3f);
}

TEST(BattleBaseObjectData, MoveAnglePointsFromObjectToTarget) {
    // A target straight along +x gives 360, not 0, so code that compares angles must accept a full
    // turn.
    EXPECT_FLOAT_EQ(BattleBaseObjectData::GetMoveAngle({0, 0, 0}, {1, 0, 0}), 360);
    EXPECT_FLOAT_EQ(BattleBaseObjectData::GetMoveAngle({0, 0, 0}, {0, 1, 0}), 90);
    EXPECT_FLOAT_EQ(BattleBaseObjectData::GetMoveAngle({0, 0, 0}, {-1, 0, 0}), 180);
    EXPECT_FLOAT_EQ(BattleBaseObjectData::GetMoveAngle({0, 0, 0}, {0, -1, 0}), 270);
}

class BindingTest : public testing_support::EngineTest {};

TEST_F(BindingTest, FollowsTheBoundObjectUntilItIsDestroyed) {
    engine::GameObject* obj = engine::World::Instance().GetActiveScene().CreateObject("Bound");
    obj->SetWorldPosition({3, 4, 7});
    BattleBaseObjectData data;
    // The record's own z of 1 must survive the update, since the object's z of 7 is not copied.
    data.SetPos({0, 0, 1});
    data.SetBindingObject(obj);
    data.UpdateBindingPos(0.1f);
    EXPECT_EQ(data.mPos, (engine::Vector3{3, 4, 1}));
    engine::World::Instance().Destroy(obj);
    data.SetPos({9, 9, 9});
    data.UpdateBindingPos(0.1f);
    EXPECT_EQ(data.mPos, (engine::Vector3{9, 9, 9}));
}

}  // namespace
