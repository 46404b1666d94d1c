#pragma once
#include <string>

namespace Vorn::Combat {

// A formula parameter that grows with the buff's level.
struct SkillParameter {
    std::string Note = "备注";
    float Value = 0;
    float Grow = 0;
};

}  // namespace Vorn::Combat
