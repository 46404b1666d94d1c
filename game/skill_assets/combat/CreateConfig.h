#pragma once
#include "engine/core/Math.h"

namespace Vorn::Combat {

// Where and when something is created relative to its creator; stored, read by no code.
struct CreateConfig {
    float mOffsetAngel = 0;
    engine::Vector3 mOffset;
    float mDelayTime = 0;
};

}  // namespace Vorn::Combat
