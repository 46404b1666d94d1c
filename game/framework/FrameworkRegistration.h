#pragma once

// Registers the framework's component classes that templates name, its reusable widgets and the
// widget demonstration scene.
class FrameworkRegistration {
  public:
    static void Register();
};
