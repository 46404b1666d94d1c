#pragma once
#include <string>

namespace Vorn::Combat {

// What a skill template class declares about itself: the label the asset editor offers, the sort
// key of the editor's list, and the name of the execution class made for each use of the skill
// (the battle's own executions register under their names; the framework's are entity classes).
struct SkillAttribute {
    std::string Type;
    int Order = 2;
    std::string ExcutionType;
};

}  // namespace Vorn::Combat
