/*
 * Checks how finders turn a reason and a choice into a unit, a position or an angle, first against
 * a filled ExecData and then through the GameFunction calls that are given the units directly. Two
 * units at x 1 and x 5 stand in for the two sides of each reason, so a wrong pick shows as the
 * wrong pointer or the wrong x. The last test asks the AI conditions, which take their input as
 * std::any.
 */
#include "combat_framework/ExecData.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/DirectionFinder.h"
#include "combat_framework/GameFunction.h"
#include "combat_framework/PositionFinder.h"
#include "framework/MathHelper.h"
#include "skill_assets/combat/AICondition_EnnemyDist.h"
#include "skill_assets/combat/AICondition_TargetDist.h"
#include "skill_assets/combat/AICondition_TargetNull.h"
#include "skill_assets/combat/UnitFinder.h"

namespace {

using Vorn::Combat::ActionExcutionReason;
using Vorn::Combat::DirectionFinder;
using Vorn::Combat::DirectionType;
using Vorn::Combat::ExecData;
using Vorn::Combat::GroupType;
using Vorn::Combat::PositionFinder;
using Vorn::Combat::PositionFinderType;
using Vorn::Combat::UnitEntity;
using Vorn::Combat::UnitFinder;

// mA fills the acting slot of each reason and mB the other one: executor, releasing and bound unit
// against input, attacked and triggering unit. Choice 0 therefore means mA and choice 1 means mB,
// whichever reason is used.
class FinderTest : public combat_test::UnitTest {
  protected:
    void SetUp() override {
        UnitTest::SetUp();
        mA = Place(GroupType::SelfTeam, 1);
        mB = Place(GroupType::EnemyTeam, 5);
        mData.mBehaviorExcutorUnit = mA;
        mData.mBehaviorInputUnit = mB;
        mData.mSkillReleaseUnit = mA;
        mData.mSkillAttackedUnit = mB;
        mData.mBuffBindUnit = mA;
        mData.mBuffTriggerUnit = mB;
    }
    // The same number goes into all three choice fields, so the result depends on the reason alone
    // to say which of them is read.
    static std::shared_ptr<UnitFinder> Finder(ActionExcutionReason reason, int choice) {
        auto finder = std::make_shared<UnitFinder>(reason);
        finder->mBehaviorSelectUnitType = static_cast<Vorn::Combat::BehaviorSelectUnitType>(choice);
        finder->mSkillReleaseSelectUnitType = static_cast<Vorn::Combat::SkillReleaseSelectUnitType>(choice);
        finder->mBuffSelectUnitType = static_cast<Vorn::Combat::BuffSelectUnitType>(choice);
        return finder;
    }

    UnitEntity* mA = nullptr;
    UnitEntity* mB = nullptr;
    ExecData mData;
};

TEST_F(FinderTest, UnitFindersChooseBySlotAndReason) {
    struct Case {
        const char* name;
        ActionExcutionReason reason;
        int choice;
        bool fixed;
        bool expectB;
        bool expectNone;
    };
    // The last two rows belong together: without a reason no slot is chosen and the answer is
    // null, yet a fixed unit is returned even then.
    const std::vector<Case> cases = {
        {"behaviour executor", ActionExcutionReason::Behavior, 0, false, false, false},
        {"behaviour target", ActionExcutionReason::Behavior, 1, false, true, false},
        {"releasing unit", ActionExcutionReason::SkillRelease, 0, false, false, false},
        {"attacked unit", ActionExcutionReason::SkillRelease, 1, false, true, false},
        {"bound unit", ActionExcutionReason::Buff, 0, false, false, false},
        {"triggering unit", ActionExcutionReason::Buff, 1, false, true, false},
        {"no reason", ActionExcutionReason::None, 1, false, false, true},
        {"a fixed unit whatever the reason", ActionExcutionReason::None, 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto finder = Finder(c.reason, c.choice);
        if (c.fixed) finder->mSpecifyUnit = mB;
        UnitEntity* expected = c.expectNone ? nullptr : c.expectB ? mB : mA;
        EXPECT_EQ(mData.GetUnit(finder.get()), expected);
    }
    EXPECT_EQ(mData.GetUnit(nullptr), nullptr);
}

TEST_F(FinderTest, PositionsAndDirections) {
    PositionFinder input(ActionExcutionReason::Behavior);
    input.mPositionFinderType = PositionFinderType::Input;
    mData.mInputPoint = {3, 4, 0};
    // The offset pushes the point 2 units along the direction finder's angle. The expected values
    // are built from MathHelper's own vector for 0 degrees, so they hold whichever axis that angle
    // points along.
    input.mOffsetPositionFinder.Enable = true;
    input.mOffsetPositionFinder.mOffsetLength = 2;
    auto zero = std::make_shared<DirectionFinder>();
    zero->mDirectionType = DirectionType::TwoDotDirection;  // without its points: 0 degrees
    input.mOffsetPositionFinder.mOffsetDirectionFinder = zero;
    const engine::Vector3 along = MathHelper::GetDirectionByRotation(0);
    const engine::Vector3 pushed = mData.GetPosition(mA, input);
    EXPECT_FLOAT_EQ(pushed.x, 3 + 2 * along.x);
    EXPECT_FLOAT_EQ(pushed.y, 4 + 2 * along.y);
    EXPECT_FLOAT_EQ(pushed.z, 0 + 2 * along.z);

    PositionFinder unitPosition;
    unitPosition.mPositionFinderType = PositionFinderType::UnitPosition;
    // Reason Buff with choice 1 is the triggering unit, mB, which stands at x 5.
    unitPosition.mUnitFinder = Finder(ActionExcutionReason::Buff, 1);
    EXPECT_FLOAT_EQ(mData.GetPosition(mA, unitPosition).x, 5);

    DirectionFinder towards;
    towards.mDirectionType = DirectionType::InputDirection;
    towards.mAngelOffset = 10;
    mA->SetRotation(30);
    // With the target on the unit itself there is no direction to compute, so the facing of 30 is
    // used and the offset of 10 is still added, giving 40.
    mData.mInputPoint = mA->mPosition();
    EXPECT_FLOAT_EQ(mData.GetDirection(mA, towards), 40);  // on its own position: its facing
    // mA stands at (1, 0, 0), so the way to this point is (0, 5, 0), the vector turned into an
    // angle below.
    mData.mInputPoint = {1, 5, 0};
    EXPECT_FLOAT_EQ(mData.GetDirection(mA, towards), MathHelper::GetRotationByDirection({0, 5, 0}) + 10);

    DirectionFinder facing;
    facing.mDirectionType = DirectionType::UnitDirection;
    facing.mUnitFinder = Finder(ActionExcutionReason::Behavior, 0);
    // This reads the rotation of 30 set on mA further up, so that call has to stay ahead of this
    // check.
    EXPECT_FLOAT_EQ(mData.GetDirection(mA, facing), 30);
}

TEST_F(FinderTest, SkillReleaseResolutionsWithoutARecord) {
    using Vorn::Combat::GameFunction;
    auto attacked = Finder(ActionExcutionReason::SkillRelease, 1);
    EXPECT_EQ(GameFunction::GetUnitWithSkillRelease(attacked.get(), mA, mB), mB);
    // With no attacked unit the choice falls back to the releasing unit instead of null. A finder
    // made for another reason, as in the next check, does give null.
    EXPECT_EQ(GameFunction::GetUnitWithSkillRelease(attacked.get(), mA, nullptr), mA);
    EXPECT_EQ(GameFunction::GetUnitWithSkillRelease(Finder(ActionExcutionReason::Buff, 1).get(), mA, mB),
              nullptr);
    PositionFinder unitPosition;
    unitPosition.mPositionFinderType = PositionFinderType::UnitPosition;
    unitPosition.mUnitFinder = Finder(ActionExcutionReason::Buff, 0);
    // The finder yields no unit here, and the position falls back to the point passed in, so x is
    // 9 and not the 1 of mA.
    EXPECT_FLOAT_EQ(GameFunction::GetPosition(unitPosition, mA, mB, {9, 9, 0}).x, 9);  // not a release finder
    unitPosition.mUnitFinder = attacked;
    EXPECT_FLOAT_EQ(GameFunction::GetPosition(unitPosition, mA, mB, {9, 9, 0}).x, 5);
    DirectionFinder towards;
    towards.mAngelOffset = 5;
    mA->SetRotation(90);
    // mA is at (1, 0, 0) and the point differs from it only in z, which does not count as a
    // distance. The facing of 90 plus the offset of 5 gives 95.
    EXPECT_FLOAT_EQ(GameFunction::GetDirectionRotation(towards, mA, mB, {1, 0, 7}), 95);  // same x and y
}

TEST_F(FinderTest, AIConditions) {
    Vorn::Combat::AICondition_TargetNull hasTarget;
    hasTarget.IsNull = false;
    EXPECT_TRUE(hasTarget.IsTrue(std::any(mB)));
    // The cast matters: std::any keeps the exact type it is given, and a bare nullptr would be
    // stored as std::nullptr_t instead of a null UnitEntity pointer.
    EXPECT_FALSE(hasTarget.IsTrue(std::any(static_cast<UnitEntity*>(nullptr))));
    EXPECT_EQ(hasTarget.AIConditionType(), Vorn::Combat::AIConditionType::TargetNull);
    Vorn::Combat::AICondition_TargetDist near;
    // The condition is left at its defaults, which accept 4 and refuse 4.01, so the bound itself
    // still counts as near. The distances must be float literals, because a double inside the
    // std::any would be another type.
    for (float distance : {3.f, 4.f}) EXPECT_TRUE(near.IsTrue(std::any(distance)));
    EXPECT_FALSE(near.IsTrue(std::any(4.01f)));
    EXPECT_EQ(near.AIConditionType(), Vorn::Combat::AIConditionType::TargetDist);
    Vorn::Combat::AICondition_EnnemyDist far;
    // Only the comparison is changed, so the next check rests on the default distance being below
    // 5.
    far.JudgeType = JudgeType::GT;
    EXPECT_TRUE(far.IsTrue(std::any(5.f)));
    EXPECT_EQ(far.AIConditionType(), Vorn::Combat::AIConditionType::EnemyDist);
}

}  // namespace
