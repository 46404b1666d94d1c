#pragma once
#include <string>

// A breeding result: the child's species and its star offset on the species' quality.
struct BreedMantisStarQuality {
    std::string mantisID;
    int starquality = 0;
};
