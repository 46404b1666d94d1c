#pragma once

// The battle's components that templates may name, and its scenes.
class BattleRegistration {
  public:
    static void Register();
};
