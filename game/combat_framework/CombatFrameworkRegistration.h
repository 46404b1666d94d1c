#pragma once

// The combat framework's scene components that templates may name.
class CombatFrameworkRegistration {
  public:
    static void Register();
};
