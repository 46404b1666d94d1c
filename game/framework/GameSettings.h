#pragma once
#include "framework/LANGUAGE.h"

// The settings of the build. Does not yet load the settings asset, nor apply frame rate, touch,
// sleep, logging, debug console, test-build checks or the A/B group.
class GameSettings {
  public:
    static GameSettings& Instance();
    void Init();

    Vorn::Settings::LANGUAGE Language = Vorn::Settings::LANGUAGE::Default;
};
