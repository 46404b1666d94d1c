#pragma once

// Registers the mantis collection and growth screens' components with the template registry and
// their gallery scene.
class MantisScreensRegistration {
  public:
    static void Register();
};
