#pragma once

// Registers the online services' component classes that templates name.
class ServicesRegistration {
  public:
    static void Register();
};
