#pragma once

// Registers the heads-up layer of the main screen (its bars, feature buttons and red dots) with the
// template registry.
class HudScreensRegistration {
  public:
    static void Register();
};
