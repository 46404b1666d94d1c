#pragma once

// The farm's components that templates may name.
class FarmRegistration {
  public:
    static void Register();
};
