#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

enum class JudgeType : int32_t { GT = 1, LT = 2, E = 3, GTE = 4, LTE = 5, NE = 6 };

enum class OperatorType : int32_t {
    Increase = 1,
    Reduce = 2,
    Multiply = 3,
    Divide = 4,
    Equal = 5,
    Modulo = 6
};

// Headings, flat vectors and distances, clamps, and the comparisons and arithmetic that data
// selects by number. Angles are in degrees; y is up.
class MathHelper {
  public:
    // The bearing of (x, y) from the up axis in [0, 360), counter-clockwise (x > 0 gives 360 minus the
    // unsigned angle); 0 for a vector too short to have one. z is ignored.
    static float GetRotationByDirection(const engine::Vector3& direction);
    // Into [0, 360).
    static float FixAngle(float angle);
    // The forward axis (0, 0, 1) turned about y: (sin r, 0, cos r).
    static engine::Vector3 GetDirectionByRotation(float rotation);
    // An object's facing: in our 2D views the turn about the view axis of its transform.
    static void SetRotation(engine::GameObject& object, float angel);
    static float GetRotation(const engine::GameObject& object);
    // Our transforms turn only about the view axis, so a 2D object already lies in the screen plane.
    static void Fix2DRotation(engine::GameObject& /*object*/) {}

    static engine::Vector3 ConvertFlatVectorXZ(const engine::Vector3& v) { return {v.x, 0, v.z}; }
    static engine::Vector3 ConvertFlatVectorXY(const engine::Vector3& v) { return {v.x, v.y, 0}; }
    static float Vector3DistanceXZ(const engine::Vector3& p1, const engine::Vector3& p2);

    // Any value outside the enumeration gives false.
    static bool IsJudgeTrue(float left, float right, JudgeType judgeType);
    // Floating-point rules: Divide by 0 gives an infinity (NaN for 0 / 0), Modulo by 0 NaN. Any value
    // outside the enumeration gives oldValue.
    static float GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType);

    // num clamped; min is tested first, so min wins when min > max.
    template <typename T>
    static T CompareNumber(T min, T max, T num) {
        if (num < min) return min;
        if (num > max) return max;
        return num;
    }

    // Equal x and y, exactly; z is not compared.
    static bool IsVectorEqual(const engine::Vector3& v1, const engine::Vector3& v2) {
        return v1.x == v2.x && v1.y == v2.y;
    }
};
