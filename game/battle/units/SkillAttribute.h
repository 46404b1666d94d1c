#pragma once
#include <functional>
#include <memory>
#include <string>

class BattleSkillExecution;

namespace Vorn::Combat {

// What a skill template class declares about itself: the label the asset editor offers, the sort
// key of the editor's list, and the execution class made for each use of the skill (by name, with
// its factory; the factory is empty while that execution is not part of the battle runtime).
struct SkillAttribute {
    using ExecutionFactory = std::function<std::unique_ptr<BattleSkillExecution>()>;

    std::string Type;
    int Order = 2;
    std::string ExcutionType;
    ExecutionFactory CreateExcution;
};

}  // namespace Vorn::Combat
