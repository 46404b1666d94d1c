#pragma once

// Registers the mantis collection and growth screens' components with the template registry.
class MantisScreensRegistration {
  public:
    static void Register();
};
