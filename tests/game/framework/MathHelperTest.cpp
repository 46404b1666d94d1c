/*
 * Checks the math helpers with tables of inputs and expected results: bearings and angle wrapping,
 * flattened vectors, comparisons and operators chosen by number, clamping, and the facing of scene
 * objects. The edge cases matter most here, such as non-finite angles, division by zero, unknown
 * type numbers and a minimum above the maximum. Only the last test builds objects in the active
 * scene; the others call static functions on plain values.
 */
#include "framework/MathHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using engine::Vector3;

namespace {
class MathHelperTest : public testing_support::EngineTest {};
}  // namespace

// Left is 90, down 180 and right 270, and z is ignored: (1, 1, 7) gives 315 just as (1, 1, 0)
// would. A vector with no x or y gives 0. The 1e-20 case has a squared length of about 1e-40, too
// small for a normal float, yet must still count as up.
TEST_F(MathHelperTest, BearingOfADirectionTurnsCounterClockwiseFromUp) {
    const std::pair<Vector3, float> cases[] = {
        {{0, 1, 0}, 0}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}, {{1, 0, 0}, 270},
        {{0, 0, 5}, 0}, {{-1, 1, 0}, 45}, {{1, 1, 7}, 315},  {{0, 1e-20f, 0}, 0},
    };
    for (const auto& [direction, bearing] : cases)
        EXPECT_NEAR(MathHelper::GetRotationByDirection(direction), bearing, 1e-4f)
            << direction.x << "," << direction.y << "," << direction.z;
}

TEST_F(MathHelperTest, FixAngleBringsAnglesIntoOneTurn) {
    const std::pair<float, float> cases[] = {{-30, 330},       {720, 0},  {0, 0},
                                             {359.5f, 359.5f}, {-720, 0}, {450, 90}};
    for (const auto& [angle, fixed] : cases) EXPECT_FLOAT_EQ(MathHelper::FixAngle(angle), fixed) << angle;
}

// Angles from data may be huge or not finite; each still ends in one turn, at once.
TEST_F(MathHelperTest, FixAngleEndsForHugeAndNonFiniteAngles) {
    const float inf = std::numeric_limits<float>::infinity();
    // The first case applies the same two steps expected of the function: a remainder within
    // (-360, 360), then a shift by 360 and a second remainder. For -370 that is -10, then 350.
    const std::pair<float, float> cases[] = {
        {-1e30f, std::fmod(std::fmod(-1e30f, 360.0f) + 360.0f, 360.0f)},
        {-inf, 0},
        {inf, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-1e-7f, 0},  // 360 - 1e-7 rounds to 360, which is 0
        {-370, 350},
    };
    for (const auto& [angle, fixed] : cases) {
        const float result = MathHelper::FixAngle(angle);
        EXPECT_FLOAT_EQ(result, fixed) << angle;
        // The upper bound is strict because 360 has to become 0. NaN fails both comparisons, so it
        // cannot slip through.
        EXPECT_TRUE(result >= 0 && result < 360) << angle;
    }
}

// This turn is in the ground plane: 0 faces +z and 90 faces +x, with y at 0. It is not the inverse
// of GetRotationByDirection, which works in the x-y plane and starts from up.
TEST_F(MathHelperTest, DirectionOfARotationTurnsForwardAboutUp) {
    const Vector3 d0 = MathHelper::GetDirectionByRotation(0);
    EXPECT_FLOAT_EQ(d0.x, 0);
    EXPECT_FLOAT_EQ(d0.z, 1);
    const Vector3 d90 = MathHelper::GetDirectionByRotation(90);
    EXPECT_NEAR(d90.x, 1, 1e-6f);
    EXPECT_NEAR(d90.z, 0, 1e-6f);
    EXPECT_EQ(d90.y, 0);
}

TEST_F(MathHelperTest, FlatVectorsAndDistances) {
    EXPECT_EQ(MathHelper::ConvertFlatVectorXZ({1, 2, 3}), (Vector3{1, 0, 3}));
    EXPECT_EQ(MathHelper::ConvertFlatVectorXY({1, 2, 3}), (Vector3{1, 2, 0}));
    // The height difference of 105 is dropped, which leaves the 3-4-5 triangle.
    EXPECT_FLOAT_EQ(MathHelper::Vector3DistanceXZ({0, 100, 0}, {3, -5, 4}), 5);
    // Equality looks at x and y and ignores z; a difference of 0.0001 in y is already enough to
    // fail.
    EXPECT_TRUE(MathHelper::IsVectorEqual({1, 2, 3}, {1, 2, 99}));
    EXPECT_FALSE(MathHelper::IsVectorEqual({1, 2, 3}, {1, 2.0001f, 3}));
}

TEST_F(MathHelperTest, JudgesCompareByType) {
    struct Case {
        int type;
        bool less, equal, greater;  // for 1 vs 2, 2 vs 2, 3 vs 2
    };
    // Types 1 to 6 act as >, <, ==, >=, <= and !=. Numbers outside that range make every
    // comparison false.
    const Case cases[] = {{1, false, false, true},  {2, true, false, false}, {3, false, true, false},
                          {4, false, true, true},   {5, true, true, false},  {6, true, false, true},
                          {0, false, false, false}, {7, false, false, false}};
    for (const auto& c : cases) {
        const auto type = static_cast<JudgeType>(c.type);
        EXPECT_EQ(MathHelper::IsJudgeTrue(1, 2, type), c.less) << c.type;
        EXPECT_EQ(MathHelper::IsJudgeTrue(2, 2, type), c.equal) << c.type;
        EXPECT_EQ(MathHelper::IsJudgeTrue(3, 2, type), c.greater) << c.type;
    }
}

TEST_F(MathHelperTest, OperatorsApplyByType) {
    // The operands are 7 and 2. Type numbers with no operator, here 0 and 9, return the first
    // operand 7 unchanged.
    const std::pair<int, float> cases[] = {{1, 9}, {2, 5}, {3, 14}, {4, 3.5f},
                                           {5, 2}, {6, 1}, {0, 7},  {9, 7}};
    for (const auto& [type, result] : cases)
        EXPECT_FLOAT_EQ(MathHelper::GetOperatorResult(7, 2, static_cast<OperatorType>(type)), result) << type;
    // The remainder keeps the sign of the first operand, so -7 and 2 give -1, not 1.
    EXPECT_FLOAT_EQ(MathHelper::GetOperatorResult(-7, 2, OperatorType::Modulo), -1);
    EXPECT_EQ(MathHelper::GetOperatorResult(1, 0, OperatorType::Divide),
              std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(MathHelper::GetOperatorResult(0, 0, OperatorType::Divide)));
    EXPECT_TRUE(std::isnan(MathHelper::GetOperatorResult(5, 0, OperatorType::Modulo)));
}

TEST_F(MathHelperTest, CompareNumberClampsTestingMinFirst) {
    EXPECT_FLOAT_EQ(MathHelper::CompareNumber(0.0f, 1.0f, 1.5f), 1.0f);
    EXPECT_FLOAT_EQ(MathHelper::CompareNumber(0.0f, 1.0f, -1.0f), 0.0f);
    // With a minimum of 5 above the maximum of 1, the value 3 is tested against the minimum first
    // and gives 5. Testing the maximum first would give 1.
    EXPECT_EQ(MathHelper::CompareNumber(5, 1, 3), 5);
    EXPECT_EQ(MathHelper::CompareNumber(0, 100, 42), 42);
    // 2 to the power 40 has 32 zero low bits, so narrowing it to 32 bits would give 0, which looks
    // in range, instead of the clamped 10.
    EXPECT_EQ(MathHelper::CompareNumber<int64_t>(0, 10, int64_t{1} << 40), 10);
}

TEST_F(MathHelperTest, FacingIsTheWorldTurnOfTheObject) {
    auto& scene = engine::World::Instance().GetActiveScene();
    engine::GameObject* parent = scene.CreateObject("Parent");
    engine::GameObject* child = parent->CreateChild("Bullet");
    parent->GetTransform().localRotation = 30;
    // 400 is a world angle and wraps to 40. Taken as a local angle it would add to the parent's 30
    // and end at 70.
    MathHelper::SetRotation(*child, 400);
    EXPECT_FLOAT_EQ(MathHelper::GetRotation(*child), 40);
    EXPECT_FLOAT_EQ(child->GetWorldRotation(), 40);
    MathHelper::SetRotation(*parent, -90);
    EXPECT_FLOAT_EQ(MathHelper::GetRotation(*parent), 270);
}
