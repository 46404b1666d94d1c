#pragma once
#include <limits>

namespace Vorn::Combat {

// A pair of floats used by skill templates for random offsets, random start directions and orbit
// limits; both ends count as inside.
struct Range {
    float Start = 0;
    float End = 0;

    Range() = default;
    Range(float start, float end) : Start(start), End(end) {}

    float Diff() const { return End - Start; }
    bool ContainValue(float value) const { return Start <= value && value <= End; }
    static Range Max() { return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()}; }
    bool operator==(const Range&) const = default;
};

}  // namespace Vorn::Combat
