#pragma once
#include <cstdint>

// Float to int, saturating at the int range (NaN reads 0).
inline int Saturate(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(value);
}
