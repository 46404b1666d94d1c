#pragma once

// Registers the game's component classes that templates name.
class GameComponents {
  public:
    static void Register();
};
