#pragma once

// The executions of the battle's skill templates, the generic ones and the named ones, each under
// the class name its templates give.
class BattleSkillsRegistration {
  public:
    static void Register();
};
