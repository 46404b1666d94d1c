#pragma once

namespace Vorn::Combat {

// Animations a unit's view plays; the model's animator states carry the member names.
enum class AnimationType {
    None = 0,
    DefaultAttack = 1,
    DefaultRelease = 2,
    Idle = 3,
    Attack = 4,
    Move = 5,
    Dead = 6,
    Release = 7,
    Release2 = 8,
    Release3 = 9,
    Release4 = 10,
    Release5 = 11,
    Release6 = 12,
    Release7 = 13,
};

}  // namespace Vorn::Combat
