#pragma once

// The farm's components that templates may name, and the farm's part of the main scene.
class FarmRegistration {
  public:
    static void Register();
};
