#pragma once

// Hands the framework's widgets what they read of the design tables.
class TablesRegistration {
  public:
    static void Register();
};
