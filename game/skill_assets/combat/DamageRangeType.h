/*
 * Hit shapes that DamageRangeConfig chooses between, with Single as its default.
 */
#pragma once

namespace Vorn::Combat {

enum class DamageRangeType {
    Single = 0,
    Circle = 1,
    Sector = 2,
};

}  // namespace Vorn::Combat
