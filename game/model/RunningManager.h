#pragma once
#include <string>

#include "framework/SceneSingleton.h"

// The game clock's host. Does not yet run the one-second game clock or offline catch-up.
class RunningManager : public SceneSingleton<RunningManager> {
  public:
    void Start() override;
    // Has no effect.
    void InitStaticData() {}
    // Starts the one-second game clock.
    void Init();

    // The scene the game is in; empty while a scene switch runs.
    std::string CurScene;
};
