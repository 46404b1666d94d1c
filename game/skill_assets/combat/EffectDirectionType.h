#pragma once

namespace Vorn::Combat {

// Which side's effects are mirrored horizontally when created.
enum class EffectDirectionType {
    None = 0,
    Froward = 1,
    Backward = 2,
};

}  // namespace Vorn::Combat
