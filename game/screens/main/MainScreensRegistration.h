#pragma once

// Registers the main screen's shared cells, prompts and popups with the template registry.
class MainScreensRegistration {
  public:
    static void Register();
};
