#pragma once

// The battle's components that templates may name, its scenes and its skills' executions.
class BattleRegistration {
  public:
    static void Register();
};
