#pragma once

// The design tables. Does not yet read any table; Init only marks them as loaded.
class StaticDataInterface {
  public:
    // Loads every design table before it returns.
    static void Init();
    static bool IsLoaded();
};
