#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class BattleExecution;
class BattleSkillData;
namespace Vorn::Combat {
class SkillConfigBase;
}

// The battle's skill executions by the class name a battle template gives for them. Each makes its
// execution set up by the template at the skill's level and linked to the skill that uses it (when
// one does). The battle's skills register theirs at start-up; a name without one makes nothing.
class BattleSkillExecutions {
  public:
    using Factory = std::function<std::unique_ptr<BattleExecution>(Vorn::Combat::SkillConfigBase& config,
                                                                   int level, BattleSkillData* skill)>;

    static void Register(const std::string& executionClass, Factory factory);
    static const Factory* Find(std::string_view executionClass);
};
