#pragma once
#include <string>

namespace Vorn::Combat {

// What a framework definition class declares about itself: its editor label, its sort order (for
// actions also the action kind code) and the execution class it creates, by registered name.
struct ClassAttribute {
    std::string Type;
    int Order = 0;
    std::string ExcutionType;
};

}  // namespace Vorn::Combat
