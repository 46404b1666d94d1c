#pragma once
#include <optional>
#include <string_view>

#include "combat_framework/AnimationType.h"
#include "skill_assets/combat/ViewPointType.h"

namespace Vorn::Combat {

// Member names of the animation and attachment-point kinds: a model's animator states carry the
// animation names, and templates name both by member.
const char* AnimationTypeName(AnimationType type);
std::optional<AnimationType> ParseAnimationType(std::string_view name);
std::optional<ViewPointType> ParseViewPointType(std::string_view name);

}  // namespace Vorn::Combat
