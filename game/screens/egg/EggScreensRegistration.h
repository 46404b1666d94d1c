#pragma once

// Registers the egg screens' components: the hatching screen, its parts and the egg store.
class EggScreensRegistration {
  public:
    static void Register();
};
