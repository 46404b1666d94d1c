/*
 * Translates between enum values and their names through arrays in which a name's position is its
 * enum value. Both parsers share one search, and an unknown name gives no value.
 */
#include "combat_framework/AnimationNames.h"

#include <array>
#include <utility>

namespace Vorn::Combat {
namespace {

// The order must follow AnimationType, from None at 0 to Release7 at 13. Raising the size without
// adding a name would leave a null pointer that Parse then compares against.
constexpr std::array<const char*, 14> kAnimationNames = {
    "None",    "DefaultAttack", "DefaultRelease", "Idle",     "Attack",   "Move",     "Dead",
    "Release", "Release2",      "Release3",       "Release4", "Release5", "Release6", "Release7"};

constexpr std::array<const char*, 6> kViewPointNames = {"Root", "HardTop",      "Body",
                                                        "Foot", "BulletLaunch", "WeaponBind"};

template <typename Enum, size_t N>
std::optional<Enum> Parse(const std::array<const char*, N>& names, std::string_view name) {
    // The match is exact, including case: "Attack" gives index 4, "attack" gives nothing.
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace

const char* AnimationTypeName(AnimationType type) {
    // A negative value turns into a huge index here, so the one bound check below covers both
    // ends.
    const auto index = static_cast<size_t>(type);
    return index < kAnimationNames.size() ? kAnimationNames[index] : "None";
}

std::optional<AnimationType> ParseAnimationType(std::string_view name) {
    return Parse<AnimationType>(kAnimationNames, name);
}

std::optional<ViewPointType> ParseViewPointType(std::string_view name) {
    return Parse<ViewPointType>(kViewPointNames, name);
}

}  // namespace Vorn::Combat
