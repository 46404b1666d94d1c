/*
 * Converts between directions and angles, reads and sets object rotations, and evaluates
 * comparisons and operations chosen by an enumeration value. The functions keep no state. The two
 * direction conversions are not inverses: one reads a vector in the x-y plane, the other builds
 * one in the x-z plane.
 */
#include "framework/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

float MathHelper::GetRotationByDirection(const engine::Vector3& direction) {
    const engine::Vector3 flat = ConvertFlatVectorXY(direction);
    const float length = flat.Length();  // times the up axis' length, 1
    if (length < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. (-1, 0)
    // gives 90; (1, 0) also has the angle 90 but becomes 270.
    const float angle = std::acos(std::clamp(flat.y / length, -1.0f, 1.0f)) * kRadToDeg;
    return direction.x > 0 ? 360.0f - angle : angle;
}

// One remainder and one addition, so a huge or infinite angle cannot keep a loop going.
float MathHelper::FixAngle(float angle) {
    if (!std::isfinite(angle)) return 0;
    // fmod keeps the sign: 750 becomes 30, while -30 stays -30 and needs the turn added to become
    // 330.
    float fixed = std::fmod(angle, 360.0f);
    if (fixed < 0) fixed += 360.0f;
    return fixed >= 360.0f ? 0 : fixed;  // a tiny negative angle rounds up to 360
}

// 0 gives (0, 0, 1) and 90 gives (1, 0, 0), apart from rounding.
engine::Vector3 MathHelper::GetDirectionByRotation(float rotation) {
    const float r = rotation * kDegToRad;
    return {std::sin(r), 0, std::cos(r)};
}

void MathHelper::SetRotation(engine::GameObject& object, float angel) {
    const float parent = object.GetParent() ? object.GetParent()->GetWorldRotation() : 0.0f;
    // The angle is meant in world terms, so the parent's share is taken off: 90 under a parent at
    // 30 stores 60. The stored local angle may be negative, which GetRotation evens out on
    // reading.
    object.GetTransform().localRotation = FixAngle(angel) - parent;
}

float MathHelper::GetRotation(const engine::GameObject& object) {
    return FixAngle(object.GetWorldRotation());
}

float MathHelper::Vector3DistanceXZ(const engine::Vector3& p1, const engine::Vector3& p2) {
    const float dx = p1.x - p2.x;
    const float dz = p1.z - p2.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool MathHelper::IsJudgeTrue(float left, float right, JudgeType judgeType) {
    switch (judgeType) {
        case JudgeType::GT:
            return left > right;
        case JudgeType::LT:
            return left < right;
        case JudgeType::E:
            // Exact comparison with no tolerance, so computed values that differ by rounding count
            // as unequal; NE is its exact opposite.
            return left == right;
        case JudgeType::GTE:
            return left >= right;
        case JudgeType::LTE:
            return left <= right;
        case JudgeType::NE:
            return left != right;
    }
    return false;
}

float MathHelper::GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType) {
    switch (operatorType) {
        case OperatorType::Increase:
            return oldValue + operatorValue;
        case OperatorType::Reduce:
            return oldValue - operatorValue;
        case OperatorType::Multiply:
            return oldValue * operatorValue;
        case OperatorType::Divide:
            return oldValue / operatorValue;
        case OperatorType::Equal:
            return operatorValue;
        case OperatorType::Modulo:
            // The result takes the sign of oldValue: -7 modulo 3 is -1.
            return std::fmod(oldValue, operatorValue);
    }
    return oldValue;
}
