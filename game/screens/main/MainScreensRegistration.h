#pragma once

// Registers the main screen's shared cells with the template registry.
class MainScreensRegistration {
  public:
    static void Register();
};
