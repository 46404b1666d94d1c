#pragma once

// Registers the online services' component classes that templates name and hands the framework's
// issue reports to the developer's report hook.
class ServicesRegistration {
  public:
    static void Register();
};
